#pragma once
// The game's own sine, cosine and arctangent: the same bits on every
// platform, where each C library answers in last bits of its own and a
// shot's cell can hang on them. Plain IEEE double arithmetic throughout (no
// fused multiply-add, no wider intermediates), correctly rounded but for
// the rarest arguments and within one unit in the last place for every
// double, angles far outside a turn included, since the aim is stored
// unbounded.
namespace trig {

// Angles in radians.
double sin(double x);
double cos(double x);
// The angle of the point (x, y) from the positive x axis, in -pi to pi,
// with the signed zeros and infinities of the C library's atan2.
double atan2(double y, double x);

}  // namespace trig
