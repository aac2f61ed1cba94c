// What the game asks of its desktop, answered in a browser: the page is the
// desktop, its viewport the screen, and devicePixelRatio its scale; the rest
// the browser does as the game wants, or has no such thing.
#include <emscripten/html5.h>

#include <cstdint>
#include <string>

#include "desktop/desktop.h"
#include "desktop/desktop_scale.h"
#include "desktop/web/page.h"

DesktopFacts readDesktop(const char*, const ScreenArea&) {
    const PageView page = readPage();
    DesktopFacts desktop;
    desktop.screenWidth = static_cast<int>(page.width * page.pixelRatio);
    desktop.screenHeight = static_cast<int>(page.height * page.pixelRatio);
    // A CSS pixel is 96 to the inch: the ratio is read as a desktop's dots
    // an inch are, and rounded as they are.
    desktop.scale = desktopScale(nullptr, std::to_string(page.pixelRatio * 96).c_str());
    return desktop;
}

void mendVanishedWindowManager() {}

void releaseDesktop() {}

// The page's title and icon are the window's, written into the page.
void identifyWindow() {}

void useCorePointerEvents() {}

// A browser repeats a held key as presses that say they are repeats, with
// no release between them.
bool askForRepeatsAsPresses() { return true; }

bool windowManagerDoesFullScreen() { return true; }

// The browser presents the whole canvas after every frame.
PartialPresent partialPresent() { return nullptr; }

const void* currentGlContext() {
    return reinterpret_cast<const void*>(static_cast<std::intptr_t>(emscripten_webgl_get_current_context()));
}
