#pragma once

#include <chrono>
#include <cstdint>

/// Game time, which advances once a frame.
namespace Time {

inline constexpr float FIXED_STEP = 0.02f;
inline constexpr float LONGEST_FRAME = 0.1f;

/// Seconds of game time since the last frame.
float Delta();
/// Seconds of game time since the game started.
double Now();
/// The same two, unaffected by the scale.
float UnscaledDelta();
double UnscaledNow();
int64_t Frame();

/// How fast game time runs; 1 unless changed.
float Scale();
void SetScale(float scale);

/// Called by the engine at the start of a frame.
void Advance(float seconds);

} // namespace Time

/// A reading of the device's clock: local date and time, without a zone.
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;
