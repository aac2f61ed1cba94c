#include "render/picture/frame.h"

void listFrame(const FrameRecord& frame, FrameList& list) {
    const Game& game = frame.game;
    list.game = &game;
    list.width = frame.width;
    list.height = frame.height;
    list.marks = frame.colourMarks;
    list.lost = game.state == Lost;
    const float background = list.lost ? 0.0f : 1.0f;
    for (float& c : list.clear) c = background;
    list.window = {0, 0, static_cast<double>(frame.width), static_cast<double>(frame.height)};
    list.pieces.clear();
    list.lines.clear();
    if (list.lost) {
        listEndScreen(frame.width, frame.height, list.lines);
        list.board = {};
        return;
    }
    const Board& b = game.board;
    list.board = {b.left - MARGIN, b.bottom - BUBBLE_RADIUS - MARGIN, b.right + MARGIN, b.top + MARGIN};
    listPieces(game, list.pieces);
}
