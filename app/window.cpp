// The window's size: every change lays the board out afresh and starts a new
// game, and the projection follows it; full screen and back.
#include <GL/glut.h>

#include "desktop/desktop.h"
#include "app/scale.h"
#include "app/shell.h"

namespace {
// Leaving full screen without a window manager, freeglut first gives the
// window back the size it had before full screen and drops our request for
// the start-up size. So the request is made again, once, from the reshape
// that brings that other size.
bool startWindowAsked = false;

void askForStartWindow() {
    glutPositionWindow(START_X, START_Y);
    glutReshapeWindow(startWidthAt(pixelsPerUnit), startHeightAt(pixelsPerUnit));
}

void askAgainIfNotGiven(int width, int height) {
    if (!startWindowAsked) return;
    startWindowAsked = false;
    if (width != startWidthAt(pixelsPerUnit) || height != startHeightAt(pixelsPerUnit)) askForStartWindow();
}
}  // namespace

void enterFullScreen() {
    glutFullScreen();
    // With no window manager to do it, freeglut resizes the window to the
    // screen itself, and moves it by minus its offset in its parent, as if
    // that were a window manager's frame. With no frame the parent is the
    // root, so the window went to minus its own position, (-100, -50) from
    // the start-up place: its right and bottom edges off the screen, and the
    // cannon with them. Asked for now, while freeglut still counts the window
    // as not full screen, the move to the screen's corner comes right after
    // freeglut's own, in the same pass over the window's pending changes.
    // The size, the screen's, is the one freeglut gives it: asked for as
    // well, in the same pass, so that where freeglut would go to full screen
    // in two steps (on Windows: the frame away, then the size) it takes one,
    // and one size reaches the game. Where a window manager does full
    // screen, it places the window, and a request of ours could only get in
    // its way.
    if (!windowManagerDoesFullScreen()) {
        glutPositionWindow(0, 0);
        glutReshapeWindow(glutGet(GLUT_SCREEN_WIDTH), glutGet(GLUT_SCREEN_HEIGHT));
    }
}

void leaveFullScreen() {
    askForStartWindow();
    startWindowAsked = true;
}

void onReshape(int width, int height) {
    // A window that shows no pixel at all is a minimised one (Windows gives
    // a window started minimised, -iconic, its drawing area of 0 x 0 as the
    // first size): no size to lay a board out for, and no cause to end the
    // game as too small. The board stays as it is; the size the window is
    // restored to comes as any other. A real window, however small, has at
    // least one of its sides.
    if (width == 0 && height == 0) return;
    windowHeight = height;
    windowWidth = width;
    // The board is laid out for the window's size in scene units; at scale 1
    // they are its pixels.
    game.fitWindow(static_cast<double>(width) / pixelsPerUnit, static_cast<double>(height) / pixelsPerUnit);
    setProjection();
    glutPostRedisplay();
    askAgainIfNotGiven(width, height);
}

void setProjection() { setProjection(windowWidth, windowHeight, pixelsPerUnit); }

void setProjection(int width, int height, double pixelsPerUnit) {
    // Outside this function the current matrix is always the model-view.
    glLoadIdentity();
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // A unit is pixelsPerUnit pixels across and up; the viewport is the
    // window's pixels.
    gluOrtho2D(0.0, static_cast<double>(width) / pixelsPerUnit, 0.0,
               static_cast<double>(height) / pixelsPerUnit);
    glMatrixMode(GL_MODELVIEW);
    checkGLErrors("after projection");
}
