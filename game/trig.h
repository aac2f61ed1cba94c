#pragma once
// The game's own sine, cosine and arctangent: the same bits on every
// platform, where each C library answers in last bits of its own and a
// shot's cell can hang on them. Plain IEEE double arithmetic throughout (no
// fused multiply-add, no wider intermediates), within one unit in the last
// place of the correctly rounded value for every double, so an aim stored
// unbounded turns alike everywhere.
namespace trig {

// Angles in radians.
double sin(double x);
double cos(double x);
// The angle of the point (x, y) from the positive x axis, in -pi to pi,
// with the signed zeros and infinities of the C library's atan2.
double atan2(double y, double x);

}  // namespace trig
