#pragma once
// Colour marks, for players who cannot tell the bubble colours apart: a
// shape inside every disc that says its colour without colour. Off unless
// the player asks for them (--marks); the default picture has none. The
// frame's record says whether they are on, and the drawing operations are
// handed it.
//
// The marks, by colour: 1 red a dot, 2 green a level bar, 3 blue an upright
// cross, 4 cyan a ring, 5 magenta a triangle pointing up, 6 yellow a square;
// white on blue, black on the others. The grey of the shots indicator has
// none.
// The mark of a colour centred at the current origin, in window units, in
// the ink that stands out on a disc of that colour; nothing for a colour
// with no mark. Cell::drawDisc draws it over every disc when asked to.
// Leaves the current colour at the colour's Palette entry, as the disc did.
void drawColourMark(int colour);
// The same mark in black, for the targeting aid's ring: inside it the
// window's white shows, not the colour.
void drawColourMarkOnWhite(int colour);
