#pragma once
// The pieces of a frame of play drawn over the board, in the order they are
// drawn: what each is, where, and the box it may touch, worked out here once.
// The frame's list holds them (render/picture/frame.h); every drawing draws
// them from it, and the damage drawing compares them with the pieces of the
// frame it last presented to find what changed.
#include <vector>

#include "game/game.h"

// A rectangle in window units: [x0, x1) x [y0, y1).
struct Box {
    double x0 = 0;
    double y0 = 0;
    double x1 = 0;
    double y1 = 0;

    bool meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// The width of every line of a frame: the floor line and the targeting
// aid's ring, which is drawn as wide.
constexpr float LINE_WIDTH = 2;

// Past a disc's radius or a line's half width, far enough for every pixel a
// renderer may touch for it.
constexpr double MARGIN = 2;
// What a disc centred at (x, y) may touch.
Box discBounds(double x, double y);

enum class PieceKind { Barrel, Ring, Bullet, FallingBubble, ShotsIndicator };

struct Piece {
    PieceKind kind = PieceKind::Barrel;
    // The barrel's pivot, a disc's or the ring's centre, the indicator's
    // board edge `left` and its centre line.
    double x = 0;
    double y = 0;
    double angle = 0;  // the barrel's, in degrees
    int colour = 0;    // a Palette index
    int count = 0;     // the indicator's shots left
    Box bounds;

    // Whether the two draw the same pixels.
    bool looksAs(const Piece& o) const {
        return kind == o.kind && x == o.x && y == o.y && angle == o.angle && colour == o.colour &&
               count == o.count;
    }
    // Whether it draws nothing but Cell::drawDisc: a marked disc may leave
    // texturing on for it (MarkedDiscRun, render/picture/marks.h).
    bool drawsOnlyDiscs() const {
        return kind == PieceKind::Bullet || kind == PieceKind::FallingBubble || kind == PieceKind::ShotsIndicator;
    }
    // Drawn by the operation of the game's record it stands for:
    // Cannon::drawCannon, Board::drawAimMarker, Bullet::drawBullet,
    // Cell::drawDisc for a falling bubble, drawShotsIndicator.
    void draw(const Game& game, bool marks, int pixelsPerUnit) const;
};

// The pieces of the game's frame of play, in the order they are drawn.
void listPieces(const Game& game, std::vector<Piece>& pieces);

// A disc per shot left below the floor line, the last in the next colour.
void drawShotsIndicator(const Game& game, bool marks);
