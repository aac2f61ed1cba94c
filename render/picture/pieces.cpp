// Each piece drawn over the board, listed with the box it may touch worked
// out from the numbers its drawing uses (piece_drawing.cpp draws them).
#include "render/picture/pieces.h"

#include <algorithm>
#include <cmath>

namespace {
Piece makePiece(PieceKind kind, double x, double y, const Cell& cell, const Box& bounds) {
    Piece piece;
    piece.kind = kind;
    piece.x = x;
    piece.y = y;
    piece.cell = cell;
    piece.bounds = bounds;
    return piece;
}

Piece barrel(const Cannon& cannon) {
    Piece piece = makePiece(PieceKind::Barrel, cannon.x, cannon.y, Cell{}, {cannon.x, cannon.y, cannon.x, cannon.y});
    piece.angle = cannon.angle;
    const double a = cannon.angle * DEG_TO_RAD;
    Box& b = piece.bounds;
    for (const double along : {BARREL.x0, BARREL.x1})
        for (const double across : {BARREL.y0, BARREL.y1}) {
            const double x = cannon.x + along * std::cos(a) - across * std::sin(a);
            const double y = cannon.y + along * std::sin(a) + across * std::cos(a);
            b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
        }
    b = b.grown(MARGIN);
    return piece;
}
}  // namespace

double indicatorDisc(double left, int i) { return left + (i + 0.5) * CELL_SIZE; }

Box floorLineBounds(const Board& board) {
    return {board.left - MARGIN, board.bottom - LINE_WIDTH / 2 - MARGIN, board.right + MARGIN,
            board.bottom + LINE_WIDTH / 2 + MARGIN};
}

Piece shotsIndicatorOf(const Game& game) {
    const Board& board = game.board;
    const int shots = game.shotsLeft;
    // On the overflow row's centre line lowered by 2, from column 0 to the
    // one of the next colour.
    const double y = board.top - (board.rows + 0.5) * CELL_SIZE - 2;
    const Box first = discBounds(indicatorDisc(board.left, shots >= 1 ? 0 : shots - 1), y);
    const Box last = discBounds(indicatorDisc(board.left, shots - 1), y);
    Piece piece = makePiece(PieceKind::ShotsIndicator, board.left, y, game.nextBubble,
                            {first.x0, first.y0, last.x1, last.y1});
    piece.count = shots;
    return piece;
}

void listPieces(const Game& game, std::vector<Piece>& pieces) {
    pieces.clear();
    pieces.push_back(barrel(game.cannon));
    if (game.aimAid) {
        const Bullet probe = game.nextShot();
        const GridPos cell = game.board.landingOf(probe);
        if (!cell.isNone()) {
            const Point c = game.board.cellCentre(cell.row, cell.col);
            pieces.push_back(makePiece(PieceKind::AimMarker, c.x, c.y, probe.cell, discBounds(c.x, c.y)));
        }
    }
    const Bullet& bullet = game.bullet;
    if (bullet.active)
        pieces.push_back(makePiece(PieceKind::Bullet, bullet.x, bullet.y, bullet.cell, discBounds(bullet.x, bullet.y)));
    for (const FallingBubble& b : game.fallingBubbles)
        pieces.push_back(makePiece(PieceKind::FallingBubble, b.x, b.y, b.cell, discBounds(b.x, b.y)));
    pieces.push_back(shotsIndicatorOf(game));
}
