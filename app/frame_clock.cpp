/*
 * Turns wall-clock time into wrapping 32-bit millisecond stamps, and two stamps into a capped step
 * in seconds.
 */
#include "app/frame_clock.h"

#include <chrono>

std::int32_t clockStamp(std::int64_t seconds, int milliseconds) {
    return static_cast<std::int32_t>((seconds & 0xFFFFF) * 1000 + milliseconds);
}

std::int32_t stampNow() {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // Floor division, so a clock before the epoch still gives 0 to 999 ms.
    std::int64_t seconds = ms / 1000;
    std::int64_t rest = ms % 1000;
    // One millisecond before the epoch, 0 and -1 become second -1 and 999.
    if (rest < 0) {
        rest += 1000;
        seconds -= 1;
    }
    return clockStamp(seconds, static_cast<int>(rest));
}

double frameStep(std::int32_t lastStamp, std::int32_t stamp) {
    std::int32_t difference = stamp - lastStamp;
    // From 1048575990 to 5 the difference is -1048575985; adding the wrap gives 15 ms.
    if (difference < 0) difference += STAMP_WRAP_MS;
    double dt = difference / 1000.0;
    if (dt > MAX_FRAME_STEP) dt = MAX_FRAME_STEP;
    return dt;
}
