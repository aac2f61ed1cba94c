#include "game/game.h"

#include "game/random.h"
#include "game/trig.h"

Bullet muzzleShot(const Cannon& cannon, std::int32_t colour) {
    const double a = cannon.angle * DEG_TO_RAD;
    const double c = trig::cos(a);
    const double s = trig::sin(a);
    Bullet shot;
    shot.active = true;
    shot.cell.colour = colour;
    shot.x = cannon.x + BARREL_LENGTH * c;
    shot.y = cannon.y + BARREL_LENGTH * s;
    shot.vx = BULLET_SPEED * c;
    shot.vy = BULLET_SPEED * s;
    return shot;
}

Game::Game(double width, double height) {
    board.layout(width, height);
    nextBubble = Cell{randomColour(), 0};
    reset();
}

Game::~Game() = default;

void Game::reset() {
    state = Playing;
    shotsLeft = SHOTS_PER_ROW;
    board.fill();
    bullet.active = false;
    nextBubble.colour = randomColour();
    target = NO_CELL;
    fallingBubbles.clear();
}

void Game::fitWindow(double width, double height) {
    board.layout(width, height);
    cannon.x = 0.5 * width;
    cannon.y = 0.0;
    reset();
}

Bullet Game::nextShot() const { return muzzleShot(cannon, nextBubble.colour); }

void Game::fire() {
    const Bullet shot = nextShot();
    // Refused before anything changes: no bullet, no new colour, no draw.
    if (!board.canTrace(shot)) return;
    bullet.active = true;
    bullet.cell.colour = shot.cell.colour;
    bullet.x = shot.x;
    bullet.y = shot.y;
    bullet.vx = shot.vx;
    bullet.vy = shot.vy;
    nextBubble.colour = randomColour();

    GridPos hit;
    GridPos landing;
    board.trace(bullet, hit, landing);
    if (hit.isNone()) {
        target = NO_CELL;
    } else if (landing.isNone()) {
        state = Lost;
    } else {
        target = landing;
    }
}

void Game::update(double dt) {
    if (state == Lost) return;

    if (bullet.active) {
        const double nx = bullet.x + bullet.vx * dt;
        const double ny = bullet.y + bullet.vy * dt;
        if (nx < board.left) {
            bullet.vx = -bullet.vx;
            bullet.x = 2 * board.left - nx;
        } else if (nx > board.right) {
            bullet.vx = -bullet.vx;
            bullet.x = 2 * board.right - nx;
        } else {
            bullet.x = nx;
        }
        bullet.y = ny;

        const GridPos cell = board.cellAt(bullet.x, bullet.y);
        if (cell.isNone() || cell == target || cell.row < target.row) {
            bullet.active = false;
            // A bubble with a target settles in it even when this frame took
            // it out of the grid (through the top, or out of a narrow
            // board's side): otherwise a long frame would make the shot
            // vanish where the targeting aid showed it would settle. Only a
            // shot that met no bubble is lost.
            if (!target.isNone()) {
                board.at(target) = Cell{bullet.cell.colour, 0};
                if (!dropCells(target)) shotsLeft = shotsLeft - 1;
            }
            target = NO_CELL;
        }
    }

    // The row comes in the same update as the sixth miss, not in the next
    // one without a bubble in flight: a shot fired in between would delay it
    // to the seventh miss, with the next colour's disc drawn out of sight.
    if (!bullet.active && shotsLeft <= 0) {
        board.pushRow();
        shotsLeft = SHOTS_PER_ROW;
    }

    stepFalling(dt);

    for (const Cell& cell : board.cells[board.rows])
        if (cell.colour != 0) {
            state = Lost;
            break;
        }
}
