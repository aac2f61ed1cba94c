#pragma once
// The damage drawing's second step: the rectangles of the frame's plan drawn
// again (render/window/damage.h).
#include "render/picture/frame.h"
#include "render/renderer.h"
#include "render/window/damage.h"
#include "render/window/gl_view.h"

// The plan's rectangles drawn again, each with everything that reaches into
// it in the frame's order, flushed as `pacing` says.
void drawDamage(const FrameList& list, const GlView& view, const Pacing& pacing, DamageDrawing& damage);
