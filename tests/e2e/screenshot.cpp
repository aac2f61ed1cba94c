// Takes the README's screenshot from the real program on a private X server:
// the targeting aid on, one bubble settled, and the next caught in flight.
//
//     screenshot PROGRAM OUTPUT.png
#include <cmath>
#include <iostream>

#include "app/aim.h"
#include "render/picture/palette.h"
#include "tests/e2e/game_window.h"
#include "tests/support/png.h"

namespace {
// Whether a disc of the bullet's colour is on its path, clear of the board.
bool inFlight(const Image& image, const Game& game) {
    const Rgb colour = rgbOf(Palette[game.bullet.cell.colour]);
    const Bullet& b = game.bullet;
    const double speed = std::hypot(b.vx, b.vy);
    for (double t = 0; t < 600; t += 2) {
        const double x = b.x + b.vx / speed * t, y = b.y + b.vy / speed * t;
        if (x < game.board.left || x >= game.board.right) break;  // past the first bounce
        if (y > 150 && y < 250 && looksLike(image.scene(x, y), colour) &&
            looksLike(image.scene(x + 6, y), colour) && looksLike(image.scene(x - 6, y), colour))
            return true;
    }
    return false;
}

int fail(const std::string& why) {
    std::cerr << "screenshot: " << why << "\n";
    return 1;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return fail("usage: screenshot PROGRAM OUTPUT.png");
    try {
        XvfbServer xvfb(1280, 1024);
        Program program(argv[1], xvfb.display());
        XClient x(xvfb.display());
        XWindow window = 0;
        if (!waitUntil([&] { return (window = x.findWindow(WINDOW_TITLE)) != 0; }))
            return fail("the game's window did not open: " + program.err());
        Game game = startedGame();
        if (!waitUntil([&] { return differences(x.capture(window), game).empty(); }))
            return fail("the window does not show the game");

        // One bubble to the right, then the aid on and a shot off the left wall.
        x.movePointerIn(window, 300, 350);
        game.cannon.angle = *aimAngle(game.cannon, 600, 300, 350);
        game.fire();
        settle(game);
        x.click(1);
        if (!waitUntil([&] { return differences(x.capture(window), game).empty(); }))
            return fail("the first shot did not settle where expected");
        x.movePointerIn(window, 60, 420);
        x.type('t');
        game.cannon.angle = *aimAngle(game.cannon, 600, 60, 420);
        game.fire();
        x.click(1);
        Image image;
        if (!waitUntil([&] { return inFlight(image = x.capture(window), game); }))
            return fail("no bubble seen in flight");
        writePng(image, argv[2]);
        x.type('q');
        if (program.waitForExit(DEADLINE) != 0) return fail("the game did not end cleanly");
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    return 0;
}
