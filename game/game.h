#pragma once
// The game record: the state of play, the board, the cannon, the bubble in
// flight and the removed bubbles still falling, and the rules that move them.
#include <cstdint>
#include <list>

#include "game/board.h"

constexpr int SHOTS_PER_ROW = 6;
constexpr double BARREL_LENGTH = 50.0;
constexpr double BULLET_SPEED = 1000.0;
constexpr double POP_SPEED = 200.0;
constexpr double FALL_GRAVITY = 1000.0;
constexpr double DEG_TO_RAD = 0.017453292519943295;

enum GameState { Playing = 0, Lost = 2 };

struct Cannon {
    double x = 0.0;
    double y = 0.0;
    double angle = 0.0;  // degrees, counter-clockwise from +x

    void drawCannon() const;  // render/immediate/pieces.cpp
};

struct Bullet {
    Cell cell;
    bool active = false;
    double x = 0.0;
    double y = 0.0;
    double vx = 0.0;
    double vy = 0.0;

    void drawBullet(bool marks = false) const;  // render/immediate/pieces.cpp
};

struct FallingBubble {
    Cell cell;
    double x = 0.0;
    double y = 0.0;
    double vx = 0.0;
    double vy = 0.0;
};

// A bubble of `colour` at the cannon's muzzle, flying along the aim: what a
// real shot and the targeting aid's probe both start from.
Bullet muzzleShot(const Cannon& cannon, std::int32_t colour);

struct Game {
    GameState state = Playing;
    std::int32_t shotsLeft = 0;
    Board board;
    Cannon cannon;
    bool aimAid = false;
    Cell nextBubble;
    Bullet bullet;
    GridPos target = NO_CELL;
    std::list<FallingBubble> fallingBubbles;

    Game(double width, double height);
    ~Game();

    // What a change of the window's size does to the game: the board laid
    // out for the new size in scene units, the cannon at the middle of the
    // bottom edge, its aim left as it was, and a new game. A window too
    // small for a board ends the program.
    void fitWindow(double width, double height);
    // A new game on the current board geometry.
    void reset();
    // The shot a click would fire now: the next bubble at the muzzle, along
    // the aim. The targeting aid traces it to show where it would settle.
    Bullet nextShot() const;
    // Fires the next bubble along the aim. A shot the trace cannot take
    // (see Board::canTrace) is refused and changes nothing at all.
    void fire();
    // Advances the game by dt seconds (0 to 0.1).
    void update(double dt);
    // Removes what a bubble settled at `landed` takes with it; true if
    // anything was removed.
    bool dropCells(GridPos landed);
    // Moves the falling bubbles under gravity and retires those below the window.
    void stepFalling(double dt);
};
