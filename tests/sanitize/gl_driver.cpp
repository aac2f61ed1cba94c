// Linked into the drawing tests of the sanitizer build only: what it takes
// for LeakSanitizer to judge our code, not the GL stack's.
//
// Mesa unloads its driver (and LLVM with it) when the last GL context and
// display go, before the leak check at exit. What the driver's own globals
// still pointed to then looks leaked, from an unknown module, which can be
// neither told apart from a real leak nor suppressed by name. Holding the
// driver open with RTLD_NODELETE keeps its globals mapped, and the leak check
// sees them as the live roots they are.
#include <dlfcn.h>
#include <sanitizer/lsan_interface.h>

namespace {
struct KeepGlDriver {
    KeepGlDriver() { dlopen(BUBBLE_GL_DRIVER, RTLD_NOW | RTLD_NODELETE); }
} keep;
}  // namespace

// What is left is what GLUT's start-up has the GL libraries set up for the
// process, and neither glutExit nor closing the display gives all of it
// back: Mesa's GLX loads the driver and sets up the display's screens on the
// first GLX call, which Mesa 25 meets in glutInit (about 100 KiB in some 500
// blocks, in libGLX_mesa and the libgallium it moved the driver into) and
// Mesa 22 in glutCreateWindow (about 1 KiB in the driver); with Mesa 25 a
// program that only calls glutInit and glutExit leaks the same. So those
// two calls, and nothing after them, run with the leak check looking away:
// each stands in for GLUT's own, which it calls. What they allocate is not
// reported and counts as live, so what those blocks point to is not
// reported either; every allocation of the drawing and of the tests is
// checked as before, whatever library makes it. Matching the calls rather
// than the libraries' file names holds for every Mesa release, whose files
// are named after it.
namespace {
template <typename Function>
Function glut(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}
}  // namespace

extern "C" void glutInit(int* argc, char** argv) {
    static const auto init = glut<void (*)(int*, char**)>("glutInit");
    __lsan::ScopedDisabler lookAway;
    init(argc, argv);
}

extern "C" int glutCreateWindow(const char* title) {
    static const auto create = glut<int (*)(const char*)>("glutCreateWindow");
    __lsan::ScopedDisabler lookAway;
    return create(title);
}

// The leak check reads each thread's thread-local blocks as roots. To know
// where the blocks lie that glibc allocates at run time, for libraries loaded
// late such as the GL driver's, this sanitizer runtime watches __tls_get_addr
// and guesses each block's bounds: a block that starts 16 bytes into a page
// it takes for one with an old glibc's header, and it reads the bounds from
// the 16 bytes before it, on today's glibc the header of another heap block.
// Where the allocations before it put the main thread's block of a GL library
// there (one placement in 256; the same test failed or passed on one system
// every time), the leak check scans from near address 0 and dies at exit,
// after the test has passed: "Tracer caught signal 11: addr=0xa58",
// "LeakSanitizer has encountered a fatal error". Ending the driver's threads
// cannot help: the drawing tests close the window, its context and the
// display before exit, and only the main thread is left. So the runtime keeps
// out of __tls_get_addr. Leaks are checked as before; only those blocks are
// no longer read as roots, which could add reports but never hide one, and
// no code of ours keeps heap pointers in them.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
