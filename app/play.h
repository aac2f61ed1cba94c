#pragma once
// What the player and the passing of time do to the global game, the same
// on every platform: each platform's input and loop hand their events here.

// One run of the idle loop: the frame step from the clock, capped, and the
// game's update by it.
void advanceGame();
// A left click, the Up key and a lifted finger fire alike, only in play.
void fireWhilePlaying();
// The cannon aimed at a pointer at window position (x, y) in pixels, from
// the top-left, y downwards.
void aimAt(int x, int y);
