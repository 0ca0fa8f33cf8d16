/*
 * Lets a length of 0 or one within the limits through, and brings any other inside them with a
 * notice.
 */
#include "platform/core/Durations.h"

#include "platform/core/Log.h"

#include <fmt/format.h>

#include <algorithm>

float Durations::FromFile(float seconds, std::string_view where, float cut) {
    if (seconds == 0 || (seconds >= SHORTEST && seconds <= LONGEST)) return seconds;
    // Not-a-number fails every comparison and so ends as `SHORTEST`, as -2 does; 90 with a `cut`
    // of 5 gives 5.
    const float within = seconds > LONGEST ? std::clamp(cut, SHORTEST, LONGEST) : SHORTEST;
    Log::Notice(fmt::format("{}: a length of {} s is outside {} s to {} s; it is taken as {} s", where, seconds,
                            SHORTEST, LONGEST, within));
    return within;
}
