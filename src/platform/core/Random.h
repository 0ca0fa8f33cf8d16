#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <string>

/// A small seeded generator that gives the same numbers on every machine.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) : state(seed) {}

    uint64_t Next();
    /// Uniform from `min` up to but without `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// Uniform from `min` to `max`, both included.
    float Range(float min, float max);
    Vec2 InsideUnitCircle();

private:
    uint64_t state;
};

/// The game's one random source. Whatever runs only when a frame is drawn uses a `RandomSource` of its own.
namespace Random {

void Seed(uint64_t seed);
int Range(int min, int max);
float Range(float min, float max);
/// Uniform from 0 to 1.
float Value();
Vec2 InsideUnitCircle();
/// A new identifier in the usual 8-4-4-4-12 form.
std::string NewGuid();

} // namespace Random
