#pragma once
// The shell in a browser: the canvas is the window, the page's events are
// the input, and the browser's frame callback is the loop.
#include <optional>

// The scale the address asks for (?scale=N), in place of devicePixelRatio's;
// set once by main.
extern std::optional<double> askedScale;

// Sizes the canvas to the page and answers a change of its size or pixel
// ratio, or the browser's full screen coming or going, with a reshape, as
// a desktop's window manager resizing the window would. Called before every
// frame and once before the first.
void fitCanvasToPage();
// "f": the browser's full screen and back.
void toggleFullScreen();

// Listens to the page's keys, pointer and touches.
void listenToPage();
// Ends the game: frames and input stop, and the page says so.
[[noreturn]] void endGame();
