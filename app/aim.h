#pragma once
// The arithmetic of the aim callback, free of GLUT so tests can call it.
#include <optional>

#include "game/game.h"

// The aim angle in degrees for a pointer at window position (x, y), origin
// top-left, y downwards; nothing when the pointer is at the cannon's own
// position, where the angle must stay as it was.
std::optional<double> aimAngle(const Cannon& cannon, int windowHeight, int x, int y);
