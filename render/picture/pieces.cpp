// Each piece drawn over the board, with the box it may touch worked out from
// the numbers its drawing uses.
#include "render/picture/pieces.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "render/picture/disc.h"
#include "render/picture/marks.h"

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

// The barrel in the cannon's frame, before it is turned by the aim.
constexpr Box BARREL = {0, -2.5, BARREL_LENGTH, 2.5};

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

// The targeting aid's ring: the disc's outline about a cell's centre, in
// the colour of the shot that would settle there, as wide as the floor line.
void drawAimMarkerAt(double x, double y, int colour, bool marks, double pixelsPerUnit) {
    glPushMatrix();
    glTranslated(x, y, 0);
    glColor3fv(Palette[colour]);
    glLineWidth(LINE_WIDTH * static_cast<float>(pixelsPerUnit));
    drawTwelveGon(GL_LINE_LOOP);
    // The colour of the shot that would settle here, for those who cannot
    // see it in the ring.
    if (marks) drawColourMarkOnWhite(colour);
    glPopMatrix();
}

// The shots indicator's disc i, from the board's left edge: its centre
// lies in column i, which is left of column 0 when i is negative.
double indicatorDisc(double left, int i) { return left + (i + 0.5) * CELL_SIZE; }

// A disc per shot left, grey but for the last, which is in the next colour.
void drawShotsRow(double left, double y, int shots, const Cell& next, bool marks) {
    const Cell grey{0, 0};
    for (int i = 0; i < shots - 1; ++i) drawDiscAt(grey, indicatorDisc(left, i), y, marks);
    drawDiscAt(next, indicatorDisc(left, shots - 1), y, marks);
}
}  // namespace

void Cannon::drawCannon() const {
    glColor3f(0.25f, 0.25f, 0.25f);
    glPushMatrix();
    glTranslated(x, y, 0);
    glRotated(angle, 0, 0, 1);
    glRectd(BARREL.x0, BARREL.y0, BARREL.x1, BARREL.y1);
    glPopMatrix();
}

void Board::drawAimMarker(const Bullet& probe, bool marks, double pixelsPerUnit) const {
    const GridPos landing = landingOf(probe);
    if (landing.isNone()) return;
    const Point centre = cellCentre(landing.row, landing.col);
    drawAimMarkerAt(centre.x, centre.y, probe.cell.colour, marks, pixelsPerUnit);
}

void Bullet::drawBullet(bool marks) const {
    if (active) drawDiscAt(cell, x, y, marks);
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

void Piece::draw(bool marks, double pixelsPerUnit) const {
    switch (kind) {
        case PieceKind::Barrel:
            Cannon{x, y, angle}.drawCannon();
            break;
        case PieceKind::AimMarker:
            drawAimMarkerAt(x, y, cell.colour, marks, pixelsPerUnit);
            break;
        case PieceKind::Bullet:
            Bullet{cell, true, x, y, 0, 0}.drawBullet(marks);
            break;
        case PieceKind::FallingBubble:
            drawDiscAt(cell, x, y, marks);
            break;
        case PieceKind::ShotsIndicator:
            drawShotsRow(x, y, count, cell, marks);
            break;
    }
}
