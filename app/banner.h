#pragma once
// What the game says of itself on every platform: the banner printed before
// the window opens, and the window's title (in a browser the page's).

extern const char* const BANNER;
extern const char* const WINDOW_TITLE;
