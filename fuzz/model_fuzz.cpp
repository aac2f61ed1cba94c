// The libFuzzer target: every input is a game played from its bytes.
#include <cstdio>
#include <cstdlib>

#include "fuzz/game_ops.h"

namespace {
OpCounts counts;
std::uint64_t nextReport = 1000000;

void report() {
    std::fprintf(stderr,
                 "model operations: %llu (layouts %llu, aims %llu, fires %llu, updates %llu, "
                 "resets %llu, aid toggles %llu, probe traces %llu)\n",
                 static_cast<unsigned long long>(counts.total()),
                 static_cast<unsigned long long>(counts.layouts),
                 static_cast<unsigned long long>(counts.aims),
                 static_cast<unsigned long long>(counts.fires),
                 static_cast<unsigned long long>(counts.updates),
                 static_cast<unsigned long long>(counts.resets),
                 static_cast<unsigned long long>(counts.toggles),
                 static_cast<unsigned long long>(counts.probes));
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Prints the closing totals at a normal exit; std::abort, which a broken invariant calls,
    // skips exit handlers, so such a run ends without them.
    std::atexit(report);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    playOps(data, size, counts);
    // One input can carry the total past more than one threshold, so the loop moves on to the
    // first multiple of a million above it: at 2,300,000 with 1,000,000 due, one report prints and
    // 3,000,000 is next.
    if (counts.total() >= nextReport) {
        report();
        while (nextReport <= counts.total()) nextReport += 1000000;
    }
    return 0;
}
