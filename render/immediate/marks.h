#pragma once
// Colour marks, for players who cannot tell the bubble colours apart: a
// shape inside every disc that says its colour without colour. Off unless
// the player asks for them (--marks); the default picture has none. The
// frame's record says whether they are on, and the drawing operations are
// handed it.
//
// The marks, by colour: 1 red a dot, 2 green a level bar, 3 blue an upright
// cross, 4 cyan a ring, 5 magenta a triangle pointing up, 6 yellow a square;
// white on blue, black in a white halo on red, black on the others. A
// marked disc also has a black rim inside its edge, so that it stands out
// from the window's white. The grey of the shots indicator has neither.

// The disc of a colour with its rim and its mark, centred at the current
// origin, in window units, the mark in the inks that stand out on that
// colour; Cell::drawDisc draws it in place of the plain disc when asked for
// marks. Leaves the current colour at the colour's Palette entry, as the
// plain disc does. False, drawing nothing, for a colour with no mark.
bool drawMarkedDisc(int colour);
// Marked discs drawn one after another while one of these lives switch
// texturing on once, for the first, and leave it on between them: on Mesa's
// CPU renderers, switching it on and off for every disc was most of what
// the marks cost a frame of a falling group. Nothing but Cell::drawDisc may
// draw while texturing is left on: breakOff switches it off before anything
// else is drawn, and so does the run's end, before any other drawing and
// before a glPopAttrib of an enable bit pushed outside the run.
class MarkedDiscRun {
public:
    MarkedDiscRun();
    ~MarkedDiscRun();
    MarkedDiscRun(const MarkedDiscRun&) = delete;
    MarkedDiscRun& operator=(const MarkedDiscRun&) = delete;
    void breakOff();
};
// How far from a marked disc's centre its colour reaches, the black rim
// lying between there and the disc's edge: the colour is the 12-gon scaled
// to this radius (marks.cpp says why it is this deep).
constexpr double RIM_INSIDE = 6.9;
// The same mark in black, with no rim, for the targeting aid's ring: inside
// it the window's white shows, not the colour.
void drawColourMarkOnWhite(int colour);
