/*
 * Derives whole numbers, fractions, points and identifiers from one 64-bit stream. Every draw
 * advances the state, so adding or removing a call shifts all later results, and the same seed
 * repeats identifiers too.
 */
#include "platform/core/Random.h"

#include "platform/core/PerGame.h"

#include <fmt/format.h>

// SplitMix64.
uint64_t RandomSource::Next() {
    state += 0x9e3779b97f4a7c15ULL;
    uint64_t mixed = state;
    mixed = (mixed ^ (mixed >> 30U)) * 0xbf58476d1ce4e5b9ULL;
    mixed = (mixed ^ (mixed >> 27U)) * 0x94d049bb133111ebULL;
    return mixed ^ (mixed >> 31U);
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, because a span such as -2000000000 to 2000000000 overflows an `int`.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float RandomSource::Range(float min, float max) {
    // A float holds every whole number of 24 bits exactly, so both ends can be reached.
    constexpr uint32_t STEPS = (1U << 24U) - 1;
    return Lerp(min, max, static_cast<float>(Next() & STEPS) / STEPS);
}

Vec2 RandomSource::InsideUnitCircle() {
    // Draws from the square until a point falls in the circle, about 79% of the time, so the
    // number of draws varies.
    while (true) {
        const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

namespace Random {
namespace {
PerGame<RandomSource> source;
}

void Seed(uint64_t seed) { source = RandomSource(seed); }
int Range(int min, int max) { return source->Range(min, max); }
float Range(float min, float max) { return source->Range(min, max); }
float Value() { return source->Range(0.f, 1.f); }
Vec2 InsideUnitCircle() { return source->InsideUnitCircle(); }

std::string NewGuid() {
    const uint64_t high = source->Next();
    const uint64_t low = source->Next();
    // The fixed 4 and the `0x8000` bit mark version and variant; `low >> 50` leaves 14 bits, so
    // the fourth group starts with 8, 9, a or b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32U, (high >> 16U) & 0xffffU, high & 0xfffU,
                       0x8000U | (low >> 50U), low & 0xffffffffffffULL);
}

} // namespace Random
