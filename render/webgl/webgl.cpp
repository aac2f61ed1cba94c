// The browser's drawing: one program, one buffer and one texture (the
// marks' pictures and the end screen's glyphs), a frame drawn whole in one
// draw call, or again only in the tiles in which it changed, a draw call a
// rectangle of them.
#include "render/webgl/webgl.h"

#include <GLES2/gl2.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "render/picture/mark_texels.h"
#include "render/webgl/batch.h"
#include "render/webgl/glyphs.h"

namespace {
const char* const VERTEX_SHADER = R"(
attribute vec2 position;
attribute vec2 uv;
attribute vec4 colour;
uniform vec2 size;
varying vec2 vUv;
varying vec4 vColour;
void main() {
    vUv = uv;
    vColour = colour;
    gl_Position = vec4(position / size * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A texel is sampled at a pixel's centre, where the marks' pictures are
// made to be sampled (GL_NEAREST); a clear texel, outside a mark or a
// glyph, draws nothing, as the desktop's alpha test and bitmaps leave it.
const char* const FRAGMENT_SHADER = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D atlas;
varying vec2 vUv;
varying vec4 vColour;
void main() {
    vec4 c = vColour;
    if (vUv.x >= 0.0) {
        vec4 t = texture2D(atlas, vUv);
        if (t.a < 0.5) discard;
        c *= t;
    }
    gl_FragColor = c;
}
)";

// The side of the square tiles a frame is drawn again in, from the lower
// left: large enough that a moving piece takes a few, small enough that they
// hold little else.
constexpr int TILE = 64;

// The board of the frame in play, its background, floor line and bubbles,
// drawn into a texture of the canvas's size and kept there: a frame drawn
// whole starts as the kept board's pixels, copied, and the pieces are drawn
// over them, not the thousands of discs of a large board. The texture is
// drawn by the same rasterizer as the canvas, and copied texel for pixel.
struct KeptBoard {
    GLuint texture = 0;
    GLuint framebuffer = 0;
    int width = 0;
    int height = 0;
    bool drawn = false;  // holds `board` at this scale and marks
    double pixelsPerUnit = 0;
    bool marks = false;
    Board board;
    bool unavailable = false;  // this context cannot draw into a texture
};

struct WebGL {
    GLuint program = 0;
    GLuint buffer = 0;
    GLuint texture = 0;
    GLint size = -1;
    bool marksMade = false;
    std::vector<Vertex> vertices;
    // The frame drawn last, which the drawing buffer holds where it is kept.
    bool known = false;
    int width = 0;
    int height = 0;
    double pixelsPerUnit = 0;
    bool lost = false;
    bool marks = false;
    Board board;  // the list's, as drawn last
    std::vector<Piece> pieces;
    WebGLFrame frame;
    KeptBoard kept;
};
WebGL gl;

GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    return ok ? shader : 0;
}

// The marks' pictures, made at the first frame that shows marks: most games
// never do.
void makeMarks() {
    std::vector<Rgba> texels;
    markTexels(texels);
    glBindTexture(GL_TEXTURE_2D, gl.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, MARK_TEXTURE_WIDTH, 2 * MARK_SIDE, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    gl.marksMade = true;
}

bool preserved() {
    EmscriptenWebGLContextAttributes attributes;
    return emscripten_webgl_get_context_attributes(emscripten_webgl_get_current_context(), &attributes) ==
               EMSCRIPTEN_RESULT_SUCCESS &&
           attributes.preserveDrawingBuffer;
}

// Whether the canvas's drawing buffer is of the list's size: a page may draw
// a frame before it sizes its canvas, and a canvas given a size starts
// cleared, holding nothing of the frames drawn before.
bool bufferOfListSize(const FrameList& list) {
    int width = 0;
    int height = 0;
    emscripten_webgl_get_drawing_buffer_size(emscripten_webgl_get_current_context(), &width, &height);
    return width == list.width && height == list.height;
}

bool sameGeometry(const Board& a, const Board& b) {
    return a.rows == b.rows && a.cols == b.cols && a.left == b.left && a.top == b.top && a.right == b.right &&
           a.bottom == b.bottom;
}

// The playing cells whose colour differs between two boards of the same
// geometry, in reading order; false as soon as there are more than `most`.
bool changedCells(const Board& before, const Board& now, std::size_t most, std::vector<GridPos>& changed) {
    for (int r = 0; r < now.rows; ++r)
        for (int c = 0; c < now.cols; ++c)
            if (before.cells[r][c].colour != now.cells[r][c].colour) {
                if (changed.size() == most) return false;
                changed.push_back({r, c});
            }
    return true;
}

// A rectangle of pixels, from the lower left.
struct Rect {
    int x0, y0, x1, y1;
};

// The tiles that the boxes (window units) reach into, merged into
// rectangles: runs of tiles along a row, and a run over the rows above it
// where it is the same. False where they cover more than half the window,
// which is better drawn whole.
bool tiledRects(const FrameList& list, const std::vector<Box>& boxes, std::vector<Rect>& rects) {
    const double s = list.pixelsPerUnit;
    const int across = (list.width + TILE - 1) / TILE;
    const int up = (list.height + TILE - 1) / TILE;
    std::vector<char> tiles(static_cast<std::size_t>(across) * static_cast<std::size_t>(up), 0);
    std::size_t marked = 0;
    for (const Box& box : boxes) {
        const auto tile = [](double pixels, int most) {
            return std::max(0, std::min(most - 1, static_cast<int>(std::floor(pixels / TILE))));
        };
        if (box.x1 * s <= 0 || box.y1 * s <= 0 || box.x0 * s >= list.width || box.y0 * s >= list.height) continue;
        for (int ty = tile(box.y0 * s, up); ty <= tile(box.y1 * s, up); ++ty)
            for (int tx = tile(box.x0 * s, across); tx <= tile(box.x1 * s, across); ++tx) {
                char& t = tiles[static_cast<std::size_t>(ty) * across + tx];
                marked += t == 0;
                t = 1;
            }
    }
    if (marked * 2 > tiles.size()) return false;
    rects.clear();
    for (int ty = 0; ty < up; ++ty)
        for (int tx = 0; tx < across; ++tx) {
            if (!tiles[static_cast<std::size_t>(ty) * across + tx]) continue;
            int end = tx;
            while (end + 1 < across && tiles[static_cast<std::size_t>(ty) * across + end + 1]) ++end;
            const Rect run{tx * TILE, ty * TILE, std::min((end + 1) * TILE, list.width),
                           std::min((ty + 1) * TILE, list.height)};
            // Onto the rectangle of the row below when it spans the same tiles.
            auto below = std::find_if(rects.begin(), rects.end(), [&](const Rect& r) {
                return r.x0 == run.x0 && r.x1 == run.x1 && r.y1 == run.y0;
            });
            if (below != rects.end())
                below->y1 = run.y1;
            else
                rects.push_back(run);
            tx = end;
        }
    return true;
}

// The boxes of the cells whose colour differs from `before`'s; false where
// the geometry changed or more than half the cells did.
bool changedCellBoxes(const Board& before, const Board& now, std::vector<Box>& boxes) {
    std::vector<GridPos> cells;
    if (!sameGeometry(before, now) ||
        !changedCells(before, now, static_cast<std::size_t>(now.rows) * static_cast<std::size_t>(now.cols) / 2, cells))
        return false;
    for (const GridPos& c : cells) {
        const Point p = now.cellCentre(c.row, c.col);
        boxes.push_back(discBounds(p.x, p.y));
    }
    return true;
}

// The rectangles that changed since the frame drawn last: the cells that
// changed colour and the pieces that look otherwise, as they were and as
// they are. Empty when nothing changed; false where the frame is better
// drawn whole.
bool changedRects(const FrameList& list, std::vector<Rect>& rects) {
    std::vector<Box> boxes;
    if (!changedCellBoxes(gl.board, list.board, boxes)) return false;
    const std::vector<Piece>& now = list.pieces;
    for (std::size_t i = 0; i < std::max(gl.pieces.size(), now.size()); ++i) {
        if (i < gl.pieces.size() && i < now.size() && gl.pieces[i].looksAs(now[i])) continue;
        if (i < gl.pieces.size()) boxes.push_back(gl.pieces[i].bounds);
        if (i < now.size()) boxes.push_back(now[i].bounds);
    }
    return tiledRects(list, boxes, rects);
}

Box unitsOf(const FrameList& list, const Rect& r) {
    const double s = list.pixelsPerUnit;
    return Box{r.x0 / s, r.y0 / s, r.x1 / s, r.y1 / s}.grown(MARGIN);
}

void remember(const FrameList& list) {
    gl.known = true;
    gl.width = list.width;
    gl.height = list.height;
    gl.pixelsPerUnit = list.pixelsPerUnit;
    gl.lost = list.lost;
    gl.marks = list.marks;
    // A copy assignment reuses the rows' storage while the size stays.
    gl.board = list.board;
    gl.pieces.assign(list.pieces.begin(), list.pieces.end());
}

void upload() {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(gl.vertices.size() * sizeof(Vertex)), gl.vertices.data(),
                 GL_STREAM_DRAW);
}

void drawVertices(std::size_t first, std::size_t count, WebGLFrame& frame) {
    if (count == 0) return;
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
    ++frame.drawCalls;
}

// Into the bound framebuffer, each rectangle cleared and what `batch`
// gives of the list that reaches into it drawn there alone; everything,
// where the one rectangle is the whole.
void clearAndDraw(const FrameList& list, const std::vector<Rect>& rects, bool whole,
                  void (*batch)(const FrameList&, const Box&, std::vector<Vertex>&), WebGLFrame& frame) {
    gl.vertices.clear();
    std::vector<std::size_t> starts;
    for (const Rect& r : rects) {
        starts.push_back(gl.vertices.size());
        batch(list, whole ? everything() : unitsOf(list, r), gl.vertices);
    }
    starts.push_back(gl.vertices.size());
    upload();
    glEnable(GL_SCISSOR_TEST);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const Rect& r = rects[i];
        glScissor(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
        glClear(GL_COLOR_BUFFER_BIT);
        ++frame.drawCalls;
        drawVertices(starts[i], starts[i + 1] - starts[i], frame);
    }
    glDisable(GL_SCISSOR_TEST);
}

// A texture of the list's size to draw the board into, made or remade
// when the size changes; false where the context cannot draw into one.
bool keptTextureOfListSize(const FrameList& list) {
    KeptBoard& kept = gl.kept;
    if (kept.unavailable) return false;
    if (kept.texture != 0 && kept.width == list.width && kept.height == list.height) return true;
    GLint most = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &most);
    if (list.width <= 0 || list.height <= 0 || list.width > most || list.height > most) return false;
    if (kept.texture == 0) {
        glGenTextures(1, &kept.texture);
        glGenFramebuffers(1, &kept.framebuffer);
    }
    glBindTexture(GL_TEXTURE_2D, kept.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, list.width, list.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, kept.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, kept.texture, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, gl.texture);
    if (!complete) {
        kept.unavailable = true;
        return false;
    }
    kept.width = list.width;
    kept.height = list.height;
    kept.drawn = false;
    return true;
}

// Brings the kept board up to the list's: whole where it holds another
// scale, marks or board geometry, else again only in the tiles of the cells
// that changed colour. False, drawing nothing, where there is no texture
// to keep it in.
bool keepBoard(const FrameList& list, WebGLFrame& frame) {
    if (!keptTextureOfListSize(list)) return false;
    KeptBoard& kept = gl.kept;
    std::vector<Rect> rects;
    std::vector<Box> boxes;
    const bool inPart = kept.drawn && kept.pixelsPerUnit == list.pixelsPerUnit && kept.marks == list.marks &&
                        changedCellBoxes(kept.board, list.board, boxes) && tiledRects(list, boxes, rects);
    if (inPart && rects.empty()) return true;
    if (!inPart) rects.assign(1, Rect{0, 0, list.width, list.height});
    glBindFramebuffer(GL_FRAMEBUFFER, kept.framebuffer);
    clearAndDraw(list, rects, !inPart, batchBoard, frame);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    kept.drawn = true;
    kept.pixelsPerUnit = list.pixelsPerUnit;
    kept.marks = list.marks;
    kept.board = list.board;
    return true;
}

// A frame of play drawn whole over the kept board: its pixels copied onto
// the canvas, texel for pixel (a quad whose corners lie on the canvas's
// edges, sampled at the pixels' centres), then the pieces.
void drawOverKeptBoard(const FrameList& list, WebGLFrame& frame) {
    gl.vertices.clear();
    const float w = static_cast<float>(list.width), h = static_cast<float>(list.height);
    const Vertex corners[4] = {{0, 0, 0, 0, {255, 255, 255, 255}},
                               {w, 0, 1, 0, {255, 255, 255, 255}},
                               {w, h, 1, 1, {255, 255, 255, 255}},
                               {0, h, 0, 1, {255, 255, 255, 255}}};
    for (const int j : {0, 1, 2, 0, 2, 3}) gl.vertices.push_back(corners[j]);
    const std::size_t copies = gl.vertices.size();
    batchPieces(list, everything(), gl.vertices);
    upload();
    glBindTexture(GL_TEXTURE_2D, gl.kept.texture);
    drawVertices(0, copies, frame);
    glBindTexture(GL_TEXTURE_2D, gl.texture);
    drawVertices(copies, gl.vertices.size() - copies, frame);
}

// A frame drawn afresh in each rectangle: cleared, then everything that
// reaches into it; once lost, and where no board can be kept.
void drawAfresh(const FrameList& list, const std::vector<Rect>& rects, bool whole, WebGLFrame& frame) {
    clearAndDraw(list, rects, whole, batchFrame, frame);
}
}  // namespace

bool initWebGL() {
    const GLuint vs = compile(GL_VERTEX_SHADER, VERTEX_SHADER);
    const GLuint fs = compile(GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
    if (vs == 0 || fs == 0) return false;
    gl.program = glCreateProgram();
    glAttachShader(gl.program, vs);
    glAttachShader(gl.program, fs);
    glBindAttribLocation(gl.program, 0, "position");
    glBindAttribLocation(gl.program, 1, "uv");
    glBindAttribLocation(gl.program, 2, "colour");
    glLinkProgram(gl.program);
    GLint ok = 0;
    glGetProgramiv(gl.program, GL_LINK_STATUS, &ok);
    if (!ok) return false;
    glUseProgram(gl.program);
    gl.size = glGetUniformLocation(gl.program, "size");
    glUniform1i(glGetUniformLocation(gl.program, "atlas"), 0);

    glGenBuffers(1, &gl.buffer);
    glBindBuffer(GL_ARRAY_BUFFER, gl.buffer);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, rgba)));

    std::vector<Rgba> texels(static_cast<std::size_t>(MARK_TEXTURE_WIDTH) * MARK_TEXTURE_HEIGHT, Rgba{0, 0, 0, 0});
    glyphTexels(texels);
    glGenTextures(1, &gl.texture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, gl.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, MARK_TEXTURE_WIDTH, MARK_TEXTURE_HEIGHT, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texels.data());
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    gl.known = false;
    return glGetError() == GL_NO_ERROR;
}

void drawFrameWebGL(const FrameList& list) {
    WebGLFrame& frame = gl.frame;
    frame = {};
    if (list.marks && !gl.marksMade) makeMarks();
    glViewport(0, 0, list.width, list.height);
    glUniform2f(gl.size, static_cast<float>(list.width), static_cast<float>(list.height));
    glClearColor(list.clear[0], list.clear[1], list.clear[2], 1);

    std::vector<Rect> rects;
    const bool sized = bufferOfListSize(list);
    const bool inPart = sized && preserved() && gl.known && gl.width == list.width && gl.height == list.height &&
                        gl.pixelsPerUnit == list.pixelsPerUnit && gl.lost == list.lost && gl.marks == list.marks &&
                        changedRects(list, rects);
    if (!inPart) rects.assign(1, Rect{0, 0, list.width, list.height});
    frame.whole = !inPart;
    frame.rectangles = inPart ? static_cast<int>(rects.size()) : 0;
    // In part, each rectangle is cleared and drawn afresh, the few bubbles
    // of the board in it among the rest: on a software rasterizer that costs
    // less than copying the kept board's pixels, which a falling group's
    // hundreds of tiles made the most of its frame's time. The kept board
    // serves the frames drawn whole, and is brought up to date for them alone.
    // A frame in which nothing changed makes no call at all.
    if (inPart) {
        if (!rects.empty()) drawAfresh(list, rects, false, frame);
    } else if (!list.lost && keepBoard(list, frame)) {
        drawOverKeptBoard(list, frame);
    } else {
        drawAfresh(list, rects, true, frame);
    }
    remember(list);
    gl.known = sized;
}

void forgetDrawnFrame() { gl.known = false; }

void forgetKeptBoard() { gl.kept.drawn = false; }

const WebGLFrame& lastWebGLFrame() { return gl.frame; }
