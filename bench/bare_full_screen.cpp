// The bare program the first full-screen frame is measured against: a GLUT
// window of the game's start size that clears to white and draws one grey
// bar where the game's barrel lies, at the bottom centre, and goes full
// screen on `f` as the game does. `q` ends it.
#include <GL/glut.h>

#include <cstdlib>

namespace {
int width = 400;
int height = 600;

void display() {
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(0.25f, 0.25f, 0.25f);
    glRectd(width / 2.0, 0, width / 2.0 + 50, 2.5);
    glutSwapBuffers();
}

void reshape(int w, int h) {
    width = w;
    height = h;
    glViewport(0, 0, w, h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, w, 0, h, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glutPostRedisplay();
}

void key(unsigned char k, int, int) {
    if (k == 'f') glutFullScreen();
    if (k == 'q') std::exit(0);
}
}  // namespace

int main(int argc, char** argv) {
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB);
    glutInitWindowPosition(0, 0);
    glutInitWindowSize(width, height);
    glutCreateWindow("bare full screen");
    glutDisplayFunc(display);
    glutReshapeFunc(reshape);
    glutKeyboardFunc(key);
    glutMainLoop();
}
