// What a settled bubble removes, the removed bubbles' launch, and their fall.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/game.h"
#include "game/random.h"
#include "tests/model/game_state.h"
#include "tests/model/pictures.h"

namespace {

GridPos at(int row, int col) { return GridPos{row, col}; }
using Positions = std::vector<GridPos>;

// `before` may omit the overflow row, as all but the last case do, while `after` spells it out
// below the dashes because it is compared with the whole picture read back from the board.
struct ClusterCase {
    const char* name;
    Picture before;
    GridPos landed;
    // Holds the matched group and the bubbles that lose their support in one list, sorted by row
    // and then column. In the case with 1113 in the middle row, the 4 at (2, 0) hung only from the
    // group and is listed after it, while the 55 still hangs from the 3s on the right. An empty
    // list means nothing may go.
    Positions removed;  // in reading order
    Picture after;      // the board once dropCells has run
};

// The launch test below takes entry 0 and expects three bubbles from it, so new cases belong after
// the first.
const ClusterCase clusterCases[] = {
    {"a group of exactly three goes",
     {"1123",
      "4523",
      "..2."},
     at(2, 2),
     {at(0, 2), at(1, 2), at(2, 2)},
     {"11.3",
      "45.3",
      "....",
      "----",
      "...."}},
    {"a group of two stays",
     {"1123",
      "4523",
      "...."},
     at(1, 2),
     {},
     {"1123",
      "4523",
      "....",
      "----",
      "...."}},
    {"a corner does not join a group",
     {"2222",
      "2112",
      "2..1"},
     at(1, 2),
     {},
     {"2222",
      "2112",
      "2..1",
      "----",
      "...."}},
    {"a corner does not hold a bubble up",
     {"2.22",
      "2111",
      ".3.."},
     at(1, 1),
     {at(1, 1), at(1, 2), at(1, 3), at(2, 1)},
     {"2.22",
      "2...",
      "....",
      "----",
      "...."}},
    {"held only through the group falls, held another way stays",
     {"2..3",
      "1113",
      "4.55"},
     at(1, 1),
     {at(1, 0), at(1, 1), at(1, 2), at(2, 0)},
     {"2..3",
      "...3",
      "..55",
      "----",
      "...."}},
    {"a group reaching the lowest playing row",
     {"3333",
      "3.11",
      "4.14"},
     at(2, 2),
     {at(1, 2), at(1, 3), at(2, 2), at(2, 3)},
     {"3333",
      "3...",
      "4...",
      "----",
      "...."}},
    {"a bubble settled in the overflow row stays there",
     {"3333",
      "1...",
      "1...",
      "----",
      "1..."},
     at(3, 0),
     {at(1, 0), at(2, 0)},
     {"3333",
      "....",
      "....",
      "----",
      "1..."}},
};

TEST(Clusters, RemovedCellsForPictures) {
    for (const ClusterCase& c : clusterCases) {
        SCOPED_TRACE(c.name);
        Board board = boardFrom(c.before);
        EXPECT_EQ(board.findDrops(c.landed), c.removed);

        // dropCells gets a board of its own, built from the same picture, so its result cannot
        // depend on the findDrops call above.
        Game game(400, 600);
        game.board = boardFrom(c.before);
        // Read after the Game is constructed, because construction draws colours from the same
        // generator.
        const std::uint32_t before = randomState();
        EXPECT_EQ(game.dropCells(c.landed), !c.removed.empty());
        EXPECT_EQ(pictureOf(game.board), c.after);
        EXPECT_EQ(game.fallingBubbles.size(), c.removed.size());
        // Steps a copy of the state once per removed bubble. When nothing is removed the loop does
        // not run, so those cases demand an untouched generator.
        std::uint32_t expected = before;
        for (std::size_t i = 0; i < c.removed.size(); ++i) expected = nextState(expected);
        EXPECT_EQ(randomState(), expected) << "one draw per removed bubble";
    }
}

// Each removed bubble leaves its cell's centre with the colour it had, at
// POP_SPEED, at 45 + 90 x r / 32767 degrees for its own draw r.
TEST(Clusters, LaunchInReadingOrderOneDrawEach) {
    const ClusterCase& three = clusterCases[0];
    // The two ends of the launch range: draw 0 gives 45 degrees and draw 32767 gives 45 + 90 =
    // 135. At speed 200 both have vy = 100 x sqrt(2), and vx differs only in its sign.
    const struct {
        int first;
        double firstVx;
    } cases[] = {{0, 100 * std::sqrt(2.0)}, {32767, -100 * std::sqrt(2.0)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "first draw " << c.first);
        Game game(400, 600);
        game.board = boardFrom(three.before);
        // Has to come after the construction, which would otherwise use up the primed value.
        primeNextValue(c.first);
        const std::uint32_t start = randomState();
        ASSERT_TRUE(game.dropCells(three.landed));

        // Rewinds the generator so that randomValue() in the loop replays the draws dropCells
        // made. One draw per pass pairs each bubble with its own angle, so a launch in another
        // order fails here.
        setRandomState(start);
        // The removed cells are already empty in game.board, so the colours are read from a fresh
        // copy of the picture.
        const Board original = boardFrom(three.before);
        ASSERT_EQ(game.fallingBubbles.size(), 3u);
        auto bubble = game.fallingBubbles.begin();
        for (const GridPos p : three.removed) {
            const double degrees = randomValue() * 90.0 / 32767 + 45;
            const Point centre = original.cellCentre(p.row, p.col);
            EXPECT_EQ(bubble->cell.colour, original.at(p).colour);
            EXPECT_EQ(bubble->cell.mark, 0);
            EXPECT_EQ(bubble->x, centre.x);
            EXPECT_EQ(bubble->y, centre.y);
            EXPECT_NEAR(std::hypot(bubble->vx, bubble->vy), POP_SPEED, 1e-9);
            EXPECT_NEAR(std::atan2(bubble->vy, bubble->vx) * 180 / 3.141592653589793, degrees, 1e-9);
            ++bubble;
        }
        const FallingBubble& first = game.fallingBubbles.front();
        EXPECT_NEAR(first.vx, c.firstVx, 1e-12);
        EXPECT_NEAR(first.vy, 100 * std::sqrt(2.0), 1e-12);
    }
}

Game withFalling(std::initializer_list<FallingBubble> bubbles) {
    Game game(400, 600);
    for (const FallingBubble& b : bubbles) game.fallingBubbles.push_back(b);
    return game;
}

TEST(FallingStep, MovesWithOldVelocityThenGravity) {
    // x goes to 10 + 50 x 0.1 = 15 and y to 100 + 100 x 0.1 = 110, then vy drops by 100 to 0. Had
    // gravity been applied first, y would have stayed at 100.
    Game game = withFalling({FallingBubble{Cell{3, 0}, 10, 100, 50, 100}});
    game.stepFalling(0.1);
    const FallingBubble& b = game.fallingBubbles.front();
    EXPECT_DOUBLE_EQ(b.x, 15);
    EXPECT_DOUBLE_EQ(b.y, 110);
    EXPECT_DOUBLE_EQ(b.vx, 50);
    EXPECT_DOUBLE_EQ(b.vy, 0);
}

TEST(FallingStep, ExactlyMinusEightStaysOneMoreFrame) {
    // The first step ends at 2 - 100 x 0.1 = -8, which is not yet below the limit. Gravity has by
    // then made vy -200, so the second step reaches -28 and the bubble goes.
    Game game = withFalling({FallingBubble{Cell{1, 0}, 50, 2, 0, -100}});
    game.stepFalling(0.1);
    ASSERT_EQ(game.fallingBubbles.size(), 1u);
    EXPECT_EQ(game.fallingBubbles.front().y, -8.0);
    game.stepFalling(0.1);
    EXPECT_TRUE(game.fallingBubbles.empty());
}

// A bubble from the middle of the list goes; the others keep their order.
// One beside the window stays until it is low enough.
TEST(FallingStep, RetiresFromAnywhereInTheList) {
    Game game = withFalling({
        FallingBubble{Cell{1, 0}, 50, 300, 0, 0},
        FallingBubble{Cell{2, 0}, 50, -7.9, 0, -100},
        FallingBubble{Cell{3, 0}, -500, 0, 0, 0},
    });
    // The middle bubble moves from -7.9 to -8.9 and is dropped. The others start with vy 0, so
    // their y does not change in this step, and x = -500 alone is no reason to go.
    game.stepFalling(0.01);
    ASSERT_EQ(game.fallingBubbles.size(), 2u);
    EXPECT_EQ(game.fallingBubbles.front().cell.colour, 1);
    EXPECT_EQ(game.fallingBubbles.back().cell.colour, 3);
}

}  // namespace
