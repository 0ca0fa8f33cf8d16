#pragma once

#include "platform/core/Time.h"

#include <cstdint>
#include <string>

/// The device clock as stored time stamps count it, and spans of time as text.
namespace TimeUtils {

inline constexpr LocalTime Epoch = std::chrono::local_days(std::chrono::year(2019) / 1 / 1);

int64_t CurrentSeconds();
/// In ticks of 100 nanoseconds.
int64_t CurrentTicks();
/// Minutes and seconds without padding: 125 is "2:5".
std::string ToClockString(int64_t seconds);
/// "hh:mm:ss"; whole days are dropped.
std::string ToClockString2(float seconds);

} // namespace TimeUtils
