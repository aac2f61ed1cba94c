// Playing through real input: aiming, firing, the targeting aid and the keys.
#include "game/random.h"
#include "tests/e2e/game_window.h"

namespace {

using Play = GameWindowTest;

TEST_F(Play, TheBarrelFollowsThePointer) {
    // 45 degrees up to the right of the cannon at (200, 0), 135 to its left,
    // and nearly flat to the left from the bottom-left pixel.
    ASSERT_TRUE(aimAt(300, 500));
    EXPECT_DOUBLE_EQ(model.cannon.angle, 45.0);
    EXPECT_FALSE(barrelAlong(frame(), model.cannon, 135.0));
    ASSERT_TRUE(aimAt(100, 500));
    EXPECT_DOUBLE_EQ(model.cannon.angle, 135.0);
    EXPECT_FALSE(barrelAlong(frame(), model.cannon, 45.0));
    ASSERT_TRUE(aimAt(0, 599));
    EXPECT_GT(model.cannon.angle, 179.0);
    // With a button held, too (the right one, which does not fire).
    x->pressButton(3);
    ASSERT_TRUE(aimAt(300, 500));
    x->releaseButton(3);
}

TEST_F(Play, ADragOutOfTheWindowAimsFromThereAndPlayGoesOnAfterIt) {
    // While a button is held the window keeps the pointer, outside it too:
    // right of the window, 400 across and 300 up from the cannon. The drag
    // ends out there, and the pointer comes back in to aim and fire.
    ASSERT_TRUE(aimAt(300, 500));
    x->pressButton(3);
    ASSERT_TRUE(aimAt(600, 300));
    EXPECT_NEAR(model.cannon.angle, 36.87, 0.01);
    x->releaseButton(3);
    ASSERT_TRUE(aimAt(100, 450));
    ASSERT_TRUE(fire());
    type('t');
    EXPECT_TRUE(shows([&](const Image& i) { return ringShown(i, model.board, ringCell(model), model.nextBubble.colour); },
                      "the ring"));
}

TEST_F(Play, AShotSettlesInTheCellTheModelPredicts) {
    // Two shots at two aims, the second bouncing off the left wall.
    for (const auto& [wx, wy] : {std::pair{300, 350}, std::pair{20, 500}}) {
        ASSERT_TRUE(aimAt(wx, wy));
        Game before = model;
        model.fire();
        const GridPos target = model.target;
        const int colour = model.bullet.cell.colour;
        ASSERT_FALSE(target.isNone());
        settle(model);
        // Chosen so that nothing is removed: the bubble stays to be seen.
        ASSERT_EQ(model.board.at(target).colour, colour);
        ASSERT_EQ(model.shotsLeft, before.shotsLeft - 1);
        x->click(1);
        EXPECT_TRUE(showsGame(model)) << "shot at " << wx << ", " << wy << " into (" << target.row
                                      << ", " << target.col << ")";
    }
}

TEST_F(Play, TheTargetingAidShowsWhereAShotWouldSettleUntilTurnedOff) {
    ASSERT_TRUE(aimAt(330, 420));
    const GridPos cell = ringCell(model);
    ASSERT_FALSE(cell.isNone());
    type('t');
    EXPECT_TRUE(shows([&](const Image& i) { return ringShown(i, model.board, cell, model.nextBubble.colour); },
                      "the ring"));
    // It follows the aim, on the same game.
    ASSERT_TRUE(aimAt(60, 300));
    const GridPos other = ringCell(model);
    ASSERT_NE(other, cell);
    EXPECT_TRUE(shows([&](const Image& i) { return ringShown(i, model.board, other, model.nextBubble.colour); },
                      "the ring at the new aim"));
    EXPECT_TRUE(cellBlank(frame(), model.board, cell));
    EXPECT_TRUE(showsGame(model));
    type('t');
    EXPECT_TRUE(shows([&](const Image& i) { return cellBlank(i, model.board, other); }, "the ring gone"));
    EXPECT_TRUE(showsGame(model));
}

TEST_F(Play, RStartsANewGameOnTheSameBoard) {
    ASSERT_TRUE(aimAt(300, 350));
    ASSERT_TRUE(fire());
    const Game before = model;
    type('r');
    model.reset();
    EXPECT_TRUE(showsGame(model));
    EXPECT_NE(differences(frame(), before), "");
    EXPECT_EQ(x->geometry(window), startWindow(400, 600));
}

TEST_F(Play, UpperCaseKeysChangeNothing) {
    ASSERT_TRUE(aimAt(330, 420));
    for (const char key : {'F', 'T', 'R', 'Q'}) type(key);
    // Keys are handled in order: once the ring of this "t" is up, the four
    // before it have been handled too.
    type('t');
    EXPECT_TRUE(shows([&](const Image& i) { return ringShown(i, model.board, ringCell(model), model.nextBubble.colour); },
                      "the ring"));
    EXPECT_TRUE(showsGame(model));
    EXPECT_EQ(x->geometry(window), startWindow(400, 600));
    EXPECT_TRUE(program->running());
}

TEST_F(Play, OtherButtonsDoNotFire) {
    ASSERT_TRUE(aimAt(300, 350));
    x->click(3);
    x->click(2);
    // Had either fired, the next bubble would have another colour by now.
    type('t');
    EXPECT_TRUE(shows([&](const Image& i) { return ringShown(i, model.board, ringCell(model), model.nextBubble.colour); },
                      "the ring"));
    EXPECT_TRUE(showsGame(model));
}

}  // namespace
