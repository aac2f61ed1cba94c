#pragma once
// The arithmetic of the aim callbacks, free of GLUT so tests can call it.
#include <optional>

#include "game/game.h"

// The aim angle in degrees for a pointer at window position (x, y), in
// pixels from the top-left, y downwards, in a window that shows the scene at
// `scale` pixels a unit; nothing when the pointer is at the cannon's own
// position, where the angle must stay as it was.
std::optional<double> aimAngle(const Cannon& cannon, int windowHeight, int x, int y, double scale = 1);

// The aims a pointer inside the window can give, from the cannon on the
// window's bottom edge: from the flattest to the right (the bottom-right
// pixel's) to the flattest to the left (the bottom-left pixel's).
struct AimRange {
    double lowest;
    double highest;
};
AimRange pointerAimRange(const Cannon& cannon, int windowWidth, int windowHeight, double scale = 1);

// One press of Left or Right turns the cannon this far, in degrees; with Shift
// the fine turn.
constexpr double KEY_TURN = 1.0;
constexpr double FINE_KEY_TURN = 0.1;

// The aim after the keys turn the cannon by `degrees` (positive to the left,
// as angles grow), kept within the aims a pointer inside the window can give.
// An aim below the horizontal, left by a drag out of the window, turns from
// the flattest aim on the side it points to.
double turnedAim(const Cannon& cannon, int windowWidth, int windowHeight, double degrees, double scale = 1);
