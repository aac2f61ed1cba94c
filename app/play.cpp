// What the player and the passing of time do to the global game, free of
// GLUT, so that the desktop's callbacks and the page's events share it.
#include "app/play.h"

#include "app/aim.h"
#include "app/frame_clock.h"
#include "app/shell.h"

void advanceGame() {
    if (firstFrame) {
        lastStampMs = stampNow();
        firstFrame = false;
    }
    // The clock is read twice on purpose, as the rules read it: the time
    // between the two reads is lost to the next step, not counted twice.
    const double dt = frameStep(lastStampMs, stampNow());
    lastStampMs = stampNow();
    game.update(dt);
}

void fireWhilePlaying() {
    if (game.state == Playing) game.fire();
}

void aimAt(int x, int y) {
    if (const auto angle = aimAngle(game.cannon, windowHeight, x, y, pixelsPerUnit))
        game.cannon.angle = *angle;
}
