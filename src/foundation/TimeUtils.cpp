/*
 * Turns the device clock into counts since `Epoch`, and spans of seconds into text.
 */
#include "foundation/TimeUtils.h"

#include "platform/Engine.h"

#include <fmt/format.h>

#include <cmath>

namespace TimeUtils {

int64_t CurrentSeconds() { return std::chrono::duration_cast<std::chrono::seconds>(App::Now() - Epoch).count(); }

int64_t CurrentTicks() { return std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>(App::Now() - Epoch).count(); }

std::string ToClockString(int64_t seconds) { return fmt::format("{}:{}", seconds / 60, seconds % 60); }

std::string ToClockString2(float seconds) {
    // Rounds to milliseconds before cutting to whole seconds, so that a float just short of a
    // second does not lose it: 59.9996 becomes 60000 and shows "00:01:00", while 59.9 stays
    // "00:00:59".
    const int64_t whole = std::llround(double{seconds} * 1000) / 1000;
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600 % 24, whole / 60 % 60, whole % 60);
}

} // namespace TimeUtils
