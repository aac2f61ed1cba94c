#pragma once
// The pieces of a frame of play drawn over the board, in the order they are
// drawn. Each holds the model record it draws, copied from the game when the
// frame is listed, and the box it may touch, worked out from the same numbers
// as its drawing; a piece draws from itself and the list's board alone.
#include <vector>

#include "game/game.h"
#include "render/picture/geometry.h"

// The barrel in the cannon's frame, before it is turned by the aim.
constexpr Box BARREL = {0, -2.5, BARREL_LENGTH, 2.5};

// The centre of the shots indicator's disc i, from the board's left edge:
// it lies in column i, which is left of column 0 when i is negative.
inline double indicatorDisc(double left, int i) { return left + (i + 0.5) * CELL_SIZE; }

enum class PieceKind { Barrel, AimMarker, Bullet, FallingBubble, ShotsIndicator };

// The shots indicator: a disc per shot left below the floor line, grey but
// for the last, which is in the next colour. Nothing in the game's records
// stands for it; it is drawn from the board's edge, the shots and the next
// bubble.
struct ShotsRow {
    double left = 0;  // the board's left edge: disc i is centred on column i
    double y = 0;     // the discs' centre line
    int shots = 0;
    Cell next;

    void draw(bool marks) const;  // render/immediate/pieces.cpp
};

struct Piece {
    PieceKind kind = PieceKind::Barrel;
    // The record of its kind; the others are left as made.
    Cannon cannon;          // the barrel: Cannon::drawCannon
    Bullet bullet;          // the bubble in flight: Bullet::drawBullet; for the aim
                            // marker the probe that Board::drawAimMarker traces
    FallingBubble falling;  // a falling bubble: its cell's Cell::drawDisc
    ShotsRow shots;         // the shots indicator
    Box bounds;

    // Whether the two draw the same pixels.
    bool looksAs(const Piece& o) const;
    // Whether it draws nothing but Cell::drawDisc: a marked disc may leave
    // texturing on for it (MarkedDiscRun, render/immediate/marks.h).
    bool drawsOnlyDiscs() const {
        return kind == PieceKind::Bullet || kind == PieceKind::FallingBubble || kind == PieceKind::ShotsIndicator;
    }
    // Drawn by its record's own operation, the aim marker by
    // Board::drawAimMarker on the board it is listed over
    // (render/immediate/pieces.cpp).
    void draw(const Board& board, bool marks, double pixelsPerUnit) const;
};

// The pieces of the game's frame of play, in the order they are drawn; the
// targeting aid's probe is traced here for its bounds.
void listPieces(const Game& game, std::vector<Piece>& pieces);
// The game's shots indicator.
ShotsRow shotsIndicatorOf(const Game& game);
