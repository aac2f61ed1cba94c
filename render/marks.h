#pragma once
// Colour marks, for players who cannot tell the bubble colours apart: a
// shape inside every disc that says its colour without colour. Off unless
// the player asks for them (--marks); the default picture has none.
void setColourMarks(bool on);
bool colourMarks();
