// OpenGL's errors in a browser, reported as on the desktop, in GLU's words,
// which the browser has no library for. They are looked for after the
// start and after each change of the canvas's size, not after every frame:
// a browser answers glGetError only once its GPU process has caught up with
// everything asked of it, a wait each frame.
#include <GLES2/gl2.h>

#include <iostream>

#include "app/shell.h"

namespace {
const char* describe(GLenum code) {
    switch (code) {
        case GL_INVALID_ENUM:
            return "invalid enumerant";
        case GL_INVALID_VALUE:
            return "invalid value";
        case GL_INVALID_OPERATION:
            return "invalid operation";
        case GL_OUT_OF_MEMORY:
            return "out of memory";
        case GL_INVALID_FRAMEBUFFER_OPERATION:
            return "invalid framebuffer operation";
        default:
            return "unknown error";
    }
}
}  // namespace

void checkGLErrors(const char* label) {
    for (GLenum code = glGetError(); code != GL_NO_ERROR; code = glGetError()) {
        std::cerr << "OpenGL Error at " << label << ": " << describe(code) << std::endl;
    }
    std::cerr.flush();
}
