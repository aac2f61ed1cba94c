#pragma once
// Every way of drawing a frame, and the state of each in one record that
// whoever shows frames owns and hands down: the display callback its one,
// a test its own.
#include "render/picture/frame.h"
#include "render/window/damage.h"
#include "render/window/gl_view.h"
#include "render/window/kept.h"
#include "render/window/presented.h"

// How a frame reaches the window; the window shows the same picture every
// way. Damage keeps what the window shows in the back buffer too, draws again
// only the tiles in which something changed since the frame last presented,
// and presents only those (render/window/damage.h). Kept draws every frame
// whole over the board's background kept in a texture, and swaps
// (render/window/kept.h). Straightforward draws everything afresh on every
// frame and swaps (render/window/frame_order.h). Where the GL cannot present
// a part of a window, Damage draws as Kept; where it cannot keep pixels,
// Kept draws as Straightforward.
enum class FrameDrawing { Damage, Kept, Straightforward };

// Each drawing's name, as BUBBLE_SHOOTER_DRAWING gives it, in that order.
constexpr const char* DRAWING_NAMES[] = {"damage", "kept", "straightforward"};
inline const char* drawingName(FrameDrawing drawing) { return DRAWING_NAMES[static_cast<int>(drawing)]; }
// The drawing of that name; false, leaving `drawing` as it is, for any other.
bool drawingNamed(const char* name, FrameDrawing& drawing);

struct Drawings {
    FrameList list;       // the frame being shown
    FrameChange change;   // how it differs from the frame presented before
    Presented presented;  // the frame last presented, this one once compared
    DamageDrawing damage;
    KeptDrawing kept;
    ContextOffers offers;
};

// Lists the record's frame once, compares it once with the frame last
// presented, draws it in that drawing and presents it.
void showFrame(const FrameRecord& frame, FrameDrawing drawing, Drawings& drawings);
