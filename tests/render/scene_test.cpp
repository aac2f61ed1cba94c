// A frame as the display callback composes it, read back from the window:
// the cannon, the targeting aid's ring, the pieces drawn over one another,
// the end screen, and what a frame leaves behind in GL.
#include <gtest/gtest.h>

#include <GL/glut.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "render/immediate/drawing.h"
#include "tests/render/gl_window.h"

namespace {
// A picture with one bubble in it.
std::vector<std::string> oneBubble(int row, int col, char colour) {
    std::vector<std::string> picture(row + 1);
    picture[row] = std::string(col, '.') + colour;
    return picture;
}
}  // namespace

// The suites that draw a whole frame run under every drawing; those that
// call one drawing operation alone, the same in every drawing, run once.
DRAWING_TEST_SUITE(AimMarkerDrawing);
DRAWING_TEST_SUITE(SceneDrawing);
DRAWING_TEST_SUITE(EndScreenDrawing);
DRAWING_TEST_SUITE(FrameMatrixStack);

// The cannon sits at the bottom centre, (200, 0) in a 400 x 600 window; the
// barrel is 50 long and 5 wide along the aim. Every pixel looked at has its
// centre clear of the barrel's edges, which a renderer may put a pixel whose
// centre lies on either side of.
TEST(CannonDrawing, TheBarrelPointsAlongTheAim) {
    struct Case {
        double angle;
        std::vector<Seen> seen;
    };
    const std::vector<Case> cases = {
        {90,
         {{200, 1, "cannon"}, {200, 25, "cannon"}, {200, 48, "cannon"}, {198, 25, "cannon"},
          {201, 25, "cannon"}, {200, 51, "white"}, {196, 25, "white"}, {203, 25, "white"}}},
        {0, {{201, 0, "cannon"}, {225, 1, "cannon"}, {248, 0, "cannon"}, {252, 0, "white"},
             {225, 4, "white"}, {197, 0, "white"}}},
        {180, {{198, 0, "cannon"}, {175, 1, "cannon"}, {151, 0, "cannon"}, {147, 0, "white"},
               {175, 4, "white"}, {203, 0, "white"}}},
        {45, {{207, 7, "cannon"}, {217, 17, "cannon"}, {231, 31, "cannon"}, {238, 38, "white"},
              {212, 22, "white"}, {222, 12, "white"}}},
    };
    Game game = laidOut(400, 600);
    for (const Case& c : cases) {
        SCOPED_TRACE("aim " + std::to_string(c.angle));
        game.cannon.angle = c.angle;
        clearWhite();
        game.cannon.drawCannon();
        expectSeen(readBack(), c.seen);
    }
}

// The targeting aid: a ring in the next bubble's colour round the cell where
// a shot fired now would settle, white inside; none where no shot would
// settle or none could be fired. The cannon at (200, 0) aiming straight up
// has its muzzle at (200, 50), in cell (27, 10), and the shot climbs column 10.
TEST_P(AimMarkerDrawing, ARingWhereAShotFiredNowWouldSettle) {
    struct Case {
        const char* name;
        bool aimAid;
        double angle;
        std::vector<std::string> picture;
        GridPos ring;  // NO_CELL: no ring at all
        bool inFlight = false;
    };
    const std::vector<Case> cases = {
        {"below the bubble it meets", true, 90, oneBubble(0, 10, '1'), {1, 10}},
        {"leaving through the top", true, 90, {}, {0, 10}},
        // The ring shows the next shot, not the one in flight.
        {"with a bubble in flight", true, 90, oneBubble(0, 10, '1'), {1, 10}, true},
        {"with the aid off", false, 90, oneBubble(0, 10, '1'), NO_CELL},
        {"from inside a bubble", true, 90, oneBubble(27, 10, '2'), NO_CELL},
        // Shots that cannot be fired: from below the grid, and level.
        {"aiming level to the right", true, 0, oneBubble(0, 10, '1'), NO_CELL},
        {"aiming down", true, -90, oneBubble(0, 10, '1'), NO_CELL},
        {"aiming level to the left", true, 180, oneBubble(0, 10, '1'), NO_CELL},
    };
    Game game = laidOut(400, 600);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setCells(game.board, c.picture);
        game.aimAid = c.aimAid;
        game.cannon.angle = c.angle;
        game.nextBubble.colour = 3;
        game.bullet = Bullet{Cell{2, 0}, c.inFlight, 330, 400, -500, 866};
        const Pixels frame = windowAfter(game, GetParam(), 400, 600);
        // Above the floor line blue can only be the ring; below it sits the
        // indicator's disc in the next colour.
        const int blue = frame.count("blue", 0, 22, 400, 600);
        if (c.ring.isNone()) {
            EXPECT_EQ(blue, 0);
            continue;
        }
        const Point centre = game.board.cellCentre(c.ring.row, c.ring.col);
        const int cx = static_cast<int>(centre.x);
        const int cy = static_cast<int>(centre.y);
        EXPECT_EQ(frame.count("blue", cx - 10, cy - 10, cx + 10, cy + 10), blue)
            << "blue outside the cell (" << c.ring.row << ", " << c.ring.col << ")";
        for (int dy = -5; dy <= 5; ++dy)
            for (int dx = -5; dx <= 5; ++dx)
                if (dx * dx + dy * dy <= 25) {
                    EXPECT_EQ(frame.name(cx + dx, cy + dy), "white") << "inside the ring at " << dx << ", " << dy;
                }
        // The outline, as wide as the floor line, crosses each of the four
        // directions 6 to 9 pixels out.
        const int dirs[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& d : dirs) {
            int crossed = 0;
            for (int r = 6; r <= 9; ++r)
                if (frame.name(cx + d[0] * r, cy + d[1] * r) == "blue") ++crossed;
            EXPECT_EQ(crossed, 2) << "towards (" << d[0] << ", " << d[1] << ")";
        }
    }
}

// Each piece in its place, and the later ones drawn over the earlier: the
// bubble in flight and a falling bubble cover the board's bubbles.
TEST_P(SceneDrawing, AFrameInPlayShowsEveryPieceInOrder) {
    Game game = laidOut(400, 600);
    setCells(game.board, {"11", "", "", "..........1", "", "", "...............1"});
    game.cannon.angle = 90;
    game.bullet = Bullet{Cell{2, 0}, true, 210, 530, 0, 1000};       // over cell (3, 10)
    game.fallingBubbles.push_back(FallingBubble{Cell{4, 0}, 310, 470, 0, 0});  // over (6, 15)
    game.fallingBubbles.push_back(FallingBubble{Cell{5, 0}, 100, 300, 0, 0});
    game.nextBubble.colour = 6;
    const Pixels frame = windowAfter(game, GetParam(), 400, 600);
    expectSeen(frame, {
                          {10, 590, "red"},     {30, 590, "red"},   {210, 530, "green"},
                          {310, 470, "cyan"},   {100, 300, "magenta"}, {200, 30, "cannon"},
                          {200, 20, "cannon"},  // the barrel over the floor line
                          {300, 20, "black"},   {90, 8, "grey"},    {110, 8, "yellow"},
                          {200, 300, "white"},
                      });
}

// With the colour marks on, marked discs drawn one after another leave
// texturing on between them: every piece drawn after them that is no
// marked disc (the barrel over the board, the ring, the grey indicator disc
// after the bullet) shows its own colour, and the frame leaves texturing
// off.
TEST_P(SceneDrawing, WithColourMarksOnlyTheMarkedDiscsAreTextured) {
    Game game = laidOut(400, 600);
    setCells(game.board, {"1234561234", "..........1"});
    game.aimAid = true;
    game.cannon.angle = 90;
    game.nextBubble.colour = 3;
    game.bullet = Bullet{Cell{2, 0}, true, 330, 400, -500, 866};
    game.fallingBubbles.push_back(FallingBubble{Cell{4, 0}, 100, 300, 0, 0});
    const Pixels frame = windowAfter(game, GetParam(), 400, 600, true);
    expectSeen(frame, {{200, 30, "cannon"}, {200, 20, "cannon"}, {300, 20, "black"}, {90, 8, "grey"}});
    // The ring below the bubble of cell (1, 10), in the next shot's blue.
    const Point ring = game.board.cellCentre(2, 10);
    const int cx = static_cast<int>(ring.x);
    const int cy = static_cast<int>(ring.y);
    EXPECT_GT(frame.count("blue", cx - 10, cy - 10, cx + 10, cy + 10), 20);
    EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D), GL_FALSE);
}

// Frame after frame, each shows the game as it is now: nothing of an
// earlier frame lingers, whatever changed in between.
TEST_P(SceneDrawing, EachFrameFollowsTheGame) {
    Game game = laidOut(400, 600);
    int width = 400;
    int height = 600;
    // What a player sees at the centre of cell (r, c): its bubble or white.
    const auto cell = [&](int r, int c) {
        const Point p = game.board.cellCentre(r, c);
        const int colour = game.board.cells[r][c].colour;
        return Seen{static_cast<int>(p.x), static_cast<int>(p.y),
                    colour == 0 ? "white" : colourName(colour)};
    };
    struct Step {
        const char* name;
        std::function<void()> change;
        std::function<std::vector<Seen>()> seen;
    };
    const std::vector<Step> steps = {
        {"the first frame", [&] { setCells(game.board, {"12", "3"}); },
         [&] { return std::vector<Seen>{{10, 590, "red"}, {30, 590, "green"}, {10, 570, "blue"}}; }},
        {"a bubble removed", [&] { game.board.cells[0][1].colour = 0; },
         [&] { return std::vector<Seen>{{10, 590, "red"}, {30, 590, "white"}}; }},
        {"a bubble settled", [&] { game.board.cells[1][1].colour = 4; },
         [&] { return std::vector<Seen>{{30, 570, "cyan"}, {10, 570, "blue"}}; }},
        {"a colour changed in place", [&] { game.board.cells[0][0].colour = 5; },
         [&] { return std::vector<Seen>{{10, 590, "magenta"}}; }},
        {"a row pushed in", [&] { game.board.pushRow(); },
         [&] {
             return std::vector<Seen>{cell(0, 0), cell(0, 1), {10, 570, "magenta"}, {30, 570, "white"},
                                      {10, 550, "blue"}, {30, 550, "cyan"}};
         }},
        {"a bubble in flight", [&] { game.bullet = Bullet{Cell{2, 0}, true, 200, 300, 0, 1000}; },
         [&] { return std::vector<Seen>{{200, 300, "green"}}; }},
        {"the bubble moved on", [&] { game.bullet.y = 340; },
         [&] { return std::vector<Seen>{{200, 300, "white"}, {200, 340, "green"}}; }},
        {"the game lost", [&] { game.state = Lost; },
         [&] { return std::vector<Seen>{{10, 590, "black"}, {200, 340, "black"}, {300, 20, "black"}}; }},
        {"a new game", [&] { game.reset(); },
         [&] { return std::vector<Seen>{cell(0, 0), cell(13, 19), {10, 310, "white"}, {300, 20, "black"}}; }},
        {"a new window size",
         [&] {
             width = 410;
             height = 610;
             game = startedIn(width, height);
         },
         [&] {
             return std::vector<Seen>{cell(0, 0), cell(13, 19), {5, 25, "black"}, {3, 25, "white"},
                                      {300, 20, "white"}};
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        const Pixels frame = windowAfter(game, GetParam(), width, height);
        for (const Seen& s : step.seen())
            EXPECT_EQ(frame.name(s.x, s.y), s.colour) << "at (" << s.x << ", " << s.y << ")";
    }
}

// Lost: black, and three yellow lines centred on the window's middle with
// their baselines at H/2, H/2 - 25 and H/2 - 50, whatever the game holds. A
// line wider than the window would start left of it and is not drawn.
TEST_P(EndScreenDrawing, ThreeYellowLinesOnBlackAndNothingElse) {
    const char* const texts[3] = {
        "Can't even win a lousy bubble shooter game?",
        "I honestly have no sympathy for you.",
        "Hit 'r' to restart",
    };
    struct Case {
        int width, height;
        bool drawn[3];
    };
    const std::vector<Case> cases = {
        {400, 600, {true, true, true}},
        {600, 400, {true, true, true}},
        {320, 500, {false, true, true}},
        // The third baseline, at -5, lies below the window.
        {400, 90, {true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        Game game = startedIn(c.width, c.height);  // a full board
        setInMotion(game, 60);
        game.state = Lost;
        // What the last frame in play left as the current colour.
        glColor3f(0, 1, 0);
        const Pixels frame = windowAfter(game, GetParam(), c.width, c.height);

        int others = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const std::string n = frame.name(x, y);
                if (n != "black" && n != "yellow" && ++others <= 5)
                    ADD_FAILURE() << n << " at (" << x << ", " << y << ")";
            }
        EXPECT_EQ(others, 0);

        int inLines = 0;
        for (int line = 0; line < 3; ++line) {
            SCOPED_TRACE(texts[line]);
            const int baseline = c.height / 2 - 25 * line;
            // Descenders reach 4 below the baseline, capitals 14 above.
            const int y0 = baseline - 6;
            const int y1 = baseline + 16;
            const int lit = frame.count("yellow", 0, y0, c.width, y1);
            inLines += lit;
            if (!c.drawn[line]) {
                EXPECT_EQ(lit, 0);
                continue;
            }
            std::vector<int> perRow(y1 - y0, 0);
            int minX = c.width;
            int maxX = -1;
            for (int y = y0; y < y1; ++y)
                for (int x = 0; x < c.width; ++x)
                    if (frame.name(x, y) == "yellow") {
                        ++perRow[y - y0];
                        minX = std::min(minX, x);
                        maxX = std::max(maxX, x);
                    }
            ASSERT_GT(lit, 0);
            // The baseline is the lowest row that the letters without
            // descenders stand on: the lowest row with a fair share of the
            // line's pixels.
            const int most = *std::max_element(perRow.begin(), perRow.end());
            int standsOn = y0;
            while (perRow[standsOn - y0] * 3 < most) ++standsOn;
            EXPECT_EQ(standsOn, baseline);
            const int length = glutBitmapLength(GLUT_BITMAP_HELVETICA_18,
                                                reinterpret_cast<const unsigned char*>(texts[line]));
            EXPECT_NEAR(maxX - minX + 1, length, 4);
            EXPECT_NEAR((minX + maxX + 1) / 2.0, c.width / 2.0, 2.0);
        }
        EXPECT_EQ(frame.count("yellow", 0, 0, c.width, c.height), inLines) << "yellow outside the lines";
    }
}

// Every operation leaves the model-view matrix as it found it, so a frame
// starts and ends with the identity that the projection set-up leaves.
TEST(MatrixStack, EveryDrawingOperationLeavesItAsFound) {
    Game game = startedIn(400, 600);
    setInMotion(game, 75);
    FrameList list;
    listFrame(FrameRecord{game, 400, 600, false}, list);
    std::vector<TextLine> lines;
    listEndScreen(400, 600, lines);
    struct Case {
        const char* name;
        std::function<void()> draw;
    };
    const std::vector<Case> cases = {
        {"drawBoard", [&] { game.board.drawBoard(); }},
        {"drawCannon", [&] { game.cannon.drawCannon(); }},
        {"drawAimMarker", [&] { game.board.drawAimMarker(muzzleShot(game.cannon, 3)); }},
        {"drawBullet", [&] { game.bullet.drawBullet(); }},
        {"the shots indicator", [&] { shotsIndicatorOf(game).draw(false); }},
        {"a frame of play", [&] { drawPlay(list); }},
        {"the end screen's lines", [&] { drawEndLines(lines); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glTranslated(3, 4, 0);
        glRotated(10, 0, 0, 1);
        GLdouble before[16];
        glGetDoublev(GL_MODELVIEW_MATRIX, before);
        c.draw();
        GLdouble after[16];
        glGetDoublev(GL_MODELVIEW_MATRIX, after);
        for (int i = 0; i < 16; ++i) EXPECT_EQ(after[i], before[i]) << "element " << i;
        GLint depth = 0;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
        EXPECT_EQ(depth, 1);
        GLint mode = 0;
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        EXPECT_EQ(mode, GL_MODELVIEW);
    }
    glLoadIdentity();
}

TEST_P(FrameMatrixStack, AFrameEndsWithTheIdentity) {
    for (const GameState state : {Playing, Lost}) {
        SCOPED_TRACE(state == Lost ? "lost" : "playing");
        Game game = startedIn(400, 600);
        setInMotion(game, 100);
        game.state = state;
        show(game, GetParam(), 400, 600);
        GLdouble m[16];
        glGetDoublev(GL_MODELVIEW_MATRIX, m);
        for (int i = 0; i < 16; ++i) EXPECT_EQ(m[i], i % 5 == 0 ? 1.0 : 0.0) << "element " << i;
        GLint depth = 0;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
        EXPECT_EQ(depth, 1);
    }
}
