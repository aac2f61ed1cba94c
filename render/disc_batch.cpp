// Discs put in window place on the CPU and drawn in one batch. Built with
// -ffp-contract=off: every float operation below is rounded on its own, as
// the GL's are.
#include "render/disc_batch.h"

#include <GL/gl.h>

#include <cstring>

#include "render/disc_vertices.h"
#include "render/gl_view.h"
#include "render/marks.h"
#include "render/render.h"
#include "render/scene_parts.h"

namespace {
// A disc placed the usual way reaches the GL's transform as follows.
// glTranslated rounds the centre to floats (cx, cy); with glScaled the
// model-view becomes that translation times a scale by BUBBLE_RADIUS; the GL
// multiplies the projection p by it in float, each element a sum of products
// from left to right; and its transform takes each unit vertex (vx, vy, 0, 1)
// through the product, multiplying by vx first and adding the other terms'
// products after. Under an orthographic projection with nothing off its
// diagonal but the translation, every other term of those sums is an exact
// zero, and what is left is
//   clip x = (8 p[0]) vx + (p[0] cx + p[12])
//   clip y = (8 p[5]) vy + (p[5] cy + p[13]),  clip z = p[14],  clip w = 1,
// the product rounded before the sum whether or not the GL fuses its
// multiply-adds. Under identity matrices, a vertex given in clip coordinates
// goes through the transform unchanged (products by 1 and 0, sums with 0),
// and from there on the viewport transform, the clipping, the polygon and
// its colour are those of the usual way.
bool hasPlainProjection(const GlView& view) {
    const GLfloat* p = view.projection;
    for (const int i : {1, 2, 3, 4, 6, 7, 8, 9, 11})
        if (p[i] != 0) return false;
    if (p[15] != 1) return false;
    for (int i = 0; i < 16; ++i)
        if (view.modelview[i] != (i % 5 == 0 ? 1.0f : 0.0f)) return false;
    return true;
}

// The disc's 13 vertices in clip coordinates, as x, y, z.
using DiscCorners = GLfloat[13][3];
void putInPlace(const GLfloat* p, const DiscAt& disc, DiscCorners& corners) {
    const float cx = static_cast<float>(disc.x);
    const float cy = static_cast<float>(disc.y);
    const float scaleX = p[0] * static_cast<float>(BUBBLE_RADIUS);
    const float scaleY = p[5] * static_cast<float>(BUBBLE_RADIUS);
    const float shiftX = p[0] * cx + p[12];
    const float shiftY = p[5] * cy + p[13];
    const DiscVertex* unit = discVerticesAsFloats();
    for (int j = 0; j <= 12; ++j) {
        const float x = scaleX * unit[j].x;
        const float y = scaleY * unit[j].y;
        corners[j][0] = x + shiftX;
        corners[j][1] = y + shiftY;
        corners[j][2] = p[14];
    }
}

void emitDisc(const GLfloat* p, const DiscAt& disc) {
    DiscCorners corners;
    putInPlace(p, disc, corners);
    glBegin(GL_POLYGON);
    glColor3fv(Palette[disc.colour]);
    for (const GLfloat* corner : corners) glVertex3fv(corner);
    glEnd();
}

void drawBatch(const GlView& view, const std::vector<DiscAt>& discs) {
    pushIdentityMatrices();
    for (const DiscAt& disc : discs) emitDisc(view.projection, disc);
    popIdentityMatrices();
}

void drawOneByOne(const std::vector<DiscAt>& discs) {
    for (const DiscAt& disc : discs) drawFallingBubble(FallingBubble{Cell{disc.colour, 0}, disc.x, disc.y, 0, 0});
}

// The window coordinates the GL gives the vertices of these discs drawn one
// way, in feedback mode, which draws nothing. The vertices come from arrays
// in our own memory, not from glBegin/glEnd: Mesa's software renderers keep
// for good any buffer of the GL's own that vertices were drawn from in
// feedback mode (the 512 KiB buffer that glBegin/glEnd fill, every time),
// while vertices from the program's memory cost nothing. They reach the
// transform as the same floats either way: (x, y, 0, 1) for a disc vertex
// as glVertex3d rounds it, (x, y, z, 1) for a corner put in place.
std::vector<GLfloat> feedback(const GlView& view, const std::vector<DiscAt>& discs, bool batched) {
    // The GL reports a polygon as the triangles it draws: a disc clipped by
    // the four sides of the view has at most 17 vertices, so 15 triangles of
    // a token, a count and three vertices.
    std::vector<GLfloat> buffer(discs.size() * 15 * (2 + 3 * 2) + 16);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_2D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    glEnableClientState(GL_VERTEX_ARRAY);
    if (batched) {
        pushIdentityMatrices();
        DiscCorners corners;
        glVertexPointer(3, GL_FLOAT, 0, corners);
        for (const DiscAt& disc : discs) {
            putInPlace(view.projection, disc, corners);
            glColor3fv(Palette[disc.colour]);
            glDrawArrays(GL_POLYGON, 0, 13);
        }
        popIdentityMatrices();
    } else {
        // As Cell::drawDisc at the bubble's centre, as drawFallingBubble puts it.
        glVertexPointer(2, GL_FLOAT, sizeof(DiscVertex), &discVerticesAsFloats()->x);
        for (const DiscAt& disc : discs) {
            glColor3fv(Palette[disc.colour]);
            glPushMatrix();
            glTranslated(disc.x, disc.y, 0);
            glScaled(BUBBLE_RADIUS, BUBBLE_RADIUS, 1);
            glDrawArrays(GL_POLYGON, 0, 13);
            glPopMatrix();
        }
    }
    glDisableClientState(GL_VERTEX_ARRAY);
    const GLint used = glRenderMode(GL_RENDER);
    buffer.resize(used > 0 ? static_cast<std::size_t>(used) : 0);
    return buffer;
}

// Whether this GL places batched vertices exactly where the usual way puts
// them. The arithmetic above is how Mesa's software renderers transform a
// vertex, and there feedback mode runs the very code that drawing does; so
// the vertices of a few hundred discs at awkward centres all over the view,
// and past its edges, drawn both ways must give the same window coordinates
// bit for bit. Any other GL, whose feedback need not be computed as its
// drawing is, draws each disc on its own.
bool placesExactly(const GlView& view) {
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (renderer == nullptr || (std::strncmp(renderer, "llvmpipe", 8) != 0 && std::strncmp(renderer, "softpipe", 8) != 0))
        return false;
    const double w = view.viewport[2];
    const double h = view.viewport[3];
    std::vector<DiscAt> probes;
    for (int i = 0; i < 300; ++i) {
        // Golden-ratio steps spread the centres evenly, with fractions of
        // every kind, from 20 units outside the view on each side.
        const double u = i * 0.6180339887498949 - static_cast<int>(i * 0.6180339887498949);
        const double v = i * 0.7548776662466927 - static_cast<int>(i * 0.7548776662466927);
        probes.push_back(DiscAt{i % 6 + 1, -20 + u * (w + 40), -20 + v * (h + 40)});
    }
    const std::vector<GLfloat> usual = feedback(view, probes, false);
    const std::vector<GLfloat> batched = feedback(view, probes, true);
    return !usual.empty() && usual.size() == batched.size() &&
           std::memcmp(usual.data(), batched.data(), usual.size() * sizeof(GLfloat)) == 0;
}

// Asked of the GL once, in the first view where the batch would be used,
// and kept for every later view: it is a matter of the GL's arithmetic, which
// the view does not change, and a window being resized brings a new view
// every few frames, each of which would pay for the check again.
enum class Verdict { Unknown, Exact, Inexact };
Verdict verdict = Verdict::Unknown;
long batched = 0;
}  // namespace

void drawDiscs(const std::vector<DiscAt>& discs) {
    if (discs.empty()) return;
    const GlView view = GlView::current();
    GLint mode = GL_RENDER;
    glGetIntegerv(GL_RENDER_MODE, &mode);
    // A batch has no marks: with them each disc is drawn on its own.
    if (mode != GL_RENDER || !hasPlainProjection(view) || colourMarks()) {
        drawOneByOne(discs);
        return;
    }
    if (verdict == Verdict::Unknown) verdict = placesExactly(view) ? Verdict::Exact : Verdict::Inexact;
    if (verdict != Verdict::Exact) {
        drawOneByOne(discs);
        return;
    }
    drawBatch(view, discs);
    batched += static_cast<long>(discs.size());
}

long batchedDiscs() { return batched; }
