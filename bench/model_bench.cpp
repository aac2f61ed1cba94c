// The model's costly operations at the window sizes a player meets: the
// targeting aid's trace (run on every frame while the aid is on), the
// removal of a settled shot's group, and the update of many falling bubbles.
#include <benchmark/benchmark.h>

#include "app/aim.h"
#include "game/board.h"
#include "game/game.h"
#include "render/picture/frame.h"
#include "render/immediate/presented.h"

namespace {
struct Size {
    int width;
    int height;
};
constexpr Size SIZES[] = {{400, 600}, {1920, 1080}, {3840, 2160}};

void sizeArgs(benchmark::internal::Benchmark* b) {
    for (const Size& s : SIZES) b->Args({s.width, s.height});
}

Board boardFor(const benchmark::State& state) {
    Board board;
    board.layout(static_cast<double>(state.range(0)), static_cast<double>(state.range(1)));
    return board;
}

void fillPlayingRows(Board& board, std::int32_t colour) {
    for (int r = 0; r < board.rows; ++r)
        for (Cell& cell : board.cells[r]) cell.colour = colour;
}

// The flattest rising aim a pointer inside the window gives: one pixel above
// the cannon's height, at the far left edge of the window.
void BM_TraceFlattestAim(benchmark::State& state) {
    Board board = boardFor(state);
    fillPlayingRows(board, 0);
    Cannon cannon;
    cannon.x = 0.5 * static_cast<double>(state.range(0));
    cannon.angle = *aimAngle(cannon, static_cast<int>(state.range(1)), 0,
                             static_cast<int>(state.range(1)) - 1);
    const Bullet probe = muzzleShot(cannon, 1);
    if (!board.canTrace(probe)) {
        state.SkipWithError("the flattest aim cannot be traced");
        return;
    }
    GridPos hit;
    GridPos landing;
    for (auto _ : state) {
        board.trace(probe, hit, landing);
        benchmark::DoNotOptimize(hit);
        benchmark::DoNotOptimize(landing);
    }
    const long long steps = board.traceSteps(probe, hit, landing, 1LL << 40);
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["per_step"] = benchmark::Counter(
        static_cast<double>(steps), benchmark::Counter::kIsIterationInvariantRate |
                                        benchmark::Counter::kInvert);
}
BENCHMARK(BM_TraceFlattestAim)->Apply(sizeArgs)->Unit(benchmark::kMicrosecond);

// Times findDrops for a bubble landed at `landed`, and says how much it
// removes out of how many cells.
void measureFindDrops(benchmark::State& state, Board& board, GridPos landed) {
    std::size_t removed = 0;
    for (auto _ : state) {
        const std::vector<GridPos> drops = board.findDrops(landed);
        removed = drops.size();
        benchmark::DoNotOptimize(drops.data());
    }
    state.counters["removed"] = static_cast<double>(removed);
    state.counters["cells"] = static_cast<double>(board.rows * board.cols);
}

// A board full of one colour but for row 0: a bubble landed at the bottom
// takes everything below row 0 with it.
void BM_FindDropsRemovesNearlyAll(benchmark::State& state) {
    Board board = boardFor(state);
    fillPlayingRows(board, 1);
    for (Cell& cell : board.cells[0]) cell.colour = 2;
    const GridPos landed{board.rows - 1, board.cols / 2};
    measureFindDrops(state, board, landed);
}
BENCHMARK(BM_FindDropsRemovesNearlyAll)->Apply(sizeArgs)->Unit(benchmark::kMicrosecond);

// A full board on which the landed bubble has no neighbour of its colour.
void BM_FindDropsRemovesNothing(benchmark::State& state) {
    Board board = boardFor(state);
    fillPlayingRows(board, 1);
    const GridPos landed{board.rows - 1, board.cols / 2};
    board.at(landed).colour = 2;
    measureFindDrops(state, board, landed);
}
BENCHMARK(BM_FindDropsRemovesNothing)->Apply(sizeArgs)->Unit(benchmark::kMicrosecond);

// One frame of play while a few thousand removed bubbles fall: a full-screen
// board of one colour cleared by one shot, then updated at 60 frames a
// second until the last bubble has left the window. Time is per frame.
void BM_UpdateFallingBubbles(benchmark::State& state) {
    Game game(static_cast<double>(state.range(0)), static_cast<double>(state.range(1)));
    long frames = 0;
    std::size_t falling = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.reset();
        fillPlayingRows(game.board, 1);
        game.dropCells({game.board.rows - 1, 0});
        falling = game.fallingBubbles.size();
        state.ResumeTiming();
        while (!game.fallingBubbles.empty()) {
            game.update(1.0 / 60);
            ++frames;
        }
    }
    state.counters["bubbles"] = static_cast<double>(falling);
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["per_frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateFallingBubbles)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
// What the kept background costs on every frame to know it is still right:
// comparing the board with the snapshot it was drawn from, on a full board
// that has not changed (the whole grid is looked at).
void BM_KeptBackgroundCheck(benchmark::State& state) {
    Board board = boardFor(state);
    for (int r = 0; r < board.rows; ++r)
        for (int c = 0; c < board.cols; ++c) board.cells[r][c].colour = (r + c) % BUBBLE_COLOURS + 1;
    BoardSnapshot snapshot;
    snapshot.take(board);
    for (auto _ : state) {
        bool same = snapshot.sameAs(board);
        benchmark::DoNotOptimize(same);
    }
    state.counters["cells"] = static_cast<double>(board.rows * board.cols);
}
BENCHMARK(BM_KeptBackgroundCheck)->Apply(sizeArgs)->Unit(benchmark::kMicrosecond);

// What a frame's list costs, the board's cells copied into it, on a full
// board with the aid on: to set beside a frame's time (bench/frame_bench).
// The list is made again in the same storage, as the display callback's is.
void BM_ListFrame(benchmark::State& state) {
    const double width = static_cast<double>(state.range(0));
    const double height = static_cast<double>(state.range(1));
    Game game(width, height);
    game.fitWindow(width, height);
    fillPlayingRows(game.board, 3);
    game.aimAid = true;
    game.cannon.angle = 75;
    FrameList list;
    for (auto _ : state) {
        listFrame(FrameRecord{game, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), false}, list);
        benchmark::DoNotOptimize(list.board.cells.data());
    }
    state.counters["cells"] = static_cast<double>(game.board.rows * game.board.cols);
}
BENCHMARK(BM_ListFrame)->Apply(sizeArgs)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
