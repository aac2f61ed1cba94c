// The list of a frame, from its record.
#include "render/picture/frame.h"

#include "render/picture/geometry.h"

// Fills the list from the record: size, scale and background first, then either the end screen's
// lines or the board with its floor bounds and pieces.
void listFrame(const FrameRecord& frame, FrameList& list) {
    const Game& game = frame.game;
    list.width = frame.width;
    list.height = frame.height;
    list.pixelsPerUnit = frame.pixelsPerUnit;
    // 800 pixels at 2 a unit make 400 units.
    const double unitsWide = static_cast<double>(frame.width) / frame.pixelsPerUnit;
    const double unitsHigh = static_cast<double>(frame.height) / frame.pixelsPerUnit;
    list.marks = frame.colourMarks;
    list.lost = game.state == Lost;
    const float background = list.lost ? 0.0f : 1.0f;
    for (float& c : list.clear) c = background;
    // Emptied before the branch, since a reused list still holds the previous frame's entries.
    list.pieces.clear();
    list.lines.clear();
    if (list.lost) {
        listEndScreen(unitsWide, unitsHigh, list.lines);
        list.board = Board{};
        list.floorBounds = {};
        return;
    }
    list.board = game.board;
    list.floorBounds = floorLineBounds(list.board);
    listPieces(game, list.pieces);
}
