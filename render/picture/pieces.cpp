// Each piece drawn over the board, with the box it may touch beside its
// drawing, so that the two change together.
#include "render/picture/pieces.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "render/picture/disc.h"
#include "render/picture/marks.h"

Box discBounds(double x, double y) {
    const double reach = BUBBLE_RADIUS + MARGIN;
    return {x - reach, y - reach, x + reach, y + reach};
}

namespace {
Piece makePiece(PieceKind kind, double x, double y, int colour, const Box& bounds) {
    Piece piece;
    piece.kind = kind;
    piece.x = x;
    piece.y = y;
    piece.colour = colour;
    piece.bounds = bounds;
    return piece;
}

// The barrel: the rectangle from (0, -HALF_WIDTH) to (BARREL_LENGTH,
// HALF_WIDTH) in the cannon's frame, turned by the aim.
constexpr double HALF_WIDTH = 2.5;

Piece barrel(const Cannon& cannon) {
    Piece piece = makePiece(PieceKind::Barrel, cannon.x, cannon.y, 0, {cannon.x, cannon.y, cannon.x, cannon.y});
    piece.angle = cannon.angle;
    const double a = cannon.angle * DEG_TO_RAD;
    Box& b = piece.bounds;
    for (const double along : {0.0, BARREL_LENGTH})
        for (const double across : {-HALF_WIDTH, HALF_WIDTH}) {
            const double x = cannon.x + along * std::cos(a) - across * std::sin(a);
            const double y = cannon.y + along * std::sin(a) + across * std::cos(a);
            b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
        }
    b = {b.x0 - MARGIN, b.y0 - MARGIN, b.x1 + MARGIN, b.y1 + MARGIN};
    return piece;
}

// The shots indicator: discs on the overflow row's centre line lowered by 2,
// from column 0 to the one of the next colour, which lies left of column 0
// when no shot is left.
double indicatorLine(const Board& board) { return board.top - (board.rows + 0.5) * CELL_SIZE - 2; }

Piece indicator(const Game& game) {
    const Board& board = game.board;
    const int shots = game.shotsLeft;
    const double y = indicatorLine(board);
    const Box first = discBounds(board.left + ((shots >= 1 ? 0 : shots - 1) + 0.5) * CELL_SIZE, y);
    const Box last = discBounds(board.left + (shots - 1 + 0.5) * CELL_SIZE, y);
    Piece piece = makePiece(PieceKind::ShotsIndicator, board.left, y, game.nextBubble.colour,
                            {first.x0, first.y0, last.x1, last.y1});
    piece.count = shots;
    return piece;
}
}  // namespace

void Cannon::drawCannon() const {
    glColor3f(0.25f, 0.25f, 0.25f);
    glPushMatrix();
    glTranslated(x, y, 0);
    glRotated(angle, 0, 0, 1);
    glRectd(0, -HALF_WIDTH, BARREL_LENGTH, HALF_WIDTH);
    glPopMatrix();
}

// The targeting aid's ring: the disc's outline in the cell where the probe
// would settle, in its colour, as wide as the floor line.
void Board::drawAimMarker(const Bullet& probe, bool marks, int pixelsPerUnit) const {
    const GridPos landing = landingOf(probe);
    if (landing.isNone()) return;
    const Point centre = cellCentre(landing.row, landing.col);
    glPushMatrix();
    glTranslated(centre.x, centre.y, 0);
    glColor3fv(Palette[probe.cell.colour]);
    glLineWidth(LINE_WIDTH * static_cast<float>(pixelsPerUnit));
    drawTwelveGon(GL_LINE_LOOP);
    // The colour of the shot that would settle here, for those who cannot
    // see it in the ring.
    if (marks) drawColourMarkOnWhite(probe.cell.colour);
    glPopMatrix();
}

void Bullet::drawBullet(bool marks) const {
    if (active) drawDiscAt(cell, x, y, marks);
}

void drawShotsIndicator(const Game& game, bool marks) {
    const Board& board = game.board;
    const double y = indicatorLine(board);
    const Cell grey{0, 0};
    for (int i = 0; i < game.shotsLeft - 1; ++i) drawDiscAt(grey, board.left + (i + 0.5) * CELL_SIZE, y, marks);
    drawDiscAt(game.nextBubble, board.left + (game.shotsLeft - 1 + 0.5) * CELL_SIZE, y, marks);
}

void listPieces(const Game& game, std::vector<Piece>& pieces) {
    pieces.clear();
    pieces.push_back(barrel(game.cannon));
    if (game.aimAid) {
        const Bullet probe = game.nextShot();
        const GridPos cell = game.board.landingOf(probe);
        if (!cell.isNone()) {
            const Point c = game.board.cellCentre(cell.row, cell.col);
            pieces.push_back(makePiece(PieceKind::Ring, c.x, c.y, probe.cell.colour, discBounds(c.x, c.y)));
        }
    }
    const Bullet& bullet = game.bullet;
    if (bullet.active)
        pieces.push_back(makePiece(PieceKind::Bullet, bullet.x, bullet.y, bullet.cell.colour,
                                   discBounds(bullet.x, bullet.y)));
    for (const FallingBubble& b : game.fallingBubbles)
        pieces.push_back(makePiece(PieceKind::FallingBubble, b.x, b.y, b.cell.colour, discBounds(b.x, b.y)));
    pieces.push_back(indicator(game));
}

void Piece::draw(const Game& game, bool marks, int pixelsPerUnit) const {
    switch (kind) {
        case PieceKind::Barrel:
            game.cannon.drawCannon();
            break;
        case PieceKind::Ring:
            game.board.drawAimMarker(game.nextShot(), marks, pixelsPerUnit);
            break;
        case PieceKind::Bullet:
            game.bullet.drawBullet(marks);
            break;
        case PieceKind::FallingBubble:
            drawDiscAt(Cell{colour, 0}, x, y, marks);
            break;
        case PieceKind::ShotsIndicator:
            drawShotsIndicator(game, marks);
            break;
    }
}
