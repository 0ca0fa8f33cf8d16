/*
 * Formats a local time as fixed-width date and time, without a zone, by splitting it at midnight.
 */
#pragma once

#include "platform/core/Time.h"

#include <fmt/format.h>

#include <string>

namespace Local {

/// "2030-01-31T12:00:00".
inline std::string TimeText(LocalTime moment) {
    // Rounds down for times before 1970 as well, so the time of day below is never negative.
    const auto midnight = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::year_month_day date(midnight);
    const std::chrono::hh_mm_ss time(moment - midnight);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

} // namespace Local
