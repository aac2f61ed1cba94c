/*
 * Calls glGetError until it reports none, since each call returns and clears only one error.
 */
#include <GL/glu.h>

#include <iostream>

#include "app/shell.h"

void checkGLErrors(const char* label) {
    for (GLenum code = glGetError(); code != GL_NO_ERROR; code = glGetError()) {
        std::cerr << "OpenGL Error at " << label << ": "
                  << reinterpret_cast<const char*>(gluErrorString(code)) << std::endl;
    }
    std::cerr.flush();
}
