// The window's size: every change lays the board out afresh and starts a new
// game, and the projection follows it.
#include <GL/glut.h>

#include "app/shell.h"

void onReshape(int width, int height) {
    windowHeight = height;
    windowWidth = width;
    game.board.layout(static_cast<double>(width), static_cast<double>(height));
    game.cannon.x = 0.5 * width;
    game.cannon.y = 0.0;
    game.reset();
    setProjection();
    glutPostRedisplay();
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
