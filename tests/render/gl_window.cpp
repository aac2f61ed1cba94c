#include "tests/render/gl_window.h"

// Before the X headers, whose macros clash with it.
#include <gtest/gtest.h>

#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "app/shell.h"
#include "render/picture/palette.h"
#include "tests/support/xvfb.h"

namespace {
// Set from inside glutMainLoopEvent, on the thread that polls it in SetUp, so a plain bool is
// enough.
bool exposed = false;

void onTestDisplay() { exposed = true; }
// Registered so that freeglut's own reshape handling never touches the
// viewport a test has set.
void onTestReshape(int, int) {}

// Starts the private server and opens the one window, mapped, before the
// first test; stops the server after the last.
class GlEnvironment : public testing::Environment {
public:
    void SetUp() override {
        server_ = std::make_unique<XvfbServer>();
        setenv("DISPLAY", server_->display().c_str(), 1);
        std::string display = server_->display();
        char name[] = "render_tests";
        char option[] = "-display";
        char* argv[] = {name, option, display.data(), nullptr};
        int argc = 3;
        glutInit(&argc, argv);
        glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB);
        glutInitWindowPosition(0, 0);
        glutInitWindowSize(GL_WINDOW_WIDTH, GL_WINDOW_HEIGHT);
        glutCreateWindow("render tests");
        glutDisplayFunc(onTestDisplay);
        glutReshapeFunc(onTestReshape);
        // The front buffer is the window itself: read back only once mapped.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!exposed && std::chrono::steady_clock::now() < deadline) glutMainLoopEvent();
        if (!exposed) throw std::runtime_error("the test window was never shown");
        // A run under softpipe must not quietly be one under llvmpipe, as it
        // would be wherever Mesa ignored the variable that asks for it.
        const char* const asked = std::getenv("GALLIUM_DRIVER");
        const char* const renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        if (asked != nullptr && *asked != '\0' && (renderer == nullptr || std::strstr(renderer, asked) == nullptr))
            throw std::runtime_error(std::string("GALLIUM_DRIVER asks for ") + asked + ", but the GL renderer is " +
                                     (renderer != nullptr ? renderer : "none"));
        std::printf("GL renderer: %s\n", renderer != nullptr ? renderer : "none");
        while (glGetError() != GL_NO_ERROR) {
        }
    }
    void TearDown() override {
        // The X connection goes before the server does, or Xlib ends the
        // program with an I/O error when it finds the server gone.
        glutExit();
        server_.reset();
    }

private:
    std::unique_ptr<XvfbServer> server_;
};

struct Named {
    const char* name;
    int r, g, b;
};

// The name a player gives each colour number of the palette. A colour
// counted in after these goes by its number, so that its tests need no name.
const char* const COLOUR_NAMES[] = {"grey", "red", "green", "blue", "cyan", "magenta", "yellow"};

// Beside the palette's colours: the window's white, the end screen's black
// and the barrel's grey, in 8-bit channels.
const Named OTHERS[] = {{"white", 255, 255, 255}, {"black", 0, 0, 0}, {"cannon", 64, 64, 64}};

bool near(const Rgb& p, int r, int g, int b) {
    return std::abs(p.r - r) <= 2 && std::abs(p.g - g) <= 2 && std::abs(p.b - b) <= 2;
}

Pixels read(GLenum buffer) {
    glFinish();
    Pixels frame;
    frame.width = GL_WINDOW_WIDTH;
    frame.height = GL_WINDOW_HEIGHT;
    frame.bytes.resize(static_cast<size_t>(frame.width) * frame.height * 3);
    glReadBuffer(buffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, frame.width, frame.height, GL_RGB, GL_UNSIGNED_BYTE, frame.bytes.data());
    return frame;
}
}  // namespace

Rgb Pixels::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) throw std::out_of_range("pixel off the frame");
    const size_t i = (static_cast<size_t>(y) * width + x) * 3;
    return {bytes[i], bytes[i + 1], bytes[i + 2]};
}

std::string Pixels::name(int x, int y) const {
    const Rgb p = at(x, y);
    for (const Named& n : OTHERS)
        if (near(p, n.r, n.g, n.b)) return n.name;
    const auto level = [](float c) { return static_cast<int>(std::lround(c * 255)); };
    for (int colour = 0; colour <= BUBBLE_COLOURS; ++colour) {
        const float* c = Palette[colour];
        if (near(p, level(c[0]), level(c[1]), level(c[2]))) return colourName(colour);
    }
    char text[32];
    std::snprintf(text, sizeof text, "rgb(%d,%d,%d)", p.r, p.g, p.b);
    return text;
}

int Pixels::count(const std::string& colour, int x0, int y0, int x1, int y1) const {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width);
    y1 = std::min(y1, height);
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (name(x, y) == colour) ++n;
    return n;
}

Pixels readBack() { return read(GL_BACK); }

Pixels readWindow() {
    // Mesa's software renderer reads no front buffer; the window's own
    // pixels are what the player sees anyway.
    glFinish();
    Display* const display = glXGetCurrentDisplay();
    XSync(display, False);
    XImage* const image = XGetImage(display, glXGetCurrentDrawable(), 0, 0, GL_WINDOW_WIDTH,
                                    GL_WINDOW_HEIGHT, AllPlanes, ZPixmap);
    if (image == nullptr) throw std::runtime_error("XGetImage failed");
    if (image->bits_per_pixel != 32) throw std::runtime_error("a window of other than 32 bits a pixel");
    const int red = __builtin_ctzl(image->red_mask);
    const int green = __builtin_ctzl(image->green_mask);
    const int blue = __builtin_ctzl(image->blue_mask);
    Pixels pixels;
    pixels.width = GL_WINDOW_WIDTH;
    pixels.height = GL_WINDOW_HEIGHT;
    pixels.bytes.resize(static_cast<size_t>(pixels.width) * pixels.height * 3);
    // A row at a time, as the server lays it out; X counts rows from the
    // top, GL from the bottom.
    for (int y = 0; y < pixels.height; ++y) {
        const char* const row = image->data + static_cast<std::ptrdiff_t>(pixels.height - 1 - y) * image->bytes_per_line;
        std::uint8_t* out = &pixels.bytes[static_cast<size_t>(y) * pixels.width * 3];
        for (int x = 0; x < pixels.width; ++x, out += 3) {
            std::uint32_t p = 0;
            std::memcpy(&p, row + 4 * x, 4);
            if (image->byte_order != LSBFirst) p = __builtin_bswap32(p);
            out[0] = static_cast<std::uint8_t>(p >> red);
            out[1] = static_cast<std::uint8_t>(p >> green);
            out[2] = static_cast<std::uint8_t>(p >> blue);
        }
    }
    XDestroyImage(image);
    return pixels;
}

DrawingState& testDrawings() {
    static DrawingState drawings;
    return drawings;
}

void show(const Game& game, FrameDrawing drawing, int width, int height, bool marks, double pixelsPerUnit) {
    showFrame(FrameRecord{game, width, height, marks, pixelsPerUnit}, drawing, testDrawings());
}

Pixels windowAfter(const Game& game, FrameDrawing drawing, int width, int height, bool marks, double pixelsPerUnit) {
    show(game, drawing, width, height, marks, pixelsPerUnit);
    return readWindow();
}

void clearWhite() {
    testDrawings().damage.forgetPresented();
    // The clear colour is context state and stays white after this call.
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

std::string colourName(int colour) {
    if (colour >= 0 && colour < static_cast<int>(std::size(COLOUR_NAMES))) return COLOUR_NAMES[colour];
    return "colour " + std::to_string(colour);
}

std::string drawingTestName(const testing::TestParamInfo<FrameDrawing>& info) {
    std::string name = drawingName(info.param);
    name[0] = static_cast<char>(std::toupper(name[0]));
    return name;
}

void PrintTo(FrameDrawing drawing, std::ostream* out) { *out << drawingName(drawing); }

Game startedIn(int width, int height, double pixelsPerUnit) {
    const double unitsWide = static_cast<double>(width) / pixelsPerUnit;
    const double unitsHigh = static_cast<double>(height) / pixelsPerUnit;
    Game game(unitsWide, unitsHigh);
    game.fitWindow(unitsWide, unitsHigh);
    setProjection(width, height, pixelsPerUnit);
    return game;
}

Game laidOut(int width, int height, double pixelsPerUnit) {
    Game game = startedIn(width, height, pixelsPerUnit);
    setCells(game.board, {});
    return game;
}

void setInMotion(Game& game, double angle) {
    game.aimAid = true;
    game.cannon.angle = angle;
    game.bullet = Bullet{Cell{1, 0}, true, 100, 100, 0, 1000};
    game.fallingBubbles.push_back(FallingBubble{Cell{2, 0}, 50, 200, 0, -100});
}

void expectSeen(const Pixels& frame, const std::vector<Seen>& expected) {
    for (const Seen& s : expected)
        EXPECT_EQ(frame.name(s.x, s.y), s.colour) << "at (" << s.x << ", " << s.y << ")";
}

void expectSamePixels(const Pixels& expected, const Pixels& actual, const char* which) {
    int differing = 0;
    int firstX = -1;
    int firstY = -1;
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x) {
            const Rgb e = expected.at(x, y);
            const Rgb a = actual.at(x, y);
            if (e.r == a.r && e.g == a.g && e.b == a.b) continue;
            if (differing++ == 0) {
                firstX = x;
                firstY = y;
            }
        }
    EXPECT_EQ(differing, 0) << which << ": first at (" << firstX << ", " << firstY << "), "
                            << (differing > 0 ? expected.name(firstX, firstY) : "") << " drawn as "
                            << (differing > 0 ? actual.name(firstX, firstY) : "");
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Google Test takes ownership of the environment and deletes it, hence the bare new. It must
    // be registered before RUN_ALL_TESTS, which runs its SetUp and TearDown around the tests.
    testing::AddGlobalTestEnvironment(new GlEnvironment);
    return RUN_ALL_TESTS();
}
