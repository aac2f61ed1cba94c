// The window's size: every change lays the board out afresh and starts a new
// game, and the projection follows it.
#include <GL/glut.h>

#include "app/shell.h"

namespace {
// Leaving full screen without a window manager, freeglut first gives the
// window back the size it had before full screen and drops our request for
// the start-up size. So the request is made again, once, from the reshape
// that brings that other size.
bool startWindowAsked = false;

void askForStartWindow() {
    glutPositionWindow(100, 50);
    glutReshapeWindow(400, 600);
}

void askAgainIfNotGiven(int width, int height) {
    if (!startWindowAsked) return;
    startWindowAsked = false;
    if (width != 400 || height != 600) askForStartWindow();
}
}  // namespace

void leaveFullScreen() {
    askForStartWindow();
    startWindowAsked = true;
}

void onReshape(int width, int height) {
    windowHeight = height;
    windowWidth = width;
    game.board.layout(static_cast<double>(width), static_cast<double>(height));
    game.cannon.x = 0.5 * width;
    game.cannon.y = 0.0;
    game.reset();
    setProjection();
    glutPostRedisplay();
    askAgainIfNotGiven(width, height);
}

void setProjection() {
    // Outside this function the current matrix is always the model-view.
    glLoadIdentity();
    glViewport(0, 0, windowWidth, windowHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0.0, windowWidth, 0.0, windowHeight);
    glMatrixMode(GL_MODELVIEW);
    checkGLErrors("after projection");
}
