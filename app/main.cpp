#include <GL/glut.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <iostream>

#include "app/banner.h"
#include "app/command_line.h"
#include "desktop/desktop.h"
#include "app/scale.h"
#include "app/shell.h"
#include "render/render.h"

int main(int argc, char** argv) {
    // Before the banner and before GLUT opens a display: --help and
    // --version answer on a machine with no display at all, and an unknown
    // option opens no window.
    CommandLine commandLine = readCommandLine(argc, argv);
    if (commandLine.command != Command::Play) return answer(commandLine, std::cout, std::cerr);
    // The display is asked for the screen's size and the desktop's scale
    // before the banner too, so that a scale that does not fit opens no
    // window. Where it cannot be opened, glutInit says so after the banner,
    // as it always has. This one connection before GLUT's stays open until
    // glutInit has opened its own (see readDesktop).
    const ScaleChoice scale = chooseScale(commandLine.scale, readDesktop(commandLine.display, ScreenArea{START_X, START_Y, START_WIDTH, START_HEIGHT}));
    if (!scale.refusal.empty()) {
        releaseDesktop();
        commandLine.command = Command::Refuse;
        commandLine.refusal = scale.refusal;
        return answer(commandLine, std::cout, std::cerr);
    }
    pixelsPerUnit = scale.scale;
    colourMarks = commandLine.colourMarks;
#ifdef __GLIBC__
    // Each change of the window's size has the GL driver free its buffers
    // and allocate them again at the new size, partly from its rendering
    // threads. With glibc's defaults a freed large block raises the size
    // from which blocks are mapped, so the next ones come from a heap that
    // keeps their pages, and each thread's heap keeps its own: a soak of
    // resizes grew the process by tens of megabytes that it never gave
    // back. Large blocks always mapped, and one heap for all threads, keep
    // its memory flat (measured by scripts/soak). Set before the first
    // window starts the driver's threads.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_ARENA_MAX, 1);
#endif
    std::cout << BANNER << std::endl;
    // GLUT sees only its own options; ours are taken.
    int glutArgc = static_cast<int>(commandLine.glutArguments.size()) - 1;
    mendVanishedWindowManager();
    glutInit(&glutArgc, commandLine.glutArguments.data());
    releaseDesktop();
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB);
    glutInitWindowPosition(START_X, START_Y);
    glutInitWindowSize(startWidthAt(pixelsPerUnit), startHeightAt(pixelsPerUnit));
    glutCreateWindow(WINDOW_TITLE);
    identifyWindow();
    useCorePointerEvents();
    repeatsAsPresses = askForRepeatsAsPresses();
    game.reset();
    glutDisplayFunc(onDisplay);
    glutKeyboardFunc(onKeyboard);
    glutSpecialFunc(onSpecialKey);
    glutSpecialUpFunc(onSpecialKeyUp);
    glutMouseFunc(onMouse);
    glutMotionFunc(onMotion);
    glutPassiveMotionFunc(onMotion);
    glutIdleFunc(onIdle);
    glutReshapeFunc(onReshape);
    glutWindowStatusFunc(onWindowStatus);
    checkGLErrors("after initialization");
    glutMainLoop();
    return 0;
}
