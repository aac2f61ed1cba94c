#include "bench/frame_kinds.h"

#include <algorithm>

#include "app/shell.h"
#include "game/random.h"

namespace {
// The same board in every block: the generator starts where a run starts.
void newGame() {
    setRandomState(1);
    game.reset();
    game.aimAid = true;
    game.cannon.angle = 60;
}

// The pointer sweeping to and fro above the cannon, the ring following it.
double sweep = 0.25;
bool sweepAim() {
    game.cannon.angle += sweep;
    if (game.cannon.angle > 120 || game.cannon.angle < 60) sweep = -sweep;
    return true;
}

// A bubble flying at 1000 units a second in frames of 1/120 s; when it would
// land it starts again from the muzzle, so the board never changes.
Game& inFlight() {
    static Game start(400.0, 600.0);
    return start;
}
void fireOnce() {
    newGame();
    game.cannon.angle = 80;
    game.fire();
    inFlight() = game;
}
bool flyOn() {
    Game next = game;
    next.update(1.0 / 120);
    game = next.bullet.active ? next : inFlight();
    return true;
}

// One cell of the lowest occupied row changes colour before every frame.
bool landOne() {
    Cell& cell = game.board.cells[game.board.rows / 2 - 1][game.board.cols / 2];
    cell.colour = cell.colour % BUBBLE_COLOURS + 1;
    return true;
}

// The lowest five rows of bubbles in one colour, removed as a group by a
// bubble landing in them, with whatever hung from them only; then frames of
// 1/60 s until the last of them has fallen out of the window.
void removeGroup() {
    newGame();
    Board& board = game.board;
    const int half = board.rows / 2;
    for (int r = std::max(0, half - 5); r < half; ++r)
        for (Cell& cell : board.cells[r]) cell.colour = 1;
}
bool fallOn() {
    if (game.fallingBubbles.empty()) {
        if (game.board.cells[game.board.rows / 2 - 1][0].colour == 0) return false;
        game.dropCells(GridPos{game.board.rows / 2 - 1, 0});
        return true;
    }
    game.update(1.0 / 60);
    return !game.fallingBubbles.empty();
}
}  // namespace

const FrameKind FRAME_KINDS[4] = {
    {"start of game", newGame, sweepAim, false},
    {"bubble in flight", fireOnce, flyOn, false},
    {"bubble landing", newGame, landOne, false},
    {"group falling", removeGroup, fallOn, true},
};
