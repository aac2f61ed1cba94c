#pragma once
// What the game asks of its desktop, beyond what GLUT and GL give every
// platform alike. Nothing here names a windowing system's types: desktop/x11/
// answers it on X11, desktop/windows/ on Windows, and the build links one of
// them. Every call comes from the one thread that runs GLUT, in the order
// main makes them.

// A rectangle of the screen in pixels, from its top-left corner, y down.
struct ScreenArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// What a window manager puts around a window: its border and title bar, in
// pixels on each side. All zero where there is none, or where it is not said.
struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// What the desktop says before the game's window opens.
struct DesktopFacts {
    // The screen's size in pixels; 0 x 0 when the desktop cannot be reached
    // (glutInit then says why, after the banner), on which everything fits.
    int screenWidth = 0;
    int screenHeight = 0;
    // The scale the desktop asks of programs on a dense screen, as
    // desktopScale (desktop/desktop_scale.h) rounds it: 1 on an ordinary one, and where
    // the desktop says nothing usable.
    double scale = 1;
    // Where a window manager runs and says so: the part of the screen that
    // windows may take, the screen less its panels and docks. Without one
    // (or where it says nothing) hasWorkArea is false and the screen's size
    // is the rule.
    bool hasWorkArea = false;
    ScreenArea workArea;
    // The frame the window manager will put around the game's window, whose
    // top-left corner goes where the window is asked for (100, 50). With
    // the work area it decides the largest scale the shell lets the window take.
    FrameExtents frame;
};

// --- Before the window opens, in this order ---------------------------------

// Connects to the desktop that glutInit will open (display: what -display
// names, or null for the default; a platform with no such choice ignores it)
// and reads it for a window that will open at startWindow (its frame's
// corner there, where a window manager frames it). The connection stays open until releaseDesktop, so that
// glutInit's own is never the first to a desktop that has just started.
DesktopFacts readDesktop(const char* display, const ScreenArea& startWindow);
// Puts right, right before glutInit, what a window manager that ended without
// cleaning up left behind and would stop glutInit (on X11, the root window
// still naming its vanished window); the game then starts as on a desktop
// with no window manager. Where nothing is wrong, or nothing of the kind
// can be, it does nothing.
void mendVanishedWindowManager();
// Lets go of readDesktop's connection; called right after glutInit, and on
// the way out where the game refuses to start. Safe to call more than once.
void releaseDesktop();

// --- Once the window is created, with its GL context current ----------------

// Tells the desktop whose window this is, so that task bars group it under
// the game's own entry, launch feedback ends when it appears and window
// switchers show the game's icon. It may show the window again, as it was.
void identifyWindow();
// Leaves the window with the pointer events the game reads (position and
// buttons), delivered to GLUT's callbacks as they always are, and nothing
// more that could cost memory or time. A motion reaches them only when the
// pointer moves, not when the window appears or moves under a still one.
void useCorePointerEvents();
// Asks for a held key to be repeated as presses alone, with no release
// between them. Returns whether that holds from now on: then every key
// release GLUT hands on is the player's own, and a press of Up without a
// release before it is a repeat.
bool askForRepeatsAsPresses();

// --- In play ----------------------------------------------------------------

// Whether a window manager takes windows to full screen itself. Where it
// does not, glutFullScreen sizes the window to the screen, and the game
// also asks, along with it, for the screen's top-left corner and its size.
bool windowManagerDoesFullScreen();

// Presents a part of the current GL context's back buffer in its window,
// leaving the back buffer as it was: x, y from the bottom-left corner, as
// glScissor counts them. Only from a double-buffered context.
using PartialPresent = void (*)(int x, int y, int width, int height);
// The current context's partial present, or null where this platform or
// this GL offers none; then the damage drawing hands the frame on to the
// kept one, which swaps.
PartialPresent partialPresent();
// Which GL context is current, as an identity that no other live context
// shares; null for none. The drawings keep textures and pixels per context.
const void* currentGlContext();
