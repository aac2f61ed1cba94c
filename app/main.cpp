#include <GL/glut.h>

#include <iostream>

#include "app/shell.h"
#include "render/render.h"

namespace {
const char* const BANNER =
    "\n"
    "-----------------------------------------------------------------------\n"
    "Quorrin Programming Project 1 - Yet another bubble shooter\n"
    "Inputs:\n"
    "\n"
    "\tf: Enable/disable full screen mode\n"
    "\tt: Enable/disable targeting aid\n"
    "\tr: Reset the board\n"
    "\tq: Quit (or ESC)\n"
    "Resizing the window resizes and regenerates the board.\n"
    "-----------------------------------------------------------------------";
}  // namespace

int main(int argc, char** argv) {
    std::cout << BANNER << std::endl;
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB);
    glutInitWindowPosition(100, 50);
    glutInitWindowSize(400, 600);
    glutCreateWindow("Quorrin - Project 1");
    game.reset();
    glutDisplayFunc(onDisplay);
    glutKeyboardFunc(onKeyboard);
    glutMouseFunc(onMouse);
    glutMotionFunc(onMotion);
    glutPassiveMotionFunc(onMotion);
    glutIdleFunc(onIdle);
    glutReshapeFunc(onReshape);
    checkGLErrors("after initialization");
    glutMainLoop();
    return 0;
}
