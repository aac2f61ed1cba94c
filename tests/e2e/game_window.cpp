/*
 * Works out what the game's window ought to show by playing a second copy of the game, the model,
 * and compares that with captures of the real window. The free functions judge captured pixels and
 * answer with a bool or a text that is empty on agreement. The fixture starts the server, the
 * program and the model, sends real input, and polls those functions until they agree or a
 * deadline passes. Model and program must take the same steps in the same order, since their
 * bubbles come from generators that start alike.
 */
#include "tests/e2e/game_window.h"

#include <cmath>
#include <sstream>
#include <thread>

#include "app/aim.h"
#include "game/random.h"
#include "render/picture/palette.h"
#include "tests/support/png.h"

// Built on the first call and shared afterwards. Tests compare it whole with the program's output,
// so each dash, tab and newline counts.
const std::string& banner() {
    static const std::string text =
        "\n" + std::string(71, '-') +
        "\n"
        "Quorrin Programming Project 1 - Yet another bubble shooter\n"
        "Inputs:\n"
        "\n"
        "\tf: Enable/disable full screen mode\n"
        "\tt: Enable/disable targeting aid\n"
        "\tr: Reset the board\n"
        "\tq: Quit (or ESC)\n"
        "Resizing the window resizes and regenerates the board.\n" +
        std::string(71, '-') + "\n";
    return text;
}

bool waitUntil(const std::function<bool()>& ready, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!ready()) {
        // Looked at only after `ready` has failed, so `ready` runs at least once even with a zero
        // timeout, and once more after the last sleep. A slow `ready` is not interrupted and can
        // overrun the deadline.
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

Game startedGame() {
    // Puts the generator where the never-seeded program starts. The construction, the reset and
    // the fit must then follow in the program's order, or later draws give other colours.
    setRandomState(1);
    Game game(400.0, 600.0);
    game.reset();
    game.fitWindow(400, 600);
    return game;
}

void settle(Game& game) {
    // The frame step does not change where anything comes to rest.
    for (int frame = 0; frame < 100000 && game.state == Playing; ++frame) {
        // At rest means no shot in flight, nothing falling and a shot left to fire. With no shots
        // left the frames go on, so that the new row arrives before the model is compared. The
        // loop's cap of 100000 frames of 0.01 is 1000 units of game time, which keeps a model that
        // never rests from hanging the test.
        if (!game.bullet.active && game.fallingBubbles.empty() && game.shotsLeft > 0) return;
        game.update(0.01);
    }
}

namespace {
void compare(std::ostringstream& out, const Image& image, double x, double y, const Rgb& want,
             const std::string& what) {
    const Rgb seen = image.scene(x, y);
    if (seen.r < 0) return;  // off the screen
    if (!looksLike(seen, want))
        out << what << ": " << toString(want) << " expected, " << toString(seen) << " shown\n";
}

// The barrel is drawn over the board.
bool inBarrelsReach(const Game& game, const Point& p) {
    // A circle about the cannon rather than the barrel's own outline, so the same cells are left
    // out whatever the angle, with 4 units to spare.
    return std::hypot(p.x - game.cannon.x, p.y - game.cannon.y) < BARREL_LENGTH + 4;
}

// The centre of the shots indicator's disc i, under the floor line.
Point indicatorDisc(const Board& b, int i) {
    // The scene's y grows upwards, so going below the floor subtracts: all the rows, half a cell
    // more to reach the disc's middle, and 2 units. Disc 0 is centred half a cell right of the
    // board's left edge.
    return {b.left + (i + 0.5) * CELL_SIZE, b.top - (b.rows + 0.5) * CELL_SIZE - 2};
}

// The bubble colour 1 to BUBBLE_COLOURS a pixel shows, or 0 for none.
int bubbleColourOf(const Rgb& seen) {
    // Starts at 1 because 0 stands for an empty cell, and Palette[0] is the grey of the shots
    // indicator, not a bubble.
    for (int colour = 1; colour <= BUBBLE_COLOURS; ++colour)
        if (looksLike(seen, rgbOf(Palette[colour]))) return colour;
    return 0;
}
}  // namespace

std::string differences(const Image& image, const Game& game) {
    std::ostringstream out;
    // The text must not be empty here: callers poll until it is, and a missing window would
    // otherwise pass as agreement.
    if (image.empty()) return "no window to look at";
    const Board& b = game.board;
    for (int r = 0; r < b.rows; ++r)
        for (int c = 0; c < b.cols; ++c) {
            const Point p = b.cellCentre(r, c);
            if (inBarrelsReach(game, p)) continue;
            const int colour = b.cells[r][c].colour;
            compare(out, image, p.x, p.y, colour == 0 ? WHITE : rgbOf(Palette[colour]),
                    "cell (" + std::to_string(r) + ", " + std::to_string(c) + ")");
        }
    // The shots indicator: a grey disc for each shot left but the last, the
    // next bubble's colour for the last, and nothing after it.
    for (int i = 0; i < SHOTS_PER_ROW; ++i) {
        // With 3 shots left, discs 0 and 1 are grey, disc 2 has the next bubble's colour and the
        // rest stay white. With none left neither branch is taken and all are white.
        Rgb want = WHITE;
        if (i < game.shotsLeft - 1)
            want = rgbOf(Palette[0]);
        else if (i == game.shotsLeft - 1)
            want = rgbOf(Palette[game.nextBubble.colour]);
        const Point p = indicatorDisc(b, i);
        compare(out, image, p.x, p.y, want, "shots indicator disc " + std::to_string(i));
    }
    return out.str();
}

std::string differencesFromAFreshGame(const Image& image, int width, int height) {
    if (image.empty()) return "no window to look at";
    // Exact comparison works because the unit is a whole number of quarters, which a double holds
    // exactly: 400 at 1.5 is 600. A size that does not come to whole pixels never matches.
    if (image.width != width * image.unit || image.height != height * image.unit)
        return "the window has another size";
    Game game = startedGame();
    game.fitWindow(width, height);
    std::ostringstream out;
    Board& b = game.board;
    // Integer division: with an odd number of rows the middle one counts as empty, so 27 rows
    // would have 13 dealt.
    for (int r = 0; r < b.rows / 2; ++r)
        for (int c = 0; c < b.cols; ++c) {
            const Point p = b.cellCentre(r, c);
            // These cells keep the model's own colours, which does no harm because differences()
            // leaves out the same cells.
            if (inBarrelsReach(game, p)) continue;
            const Rgb seen = image.scene(p.x, p.y);
            b.cells[r][c].colour = bubbleColourOf(seen);
            // Has to be reported here. The cell is now 0 in the model, so differences() would
            // expect white and accept a missing bubble.
            if (b.cells[r][c].colour == 0)
                out << "cell (" << r << ", " << c << "): a bubble expected, " << toString(seen) << " shown\n";
        }
    // With all shots left, the last disc is the one that carries the next bubble's colour.
    const Point last = indicatorDisc(b, SHOTS_PER_ROW - 1);
    game.nextBubble.colour = bubbleColourOf(image.scene(last.x, last.y));
    if (game.nextBubble.colour == 0) out << "the next bubble's colour not shown\n";
    // The colours now come from the window itself, so this pass mainly tests the rest: the lower
    // half empty and the earlier discs grey.
    return out.str() + differences(image, game);
}

bool ringShown(const Image& image, const Board& board, GridPos cell, int colour) {
    const Point p = board.cellCentre(cell.row, cell.col);
    // A white middle tells the ring from a bubble of the same colour.
    if (image.scene(p.x, p.y) != WHITE) return false;
    const Rgb want = rgbOf(Palette[colour]);
    // The outline runs 8 units out; look for it on four sides.
    int sides = 0;
    for (const auto& d : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}}) {
        bool found = false;
        // Tries 6.5, 7.5, 8.5 and 9.5 units from the centre, so the outline may lie a little off 8
        // without being missed.
        for (double t = 6.5; t <= 9.5 && !found; t += 1) found = looksLike(image.scene(p.x + d.x * t, p.y + d.y * t), want);
        sides += found;
    }
    return sides == 4;
}

bool cellBlank(const Image& image, const Board& board, GridPos cell) {
    const Point p = board.cellCentre(cell.row, cell.col);
    // Samples 20 x 20 points one unit apart, from -9.5 to 9.5 each way. A point off the screen is
    // not white either, so such a cell does not count as blank.
    for (double dy = -9.5; dy < 10; dy += 1)
        for (double dx = -9.5; dx < 10; dx += 1)
            if (image.scene(p.x + dx, p.y + dy) != WHITE) return false;
    return true;
}

bool endScreenShown(const Image& image) {
    if (image.empty()) return false;
    const Rgb yellow{255, 255, 0};
    int lines[3] = {0, 0, 0};
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const Rgb c = image.at(x, y);
            if (c == BLACK) continue;
            if (!looksLike(c, yellow)) return false;
            // Baselines at half the height and 25 and 50 below it; the
            // letters rise up to 14 above a baseline and descend 4 below.
            const double above = (image.height - 1 - y) - image.height / 2.0;
            for (int line = 0; line < 3; ++line)
                if (above >= -25.0 * line - 5 && above <= -25.0 * line + 15) ++lines[line];
        }
    return lines[0] > 0 && lines[1] > 0 && lines[2] > 0;
}

bool barrelAlong(const Image& image, const Cannon& cannon, double angle) {
    // Degrees run anticlockwise from the right: 90 looks 30 units straight above the cannon.
    const double a = angle * DEG_TO_RAD;
    return looksLike(image.scene(cannon.x + 30 * std::cos(a), cannon.y + 30 * std::sin(a)),
                     Rgb{64, 64, 64});
}

GridPos ringCell(const Game& game) { return game.board.landingOf(game.nextShot()); }

void GameWindowTest::SetUp() {
    if (desktop_ != Desktop::Bare) NEED_TOOL("openbox", "openbox");
    xvfb = std::make_unique<XvfbServer>(screenWidth, screenHeight);
    x = std::make_unique<XClient>(xvfb->display());
    // Resources, window manager and pointer all have to be in place before the program starts,
    // since it meets them as it opens its window.
    if (!resources.empty()) x->setResources(resources);
    if (desktop_ != Desktop::Bare) windowManager = std::make_unique<WindowManager>(xvfb->display());
    if (desktop_ == Desktop::CrashedWindowManager) {
        windowManager->crash();
        const auto named = x->property(x->root(), "_NET_SUPPORTING_WM_CHECK");
        ASSERT_EQ(named.size(), 1u) << "the killed window manager left no name on the root";
        ASSERT_TRUE(x->geometry(named[0]) == Rect{}) << "the window it named is still there";
    }
    if (pointerAtStart) x->movePointer(pointerAtStart->first, pointerAtStart->second);
    program = std::make_unique<Program>(gameProgram(), xvfb->display(), arguments, environment);
    model = startedGame();
    // The lambda stores the window it finds, so `window` is set once the wait succeeds. A
    // minimised window is looked for in the window manager's list instead.
    ASSERT_TRUE(waitUntil([&] { return (window = startsShown ? x->findWindow(WINDOW_TITLE) : managedWindow()) != 0; }))
        << "no window titled \"" << WINDOW_TITLE << "\"; stderr: " << program->err();
    // Taken once, before a test can move or resize the window; startWindow() and
    // opensAtStartPlace() rely on it.
    opened_ = x->geometry(window);
    if (startsShown) {
        ASSERT_TRUE(showsGame(model));
    }
}

XWindow GameWindowTest::managedWindow() {
    for (const unsigned long client : x->property(x->root(), "_NET_CLIENT_LIST"))
        if (x->text(client, "WM_NAME") == WINDOW_TITLE) return client;
    return 0;
}

Rect GameWindowTest::startWindow(int width, int height) const {
    if (!gameIsForWindows()) return Rect{100, 50, width, height};
    return Rect{opened_.x, opened_.y, width, height};
}

void GameWindowTest::resizeOrSkip(int width, int height, const std::function<bool()>& seen) {
    x->resize(window, width, height);
    // The X window takes the size at once either way.
    if (gameIsForWindows() && !waitUntil(seen))
        GTEST_SKIP() << "this Wine passes no X client's resize on to the Windows program";
}

::testing::AssertionResult GameWindowTest::opensAtStartPlace(int width, int height) const {
    const Rect& g = opened_;
    auto failure = [&] {
        return ::testing::AssertionFailure() << "the window opened " << g.width << " x " << g.height << " at ("
                                             << g.x << ", " << g.y << ")";
    };
    if (g.width != width || g.height != height) return failure();
    if (!gameIsForWindows()) return g.x == 100 && g.y == 50 ? ::testing::AssertionSuccess() : failure();
    // A border of a few pixels a side at any DPI, and a title bar taller
    // than the border, over the drawing area.
    const int border = g.x - 100;
    // A drawing area at (104, 76) gives a border of 4 and a top of 26 and passes; one at (100, 50)
    // gives 0 for both and fails.
    const int top = g.y - 50;
    if (border >= 1 && border <= 16 && top > border && top <= 80) return ::testing::AssertionSuccess();
    return failure() << ", not in a frame whose corner is at (100, 50)";
}

void GameWindowTest::TearDown() {
    // Whatever the program wrote that a test did not expect shows up here.
    if (program && HasFailure()) std::cerr << "stderr of the program: " << program->err() << "\n";
}

::testing::AssertionResult GameWindowTest::shows(const std::function<bool(const Image&)>& check,
                                                 const std::string& what) {
    // Holds the latest capture, so the picture kept on failure is the very one that was last
    // judged.
    Image last;
    if (waitUntil([&] { return check(last = frame()); })) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the window never showed " << what << keep(last);
}

::testing::AssertionResult GameWindowTest::showsGame(const Game& expected) {
    Image last;
    std::string diff;
    if (waitUntil([&] { return (diff = differences(last = frame(), expected)).empty(); }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the window shows another game:\n" << diff << keep(last);
}

::testing::AssertionResult GameWindowTest::showsFreshGame(int width, int height) {
    Image last;
    std::string diff;
    if (waitUntil([&] { return (diff = differencesFromAFreshGame(last = frame(), width, height)).empty(); }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the window shows no game just started at " << width << " x "
                                         << height << ":\n" << diff << keep(last);
}

::testing::AssertionResult GameWindowTest::hasGeometry(int width, int height, const Rect* at) {
    Rect g;
    if (waitUntil([&] {
            g = x->geometry(window);
            // With `at` given the whole rectangle must match, so its size has to agree with
            // `width` and `height`.
            return g.width == width && g.height == height && (!at || g == *at);
        }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the window is " << g.width << " x " << g.height << " at ("
                                         << g.x << ", " << g.y << ")";
}

std::string GameWindowTest::keep(const Image& image) {
    if (image.empty()) return "";
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    for (char& c : name)
        if (c == '/') c = '_';
    // Slashes in parameterised test names would read as directories: "Sizes/Zoom.Opens/0" becomes
    // "Sizes_Zoom.Opens_0.1.png". The counter keeps a test's second picture from overwriting its
    // first.
    const std::string path = name + "." + std::to_string(++kept_) + ".png";
    writePng(image, path);
    return "\n(what it showed: " + path + ")";
}

::testing::AssertionResult GameWindowTest::aimAt(int wx, int wy) {
    x->movePointerIn(window, wx, wy);
    // When aimAngle gives no angle the model keeps its old aim, and the wait below expects the
    // barrel to have stayed there too.
    if (const auto angle = aimAngle(model.cannon, x->geometry(window).height, wx, wy, scale))
        model.cannon.angle = *angle;
    if (model.state == Lost) return ::testing::AssertionSuccess();  // the end screen shows no barrel
    return shows([&](const Image& i) { return barrelAlong(i, model.cannon, model.cannon.angle); },
                 "the barrel at " + std::to_string(model.cannon.angle) + " degrees");
}

::testing::AssertionResult GameWindowTest::fire() {
    // The model plays first, so its outcome decides which screen to wait for. Both must already
    // share an aim, which aimAt() sees to.
    model.fire();
    settle(model);
    x->click(1);
    if (model.state == Lost) return shows(endScreenShown, "the end screen");
    return showsGame(model);
}

int GameWindowTest::exitStatus() {
    const auto status = program->waitForExit(DEADLINE);
    EXPECT_TRUE(status) << "the program is still running";
    // The failed expectation does not stop the function, so -1 stands in for a status that never
    // came.
    return status.value_or(-1);
}

Image firstFrameAtScale1() {
    XvfbServer xvfb(1280, 1024);
    Program program(gameProgram(), xvfb.display(), {});
    XClient x(xvfb.display());
    XWindow window = 0;
    Image image;
    const Game game = startedGame();
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failure here is recorded
    // and the steps below still run.
    EXPECT_TRUE(waitUntil([&] { return (window = x.findWindow(WINDOW_TITLE)) != 0; })) << program.err();
    EXPECT_TRUE(waitUntil([&] { return differences(image = x.capture(window), game).empty(); }))
        << "the program at scale 1 never showed its first frame";
    // With no window manager the keys go to the window under the pointer.
    x.movePointerIn(window, 200, 300);
    x.type('q');
    EXPECT_EQ(program.waitForExit(DEADLINE), 0);
    return image;
}

namespace {
// Whether a pixel of `image` within one pixel of (x, y) looks like `colour`.
bool shownNear(const Image& image, int x, int y, const Rgb& colour) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const Rgb p = image.at(x + dx, y + dy);
            if (p.r >= 0 && looksLike(p, colour)) return true;
        }
    return false;
}

// Whether each pixel of `from` shows a colour that `to` shows within a pixel
// of the same point, `to` being `ratio` times as large; the count of those
// that do not, and the first, added to `out`.
int notNear(const Image& from, const Image& to, double ratio, std::ostringstream& out) {
    int wrong = 0;
    for (int y = 0; y < from.height; ++y)
        for (int x = 0; x < from.width; ++x) {
            const Rgb p = from.at(x, y);
            if (p.r < 0) continue;
            // Maps the pixel's centre, not its corner: at ratio 2 pixel 5 goes to 11, at ratio 0.5
            // to 2.
            const int u = static_cast<int>(std::floor((x + 0.5) * ratio));
            const int v = static_cast<int>(std::floor((y + 0.5) * ratio));
            if (shownNear(to, u, v, p)) continue;
            // Describes just the first miss of this call; the others are only counted.
            if (wrong++ == 0)
                out << "pixel (" << x << ", " << y << ") " << toString(p) << ", the other's (" << u << ", " << v
                    << ") " << toString(to.at(u, v)) << "\n";
        }
    return wrong;
}
}  // namespace

std::string differencesFromEnlarged(const Image& one, const Image& scaled, double scale) {
    std::ostringstream out;
    if (one.empty() || scaled.empty()) return "no window to look at";
    // Rounds to the nearest pixel, halves upwards: 401 at 1.5 must be 602 wide.
    if (std::lround(one.width * scale) != scaled.width || std::lround(one.height * scale) != scaled.height) {
        out << scaled.width << " x " << scaled.height << " is not " << one.width << " x " << one.height << " times "
            << scale;
        return out.str();
    }
    std::ostringstream first;
    // Both directions are needed: a detail that only the searched frame has can go unnoticed, as
    // the pixels around it still find their match.
    const int shrunk = notNear(scaled, one, 1 / scale, first);
    const int grown = notNear(one, scaled, scale, first);
    if (shrunk + grown == 0) return "";
    out << shrunk << " pixels of the scaled frame and " << grown << " of scale 1's have no match within a pixel; first:\n"
        << first.str();
    return out.str();
}
