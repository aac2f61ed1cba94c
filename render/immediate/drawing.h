#pragma once
// The ways of drawing a frame's list with OpenGL 1.x immediate mode, the
// order every frame is drawn in, and showFrame, which takes a frame from its
// record to the window. The state of every way lives in one record that
// whoever shows frames owns and hands down: the display callback its own, a
// test its own.
#include "render/immediate/damage.h"
#include "render/immediate/gl_view.h"
#include "render/immediate/kept.h"
#include "render/immediate/presented.h"
#include "render/immediate/renderer.h"
#include "render/immediate/end_screen.h"
#include "render/immediate/scene.h"
#include "render/picture/frame.h"

// How a frame reaches the window, a drawing; the window shows the same
// picture every way. Damage keeps what the window shows in the back buffer
// too, draws again only the tiles in which something changed since the frame
// last presented, and presents only those (render/immediate/damage.h). Kept
// draws every frame whole over the board's background kept in a texture, and
// swaps (render/immediate/kept.h). Straightforward draws everything afresh on
// every frame and swaps. Where the GL cannot present a part of a window,
// Damage draws as Kept; where it cannot keep pixels, Kept draws as
// Straightforward.
enum class FrameDrawing { Damage, Kept, Straightforward };

// Each drawing's name, as BUBBLE_SHOOTER_DRAWING gives it, in that order.
constexpr const char* DRAWING_NAMES[] = {"damage", "kept", "straightforward"};
inline const char* drawingName(FrameDrawing drawing) { return DRAWING_NAMES[static_cast<int>(drawing)]; }
// The drawing of that name; false, leaving `drawing` as it is, for any other.
bool drawingNamed(const char* name, FrameDrawing& drawing);

// What the drawings count as they draw, for whoever checks which way a frame
// took (the tests, the frame benchmark); nothing reads it to draw.
struct DrawingCounts {
    long damageWhole = 0;  // frames the damage drawing drew and presented whole
    long damageInPart = 0; // and in part (none when nothing changed)
    long keptRedraws = 0;  // times the kept background was drawn again, whole or its
                           // changed cells, and kept
    long newViews = 0;     // the first two frames of each new view, drawn afresh and swapped
};

// What a test may hold back from the drawings, to reach the paths taken on
// a GL without it; nothing by default.
struct DrawingLimits {
    int piecesPerFlush = 0;         // pieces between two flushes; 0 for the frame's Pacing
    bool partialPresents = true;    // false: as where the desktop cannot present a part
    bool textures = true;           // false: as where the GL cannot keep pixels
};

// The state of every drawing, kept from frame to frame.
struct DrawingState {
    FrameList list;       // the frame being shown
    FrameChange change;   // how it differs from the frame presented before
    Presented presented;  // the frame last presented, this one once compared
    DamageState damage;
    KeptState kept;
    ContextOffers offers;
    // The frame before was the first of a new view, swapped: this one is the
    // first drawn in a back buffer of the window's new size (showFrame).
    bool afterNewView = false;
    // The window is hidden (minimised), or was and is shown again with no
    // frame drawn since: its back buffer may be of another size than the
    // view's (windowStatusChanged).
    bool hidden = false;
    bool shownAgain = false;
    DrawingCounts counts;
    DrawingLimits limits;
};

// Lists the record's frame once, compares it once with the frame last
// presented, draws it in that drawing and presents it.
void showFrame(const FrameRecord& frame, FrameDrawing drawing, DrawingState& state);

// What the window manager or the system says of the window (a GLUT window
// status): whether the window may have lost what it showed, or its back
// buffer its size.
void windowStatusChanged(DrawingState& state, int status);

// The order of a frame, written once for every drawing: `background` clears
// and draws the board, or puts it back; then in play the pieces over it,
// after the flush that the frame's pacing may ask for, and once lost the end
// screen.
template <class Background, class Pieces>
void drawInFrameOrder(const FrameList& list, const Pacing& pacing, const Background& background,
                      const Pieces& pieces) {
    background();
    if (list.lost) {
        drawEndLines(list.lines, list.pixelsPerUnit);
        return;
    }
    if (pacing.flushBeforePieces) startRendering();
    pieces();
}

// The frame of play without its clear, nothing once lost: what drawScene
// draws.
void drawPlay(const FrameList& list);
