#pragma once
// What the drawing tests share: one GLUT window on a private X server for the
// whole test program, its pixels read back, and a game with every moving
// part in it. Boards are written as small pictures (tests/model/pictures.h).
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/game.h"
#include "render/immediate/drawing.h"
#include "tests/model/pictures.h"

// The GL window is larger than any window size a test lays a game out for,
// so a test can pick its size without resizing a real window: the
// projection maps window units one to one onto the lower-left corner.
constexpr int GL_WINDOW_WIDTH = 640;
constexpr int GL_WINDOW_HEIGHT = 720;

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

// The pixels of the window or its back buffer, read back; pixel (x, y)
// covers the window units from (x, y) to (x + 1, y + 1).
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;  // RGB, bottom row first

    Rgb at(int x, int y) const;
    // The colour a player would name: "white", "black", "grey", "red",
    // "green", "blue", "cyan", "magenta", "yellow", "cannon" (the barrel's
    // dark grey), or "rgb(r,g,b)" for anything else.
    std::string name(int x, int y) const;
    // How many pixels of the rectangle [x0, x1) x [y0, y1), as far as it
    // lies on the frame, have that name.
    int count(const std::string& colour, int x0, int y0, int x1, int y1) const;
};

// A pixel and the colour a player sees there.
struct Seen {
    int x;
    int y;
    std::string colour;
};

// One failure for each pixel that does not show its colour.
void expectSeen(const Pixels& frame, const std::vector<Seen>& expected);
// One failure if any pixel of the two frames differs, naming `which` and
// the first such pixel.
void expectSamePixels(const Pixels& expected, const Pixels& actual, const char* which);

// The back buffer, where the pieces of a frame are drawn before a swap.
Pixels readBack();
// What the window shows, after a frame was shown.
Pixels readWindow();
// A white back buffer, as a frame of play starts; the damage drawing then
// no longer takes it for the last frame it presented.
void clearWhite();

// The state of every drawing in this test program, held as the display
// callback holds its own.
DrawingState& testDrawings();
// Shows a frame of `game` in a window of that size in pixels, drawn that way,
// at that scale.
void show(const Game& game, FrameDrawing drawing, int width, int height, bool marks = false,
          double pixelsPerUnit = 1);
// A frame of `game` in a window of that size, drawn that way, as the
// window shows it after.
Pixels windowAfter(const Game& game, FrameDrawing drawing, int width, int height, bool marks = false,
            double pixelsPerUnit = 1);

// The name of a colour number, as Palette's table gives them, or "colour N"
// for one without a name.
std::string colourName(int colour);

// A new game laid out for a window of that size in pixels at that scale, as
// a reshape lays it out, and the projection set for them.
Game startedIn(int width, int height, double pixelsPerUnit = 1);
// The same with its board emptied.
Game laidOut(int width, int height, double pixelsPerUnit = 1);
// Every moving part put in the game: the aid on, the barrel at `angle`, a
// red bubble in flight at (100, 100) and a green one falling at (50, 200).
void setInMotion(Game& game, double angle);

// Every drawing test runs once with each way of drawing a frame, since all
// must show the same.
class DrawingTest : public testing::TestWithParam<FrameDrawing> {};

std::string drawingTestName(const testing::TestParamInfo<FrameDrawing>& info);
void PrintTo(FrameDrawing drawing, std::ostream* out);

// A suite of drawing tests, written with TEST_P, under every drawing.
#define DRAWING_TEST_SUITE(suite)                                                                  \
    class suite : public DrawingTest {};                                                           \
    INSTANTIATE_TEST_SUITE_P(, suite,                                                              \
                             testing::Values(FrameDrawing::Damage, FrameDrawing::Kept,             \
                                             FrameDrawing::Straightforward),                       \
                             drawingTestName)
