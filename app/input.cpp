// The keyboard, the mouse and the frame clock.
#include <GL/glut.h>
// After GLUT's own: the Shift keys, which freeglut hands on as special keys.
#include <GL/freeglut_ext.h>

#include <cstdlib>

#include "app/aim.h"
#include "app/freed_memory.h"
#include "app/play.h"
#include "app/shell.h"

void onKeyboard(unsigned char key, int, int) {
    switch (key) {
        case 27:
        case 'q':
            std::exit(0);
        case 'f':
            if (!fullScreen) {
                enterFullScreen();
            } else {
                leaveFullScreen();
            }
            fullScreen = !fullScreen;
            break;
        case 'r':
            game.reset();
            break;
        case 't':
            game.aimAid = !game.aimAid;
            break;
        default:
            break;
    }
    glutPostRedisplay();
}

namespace {
// Up fires once a press, as the mouse button does however long it is held:
// set from a press of Up to its release, while the server repeats the key
// as presses alone. (A release that went to another window, the focus having
// moved while Up was held, leaves it set: the next press then fires nothing,
// and its release clears it.)
bool upHeld = false;

// The fine turn is for while a Shift key is held. freeglut says Shift
// (GLUT_ACTIVE_SHIFT) for Caps Lock too, which would leave a player with
// Caps Lock on turning a tenth of a degree a press with nothing on the
// screen to say why; but it hands the Shift keys themselves to the special
// key callbacks, in order with the arrows. Shift must also still be said
// at the press: a Shift released while another window had the focus never
// reaches the game.
bool shiftLeftHeld = false;
bool shiftRightHeld = false;

double keyTurn() {
    const bool shift = (shiftLeftHeld || shiftRightHeld) && (glutGetModifiers() & GLUT_ACTIVE_SHIFT);
    return shift ? FINE_KEY_TURN : KEY_TURN;
}
}  // namespace

void onSpecialKey(int key, int, int) {
    const double turn = keyTurn();
    switch (key) {
        case GLUT_KEY_LEFT:
            game.cannon.angle = turnedAim(game.cannon, windowWidth, windowHeight, turn, pixelsPerUnit);
            break;
        case GLUT_KEY_RIGHT:
            game.cannon.angle = turnedAim(game.cannon, windowWidth, windowHeight, -turn, pixelsPerUnit);
            break;
        case GLUT_KEY_UP:
            if (!upHeld) fireWhilePlaying();
            upHeld = repeatsAsPresses;
            break;
        case GLUT_KEY_DOWN:
            // Straight up, where a player on the keys starts from.
            game.cannon.angle = 90;
            break;
        case GLUT_KEY_SHIFT_L:
            shiftLeftHeld = true;
            break;
        case GLUT_KEY_SHIFT_R:
            shiftRightHeld = true;
            break;
        default:
            break;
    }
}

void onSpecialKeyUp(int key, int, int) {
    switch (key) {
        case GLUT_KEY_UP:
            upHeld = false;
            break;
        case GLUT_KEY_SHIFT_L:
            shiftLeftHeld = false;
            break;
        case GLUT_KEY_SHIFT_R:
            shiftRightHeld = false;
            break;
        default:
            break;
    }
}

void onMouse(int button, int state, int, int) {
    if (button == GLUT_LEFT_BUTTON && state == GLUT_DOWN) fireWhilePlaying();
}

void onMotion(int x, int y) { aimAt(x, y); }

void onIdle() {
    advanceGame();
    glutPostRedisplay();
    giveBackFreedMemory();
}
