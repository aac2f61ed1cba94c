// The canvas is the game's window: the start-up window's 400 x 600 units,
// that many times the scale in the screen's pixels (400 x 600 CSS pixels
// where the scale is the pixel ratio), where the viewport holds it, else
// the whole viewport, and in full screen the whole screen. Every change of that
// size, and of the scale, is a reshape.
#include <cmath>

#include "app/scale.h"
#include "app/shell.h"
#include "app/web/web_shell.h"
#include "desktop/desktop.h"
#include "desktop/web/page.h"
#include "render/webgl/webgl.h"

std::optional<double> askedScale;

namespace {
// What the canvas was last sized for: a reshape comes when it changes.
struct CanvasFit {
    int width = 0;
    int height = 0;
    double pixelRatio = 0;
};
CanvasFit fitted;
// Whether the browser showed the page in full screen at the last fit: the
// page leaving it on its own (the browser's Escape) is taken as "f".
bool pageWasFullScreen = false;
}  // namespace

void fitCanvasToPage() {
    const PageView page = readPage();
    if (fullScreen && pageWasFullScreen && !page.fullScreen) fullScreen = false;
    pageWasFullScreen = page.fullScreen;
    const double scale = askedScale ? *askedScale : readDesktop(nullptr, ScreenArea{}).scale;
    const int viewportWidth = static_cast<int>(std::floor(page.width * page.pixelRatio));
    const int viewportHeight = static_cast<int>(std::floor(page.height * page.pixelRatio));
    // A viewport that cannot hold the start-up window (a phone's) is the
    // window, as a resize to its size would make it: the game lays out for
    // all of it, with no strip of the page left beside or below.
    int width = viewportWidth;
    int height = viewportHeight;
    if (!page.fullScreen && viewportWidth >= startWidthAt(scale) && viewportHeight >= startHeightAt(scale)) {
        width = startWidthAt(scale);
        height = startHeightAt(scale);
    }
    if (width == fitted.width && height == fitted.height && scale == pixelsPerUnit &&
        page.pixelRatio == fitted.pixelRatio)
        return;
    fitted = CanvasFit{width, height, page.pixelRatio};
    sizeCanvas(width, height, page.pixelRatio);
    // A canvas given a size starts cleared, even at the size it had.
    forgetDrawnFrame();
    pixelsPerUnit = scale;
    onReshape(width, height);
    checkGLErrors("after projection");
}

void toggleFullScreen() {
    if (!fullScreen) {
        askForFullScreen();
    } else {
        leaveFullScreenPage();
    }
    fullScreen = !fullScreen;
}

void onReshape(int width, int height) {
    windowHeight = height;
    windowWidth = width;
    // The board is laid out for the canvas's size in scene units; the
    // WebGL drawing sets its projection from the frame's list.
    game.fitWindow(static_cast<double>(width) / pixelsPerUnit, static_cast<double>(height) / pixelsPerUnit);
}
