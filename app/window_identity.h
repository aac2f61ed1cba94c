#pragma once
// Tells the desktop whose window the game's is, so that task bars group it
// under the game's own entry (WM_CLASS, matching StartupWMClass of the
// desktop entry), launch feedback ends when it appears (_NET_WM_PID) and
// window switchers show the game's icon (_NET_WM_ICON). GLUT sets none of
// these. Call once, right after the window is created, while its GL context
// is current: it shows the window again so that a window manager sees them.
void identifyWindow();
