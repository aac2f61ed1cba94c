#pragma once
// The damage drawing's last step: what the frame's plan drew presented
// (render/window/damage.h).
#include "render/window/damage.h"
#include "render/window/gl_view.h"

// Presents what the plan drew; false, presenting nothing, where the back
// buffer no longer has the window's size: the window changed size again,
// and the reshape that says so is yet to come.
bool presentDamage(const GlOffers& offers, DamageDrawing& damage);
