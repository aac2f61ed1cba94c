// Linked into the drawing tests of the sanitizer build only: what it takes
// for LeakSanitizer to judge our code, not Mesa's.
//
// Mesa unloads its driver (and LLVM with it) when the last GL context and
// display go, before the leak check at exit. What the driver's own globals
// still pointed to then looks leaked, from an unknown module, which can be
// neither told apart from a real leak nor suppressed by name. Holding the
// driver open with RTLD_NODELETE keeps its globals mapped, and the leak check
// sees them as the live roots they are.
#include <dlfcn.h>

namespace {
struct KeepGlDriver {
    KeepGlDriver() { dlopen(BUBBLE_GL_DRIVER, RTLD_NOW | RTLD_NODELETE); }
} keep;
}  // namespace

// What is left: a few blocks (about 1 KiB, the same in every test) that
// the software driver allocates for itself and keeps only from other blocks
// of its own when the context goes; no frame of ours is on their stacks.
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so\n"; }
