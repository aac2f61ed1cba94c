#include "fuzz/game_ops.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "app/aim.h"
#include "app/frame_clock.h"
#include "game/game.h"
#include "game/random.h"

namespace {
[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

void require(bool holds, const char* what) {
    if (!holds) broken(what);
}

// The bytes of one input, read front to back; past the end every read is 0
// and `done` is set.
struct Reader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;

    bool done() const { return at >= size; }
    std::uint32_t byte() { return at < size ? data[at++] : 0; }
    std::uint32_t u16() { return byte() | byte() << 8; }
    std::uint32_t u32() { return u16() | u16() << 16; }
};

// What the shell keeps beside the game: the window's size, as onReshape
// records it.
struct Shell {
    int width = 400;
    int height = 600;
};

// Pointer positions at the ends of int, far beyond anything a window system
// reports, to show that the aim's arithmetic holds there. The y is always
// extreme: an extreme x beside an ordinary y gives an aim that rises by a
// few millionths, which the game does accept, and whose walk on a large
// board crosses it from wall to wall millions of times; pointer positions
// of the window system's own range (case 1) already reach those aims.
constexpr int EXTREME_X[] = {INT_MIN, INT_MIN + 1, -1, 0, 1, INT_MAX - 1, INT_MAX};
constexpr int EXTREME_Y[] = {INT_MIN, INT_MIN + 1, INT_MAX - 1, INT_MAX};

// The most steps a walk may take: one per row from the start row up and out
// through the top, plus one per grid line crossed sideways (a bounce crosses
// a wall, which is a grid line of the unfolded path) over the horizontal
// distance the path covers until it reaches the top, plus a little for the
// rounding of the edge distances.
long long stepBound(const Board& board, const Bullet& shot) {
    const double speed = std::sqrt(shot.vx * shot.vx + shot.vy * shot.vy);
    const double rise = board.top - shot.y;
    const double across = rise * (std::fabs(shot.vx) / speed) / (shot.vy / speed);
    return board.rows + 1 + static_cast<long long>(std::ceil(across / CELL_SIZE)) + 4;
}

// Traces a shot the way the game or the scene would, but counting steps.
void checkTrace(const Board& board, const Bullet& shot, GridPos& hit, GridPos& landing) {
    const long long steps = board.traceSteps(shot, hit, landing, stepBound(board, shot));
    require(steps >= 0, "trace took more steps than the board and aim allow");
    require(!(hit.isNone() && landing.isNone()), "trace found neither a bubble nor the top");
    if (!landing.isNone()) {
        require(landing.row >= 0 && landing.row <= board.rows && landing.col >= 0 &&
                    landing.col < board.cols,
                "landing outside the grid");
        require(board.at(landing).colour == 0, "landing in an occupied cell");
    }
}

void checkGame(const Game& game) {
    const Board& board = game.board;
    require(board.rows >= 1 && board.cols >= 1, "board without a row or a column");
    require(board.cells.size() == static_cast<std::size_t>(board.rows) + 1,
            "grid without rows + 1 rows");
    for (const auto& row : board.cells) {
        require(row.size() == static_cast<std::size_t>(board.cols), "grid row without cols cells");
        for (const Cell& cell : row) require(cell.colour >= 0 && cell.colour <= BUBBLE_COLOURS, "cell colour out of range");
    }
    require(game.shotsLeft <= SHOTS_PER_ROW, "more than six shots left");
    require(game.nextBubble.colour >= 1 && game.nextBubble.colour <= BUBBLE_COLOURS, "next bubble without a colour");
    if (game.bullet.active) {
        require(std::isfinite(game.bullet.x) && std::isfinite(game.bullet.y), "bullet off the map");
        if (!game.target.isNone()) {
            const GridPos t = game.target;
            require(t.row >= 0 && t.row <= board.rows && t.col >= 0 && t.col < board.cols,
                    "target outside the grid");
            require(board.at(t).colour == 0, "target cell occupied while its bubble flies");
        }
    }
}

// What the scene does every frame with the targeting aid on.
void probe(const Game& game, OpCounts& counts) {
    if (!game.aimAid || game.state != Playing) return;
    ++counts.probes;
    const Bullet shot = game.nextShot();
    const GridPos ring = game.board.landingOf(shot);
    if (!game.board.canTrace(shot)) {
        require(ring.isNone(), "a ring for a shot that cannot be fired");
        return;
    }
    GridPos hit;
    GridPos landing;
    checkTrace(game.board, shot, hit, landing);
    require(ring == landing, "the ring is not where the shot would settle");
}

void reshape(Game& game, Shell& shell, int width, int height) {
    shell.width = width;
    shell.height = height;
    game.fitWindow(width, height);
}

void fire(Game& game) {
    if (game.state != Playing) return;  // onMouse fires only while playing
    const Bullet shot = game.nextShot();
    if (!game.board.canTrace(shot)) {
        const Bullet bullet = game.bullet;
        const Cell next = game.nextBubble;
        const GameState state = game.state;
        const GridPos target = game.target;
        const std::uint32_t draws = randomState();
        game.fire();
        require(game.bullet.active == bullet.active && game.bullet.x == bullet.x &&
                    game.bullet.y == bullet.y && game.bullet.vx == bullet.vx &&
                    game.bullet.vy == bullet.vy && game.nextBubble.colour == next.colour &&
                    game.state == state && game.target == target && randomState() == draws,
                "a refused shot changed the game");
        return;
    }
    GridPos hit;
    GridPos landing;
    checkTrace(game.board, shot, hit, landing);
    game.fire();
    require(game.bullet.active, "a traceable shot did not fly");
    if (hit.isNone())
        require(game.target.isNone() && game.state == Playing, "a shot out through the top has a target");
    else if (landing.isNone())
        require(game.state == Lost, "a shot starting in a bubble did not lose");
    else
        require(game.target == landing && game.state == Playing, "a shot's target is not its landing");
}

// One frame; true when it may have changed the grid (a landing or a pushed
// row), so the targeting aid's ring may have moved.
bool update(Game& game, double dt) {
    require(dt >= 0.0 && dt <= MAX_FRAME_STEP, "frame step outside 0..0.1");
    const bool flying = game.bullet.active;
    const bool due = !flying && game.shotsLeft <= 0;
    const bool aimed = flying && !game.target.isNone();
    const std::int32_t shotsBefore = game.shotsLeft;
    const std::uint32_t drawsBefore = randomState();
    game.update(dt);
    if (aimed && !game.bullet.active) {
        // Settling either counts a miss or removes bubbles, and each removed
        // bubble draws from the generator; a shot that vanished does neither.
        require(game.shotsLeft != shotsBefore || randomState() != drawsBefore,
                "a bubble with a target went off without settling");
    }
    if (game.state == Playing) {
        for (const Cell& cell : game.board.cells[game.board.rows])
            require(cell.colour == 0, "overflow row holds a bubble while playing");
        if (!game.bullet.active)
            require(game.shotsLeft >= 1 && game.shotsLeft <= SHOTS_PER_ROW,
                    "shots left outside 1..6 with no bubble in flight");
    }
    return (flying && !game.bullet.active) || due;
}

// A run of frames of one length, each checked, the probe traced again
// after any frame that may have changed its walk.
void playFrames(Game& game, int frames, double dt, bool moved, OpCounts& counts) {
    for (int i = 0; i < frames; ++i) {
        moved = update(game, dt) || moved;
        ++counts.updates;
        checkGame(game);
        if (moved) probe(game, counts);
        moved = false;
    }
}
}  // namespace

void playOps(const std::uint8_t* data, std::size_t size, OpCounts& counts) {
    // Every input starts from the same generator state, so a failing input
    // fails again when replayed on its own.
    setRandomState(1);
    Game game(400.0, 600.0);
    Shell shell;
    game.reset();
    reshape(game, shell, 400, 600);
    ++counts.layouts;
    checkGame(game);

    // The scene traces the probe every frame, but the walk depends only on
    // the grid and the aim: it is traced again whenever one of them may have
    // changed, which gives the same walks at a fraction of the cost.
    bool moved = true;
    Reader in{data, size};
    while (!in.done()) {
        switch (in.byte() % 9) {
            case 0: {  // the window's new size: anything that does not end the program
                const int width = 20 + static_cast<int>(in.u16() % 3981);
                const int height = 40 + static_cast<int>(in.u16() % 3961);
                reshape(game, shell, width, height);
                ++counts.layouts;
                moved = true;
                break;
            }
            case 1: {  // the pointer anywhere a window system can put it
                const int x = static_cast<std::int16_t>(in.u16());
                const int y = static_cast<std::int16_t>(in.u16());
                if (const auto angle = aimAngle(game.cannon, shell.height, x, y)) game.cannon.angle = *angle;
                ++counts.aims;
                moved = true;
                break;
            }
            case 2: {  // the pointer at the ends of int
                const int x = EXTREME_X[in.byte() % std::size(EXTREME_X)];
                const int y = EXTREME_Y[in.byte() % std::size(EXTREME_Y)];
                if (const auto angle = aimAngle(game.cannon, shell.height, x, y)) game.cannon.angle = *angle;
                ++counts.aims;
                moved = true;
                break;
            }
            case 3:
                fire(game);
                ++counts.fires;
                moved = true;
                break;
            case 4: {  // a run of frames of one length, 0 to 0.1 s
                const int frames = 1 + static_cast<int>(in.byte() % 32);
                const double dt = in.u16() / 65535.0 * MAX_FRAME_STEP;
                playFrames(game, frames, dt, moved, counts);
                moved = false;
                continue;
            }
            case 5: {  // a frame measured by the clock, which may stall, jump or wrap
                const std::int32_t last = clockStamp(static_cast<std::int32_t>(in.u32()), in.u16() % 1000);
                const std::int32_t now = clockStamp(static_cast<std::int32_t>(in.u32()), in.u16() % 1000);
                moved = update(game, frameStep(last, now)) || moved;
                ++counts.updates;
                break;
            }
            case 6:
                game.reset();
                ++counts.resets;
                moved = true;
                break;
            case 7:
                game.aimAid = !game.aimAid;
                ++counts.toggles;
                moved = true;
                break;
            case 8: {  // many quick frames, so bullets land and rows come
                const double dt = in.byte() / 255.0 * MAX_FRAME_STEP;
                playFrames(game, 64, dt, moved, counts);
                moved = false;
                continue;
            }
        }
        checkGame(game);
        if (moved) probe(game, counts);
        moved = false;
    }
}
