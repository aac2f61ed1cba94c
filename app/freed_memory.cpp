// Now and then the GL driver takes tens of mebibytes of the heap for a
// moment: when it compiles code for a kind of frame it has not drawn before,
// or draws a large window full of falling bubbles. glibc keeps the pages it
// frees in the middle of its heap, so the process stayed as large as the
// largest of those moments: twice what it uses at 400 x 600, and in one
// hour's soak 29 MiB more after a moment of 66. Handing the free pages back
// once a second keeps it near what it uses (about 10 MiB of its own at
// 400 x 600 instead of 22; scripts/soak). A hand-back walks the heap's free
// blocks: a quarter of a millisecond in play, a few while the window is
// resized again and again, once a second.
#include "app/freed_memory.h"

#include <chrono>  // before the test: it brings in the C library's features
#ifdef __GLIBC__
#include <malloc.h>

void giveBackFreedMemory() {
    using Clock = std::chrono::steady_clock;
    constexpr auto every = std::chrono::seconds(1);
    static Clock::time_point next = Clock::now() + every;
    const auto now = Clock::now();
    if (now < next) return;
    malloc_trim(0);
    next = now + every;
}
#else
void giveBackFreedMemory() {}
#endif
