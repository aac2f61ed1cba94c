// Construction and reset: what they set, what they leave alone, and the
// order in which they draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game.h"
#include "game/random.h"
#include "tests/model/game_state.h"
#include "tests/model/pictures.h"

namespace {

std::vector<int> drawColours(int n) {
    std::vector<int> colours;
    for (int i = 0; i < n; ++i) colours.push_back(randomColour());
    return colours;
}

std::vector<int> upperHalf(const Board& board) {
    std::vector<int> colours;
    for (int r = 0; r < board.rows / 2; ++r)
        for (const Cell& cell : board.cells[r]) colours.push_back(cell.colour);
    return colours;
}

void expectFreshGame(const Game& g) {
    EXPECT_EQ(g.state, Playing);
    EXPECT_EQ(g.shotsLeft, SHOTS_PER_ROW);
    EXPECT_FALSE(g.bullet.active);
    EXPECT_EQ(g.target, NO_CELL);
    EXPECT_TRUE(g.fallingBubbles.empty());
    for (int r = g.board.rows / 2; r <= g.board.rows; ++r)
        for (const Cell& cell : g.board.cells[r]) EXPECT_EQ(cell.colour, 0) << "row " << r;
}

// The layout's fill and the first next colour come first (281 draws), then
// the reset's fill and its next colour; another count or order shifts the
// board the game starts with.
TEST(GameRecord, ConstructionSetsEverythingAndDrawsInOrder) {
    const std::uint32_t start = 12345;
    setRandomState(start);
    const Game g(400, 600);
    const std::uint32_t after = randomState();

    setRandomState(start);
    drawColours(14 * 20);                          // the layout's fill
    drawColours(1);                                // the first next colour, overwritten
    const std::vector<int> board = drawColours(14 * 20);
    const int next = drawColours(1).front();
    EXPECT_EQ(randomState(), after);
    EXPECT_EQ(upperHalf(g.board), board);
    EXPECT_EQ(g.nextBubble.colour, next);
    EXPECT_EQ(g.nextBubble.mark, 0);

    expectFreshGame(g);
    EXPECT_EQ(g.board.rows, 29);
    EXPECT_EQ(g.board.cols, 20);
    EXPECT_EQ(g.cannon.x, 0.0);
    EXPECT_EQ(g.cannon.y, 0.0);
    EXPECT_EQ(g.cannon.angle, 0.0);
    EXPECT_FALSE(g.aimAid);
    EXPECT_EQ(g.bullet.cell.colour, 0);
    EXPECT_EQ(g.bullet.cell.mark, 0);
    EXPECT_EQ(g.bullet.x, 0.0);
    EXPECT_EQ(g.bullet.y, 0.0);
    EXPECT_EQ(g.bullet.vx, 0.0);
    EXPECT_EQ(g.bullet.vy, 0.0);
}

TEST(GameRecord, ResetStartsAfreshAndKeepsGeometryCannonAndAimAid) {
    Game g(410, 610);
    g.cannon = Cannon{205, 0, 77};
    g.aimAid = true;
    g.state = Lost;
    g.shotsLeft = -1;
    g.bullet = Bullet{Cell{4, 0}, true, 123, 456, -7, 8};
    g.target = GridPos{20, 3};
    g.fallingBubbles.push_back(FallingBubble{Cell{2, 0}, 1, 2, 3, 4});
    g.fallingBubbles.push_back(FallingBubble{Cell{5, 0}, 5, 6, 7, 8});
    for (auto& row : g.board.cells)
        for (Cell& cell : row) cell.mark = 2;
    const Game before = g;

    const std::uint32_t start = randomState();
    g.reset();
    const std::uint32_t after = randomState();
    setRandomState(start);
    const std::vector<int> board = drawColours(14 * 20);
    const int next = drawColours(1).front();
    EXPECT_EQ(randomState(), after);
    EXPECT_EQ(upperHalf(g.board), board);
    EXPECT_EQ(g.nextBubble.colour, next);

    expectFreshGame(g);
    // Left alone: the geometry, the cannon, the aid, the marks, and the
    // bullet's fields other than `active`.
    Game expected = before;
    expected.state = g.state;
    expected.shotsLeft = g.shotsLeft;
    expected.bullet.active = false;
    expected.nextBubble = g.nextBubble;
    expected.target = g.target;
    expected.fallingBubbles.clear();
    for (int r = 0; r <= g.board.rows; ++r)
        for (int c = 0; c < g.board.cols; ++c)
            expected.board.cells[r][c].colour = g.board.cells[r][c].colour;
    EXPECT_TRUE(sameGame(expected, g));
}

// What a change of the window's size does: the board laid out for it, the
// cannon at the middle of the bottom edge (half-way between two pixels for
// an odd width), its aim and the aid left alone, and a new game, even at the
// size the board already has.
TEST(GameRecord, FittingAWindowLaysOutPlacesTheCannonAndStartsAfresh) {
    struct Case {
        int width, height;
        double cannonX;
        int rows, cols;
    };
    for (const Case& c : {Case{800, 600, 400, 29, 40}, Case{411, 613, 205.5, 29, 20}, Case{400, 600, 200, 29, 20},
                          Case{20, 40, 10, 1, 1}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        Game g(400, 600);
        g.cannon = Cannon{17, 3, 77};
        g.aimAid = true;
        g.state = Lost;
        g.fallingBubbles.push_back(FallingBubble{Cell{2, 0}, 1, 2, 3, 4});
        const std::uint32_t start = randomState();
        g.fitWindow(c.width, c.height);
        EXPECT_NE(randomState(), start) << "no new board";
        Board expected;
        setRandomState(start);
        expected.layout(c.width, c.height);
        EXPECT_EQ(g.board.rows, c.rows);
        EXPECT_EQ(g.board.cols, c.cols);
        EXPECT_EQ(g.board.left, expected.left);
        EXPECT_EQ(g.board.top, expected.top);
        EXPECT_EQ(g.cannon.x, c.cannonX);
        EXPECT_EQ(g.cannon.y, 0.0);
        EXPECT_EQ(g.cannon.angle, 77);
        EXPECT_TRUE(g.aimAid);
        expectFreshGame(g);
    }
}

}  // namespace
