// Each piece of a frame of play listed from the game, with the box it may
// touch worked out from the numbers its drawing uses.
#include "render/picture/pieces.h"

#include <algorithm>
#include <cmath>

namespace {
Piece pieceOf(PieceKind kind, const Box& bounds) {
    Piece piece;
    piece.kind = kind;
    piece.bounds = bounds;
    return piece;
}

Piece barrel(const Cannon& cannon) {
    Piece piece = pieceOf(PieceKind::Barrel, {cannon.x, cannon.y, cannon.x, cannon.y});
    piece.cannon = cannon;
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

ShotsRow shotsIndicatorOf(const Game& game) {
    const Board& board = game.board;
    // On the overflow row's centre line lowered by 2, from column 0 to the
    // one of the next colour.
    return {board.left, board.top - (board.rows + 0.5) * CELL_SIZE - 2, game.shotsLeft, game.nextBubble};
}

void listPieces(const Game& game, std::vector<Piece>& pieces) {
    pieces.clear();
    pieces.push_back(barrel(game.cannon));
    if (game.aimAid) {
        const Bullet probe = game.nextShot();
        const GridPos cell = game.board.landingOf(probe);
        if (!cell.isNone()) {
            const Point c = game.board.cellCentre(cell.row, cell.col);
            pieces.push_back(pieceOf(PieceKind::AimMarker, discBounds(c.x, c.y)));
            pieces.back().bullet = probe;
        }
    }
    const Bullet& bullet = game.bullet;
    if (bullet.active) {
        pieces.push_back(pieceOf(PieceKind::Bullet, discBounds(bullet.x, bullet.y)));
        pieces.back().bullet = bullet;
    }
    for (const FallingBubble& b : game.fallingBubbles) {
        pieces.push_back(pieceOf(PieceKind::FallingBubble, discBounds(b.x, b.y)));
        pieces.back().falling = b;
    }
    const ShotsRow shots = shotsIndicatorOf(game);
    const Box first = discBounds(indicatorDisc(shots.left, shots.shots >= 1 ? 0 : shots.shots - 1), shots.y);
    const Box last = discBounds(indicatorDisc(shots.left, shots.shots - 1), shots.y);
    pieces.push_back(pieceOf(PieceKind::ShotsIndicator, {first.x0, first.y0, last.x1, last.y1}));
    pieces.back().shots = shots;
}

bool Piece::looksAs(const Piece& o) const {
    if (kind != o.kind) return false;
    switch (kind) {
        case PieceKind::Barrel:
            return cannon.x == o.cannon.x && cannon.y == o.cannon.y && cannon.angle == o.cannon.angle;
        case PieceKind::AimMarker:
            // The ring is drawn about the landing cell, whose disc the
            // bounds are: another probe settling in the same cell draws it
            // the same.
            return bullet.cell.colour == o.bullet.cell.colour && bounds.x0 == o.bounds.x0 &&
                   bounds.y0 == o.bounds.y0;
        case PieceKind::Bullet:
            return bullet.cell.colour == o.bullet.cell.colour && bullet.x == o.bullet.x && bullet.y == o.bullet.y;
        case PieceKind::FallingBubble:
            return falling.cell.colour == o.falling.cell.colour && falling.x == o.falling.x &&
                   falling.y == o.falling.y;
        case PieceKind::ShotsIndicator:
            return shots.left == o.shots.left && shots.y == o.shots.y && shots.shots == o.shots.shots &&
                   shots.next.colour == o.shots.next.colour;
    }
    return false;
}
