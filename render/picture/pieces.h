#pragma once
// The pieces of a frame of play drawn over the board, in the order they are
// drawn. Each holds what it draws, copied from the game when the frame is
// listed, and the box it may touch, worked out from the same numbers as its
// drawing; a piece draws from itself alone.
#include <vector>

#include "game/game.h"
#include "render/picture/geometry.h"

enum class PieceKind { Barrel, AimMarker, Bullet, FallingBubble, ShotsIndicator };

struct Piece {
    PieceKind kind = PieceKind::Barrel;
    // The barrel's pivot, a disc's or the aim marker's centre; for the shots
    // indicator the board's left edge and the discs' centre line.
    double x = 0;
    double y = 0;
    double angle = 0;  // the barrel's, in degrees
    Cell cell;         // a disc's colour, the aim marker's, the indicator's next
    int count = 0;     // the indicator's shots left
    Box bounds;

    // Whether the two draw the same pixels.
    bool looksAs(const Piece& o) const {
        return kind == o.kind && x == o.x && y == o.y && angle == o.angle && cell.colour == o.cell.colour &&
               count == o.count;
    }
    // Whether it draws nothing but Cell::drawDisc: a marked disc may leave
    // texturing on for it (MarkedDiscRun, render/picture/marks.h).
    bool drawsOnlyDiscs() const {
        return kind == PieceKind::Bullet || kind == PieceKind::FallingBubble || kind == PieceKind::ShotsIndicator;
    }
    // Drawn by the operation of the game's record it stands for, on what it
    // holds: Cannon::drawCannon, Board::drawAimMarker's outline,
    // Bullet::drawBullet, Cell::drawDisc for a falling bubble, and the
    // shots indicator's row of discs.
    void draw(bool marks, double pixelsPerUnit) const;
};

// The pieces of the game's frame of play, in the order they are drawn; the
// targeting aid's probe is traced here, once a frame.
void listPieces(const Game& game, std::vector<Piece>& pieces);
// The game's shots indicator: a disc per shot left below the floor line,
// the last in the next colour.
Piece shotsIndicatorOf(const Game& game);
