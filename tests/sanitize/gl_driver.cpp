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
