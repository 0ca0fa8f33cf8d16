#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

/// A sum that stops at the ends of `int`, for counters read from a file, which may hold any number.
constexpr int SaturatingSum(int counter, int amount) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{counter} + amount, INT_MIN, INT_MAX));
}
