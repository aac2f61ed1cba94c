// The GL's side of the desktop on X11: the partial present, through
// GLX_MESA_copy_sub_buffer, and the current context's identity.
#include <GL/glx.h>

#include "desktop/desktop.h"
#include "desktop/extensions.h"

namespace {
using CopySubBuffer = void (*)(Display*, GLXDrawable, int, int, int, int);
// The same for every context of the process, as glXGetProcAddress gives it.
CopySubBuffer copySubBuffer = nullptr;

void presentPart(int x, int y, int width, int height) {
    copySubBuffer(glXGetCurrentDisplay(), glXGetCurrentDrawable(), x, y, width, height);
}
}  // namespace

PartialPresent partialPresent() {
    Display* const display = glXGetCurrentDisplay();
    if (display == nullptr ||
        !listsExtension(glXQueryExtensionsString(display, DefaultScreen(display)), "GLX_MESA_copy_sub_buffer"))
        return nullptr;
    copySubBuffer = reinterpret_cast<CopySubBuffer>(
        glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA")));
    return copySubBuffer != nullptr ? presentPart : nullptr;
}

const void* currentGlContext() { return glXGetCurrentContext(); }
