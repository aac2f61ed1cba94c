#pragma once
// What the game asks of the page it runs in, beyond desktop/desktop.h: the
// page's size and pixel ratio, the canvas that is its window, the browser's
// full screen, the address's options and the WebGL context. Only
// desktop/web/ knows the browser; every call comes from the page's one
// thread.
#include <string>

// The page as the browser lays it out now.
struct PageView {
    // The viewport in CSS pixels: the browser window's inside, or the
    // screen in full screen.
    double width = 0;
    double height = 0;
    // Device pixels a CSS pixel (devicePixelRatio): a zoom or a move to
    // another screen changes it.
    double pixelRatio = 1;
    // Whether the browser shows the page in full screen.
    bool fullScreen = false;
};
PageView readPage();

// The value of an option in the page's address (?scale=2&marks): true, with
// the value in `value` (empty for one given bare), where the address names it.
bool pageOption(const char* name, std::string& value);

// Gives the canvas a drawing buffer of width x height device pixels, shown
// at that size over pixelRatio in CSS pixels, so that a pixel of the
// drawing is a pixel of the screen.
void sizeCanvas(int width, int height, double pixelRatio);

// Asks the browser for full screen, or to leave it; the change comes later,
// as readPage tells. Asked from a key press, which the browser needs.
void askForFullScreen();
void leaveFullScreenPage();

// Makes a WebGL 1 context on the canvas and makes it current; false where
// the browser offers none.
bool makeDrawingContext();
