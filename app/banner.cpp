// The banner and the window's title, shared by the desktop's main and the
// page's; the web build also reads the title from here for its page.
#include "app/banner.h"

const char* const BANNER =
    "\n"
    "-----------------------------------------------------------------------\n"
    "Quorrin Programming Project 1 - Yet another bubble shooter\n"
    "Inputs:\n"
    "\n"
    "\tf: Enable/disable full screen mode\n"
    "\tt: Enable/disable targeting aid\n"
    "\tr: Reset the board\n"
    "\tq: Quit (or ESC)\n"
    "Resizing the window resizes and regenerates the board.\n"
    "-----------------------------------------------------------------------";

const char* const WINDOW_TITLE = "Quorrin - Project 1";
