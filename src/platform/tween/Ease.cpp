/*
 * Turns a share of time into a share of a movement, by a formula from a table or by cubic pieces
 * between authored keys. Both ways work from their arguments alone and keep nothing between calls.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr float PI = std::numbers::pi_v<float>;

float OutBounce(float t) {
    constexpr float STEEPNESS = 7.5625f;
    constexpr float SPAN = 2.75f;
    // A parabola with its lowest point `floor` at `middle / SPAN`. Neighbours meet at 1: at t = 2
    // / 2.75 the second gives 0.25 + 0.75 and the third 0.0625 + 0.9375.
    const auto arc = [t](float middle, float floor) {
        return STEEPNESS * (t - middle / SPAN) * (t - middle / SPAN) + floor;
    };
    if (t < 1 / SPAN) return arc(0, 0);
    if (t < 2 / SPAN) return arc(1.5f, 0.75f);
    if (t < 2.5f / SPAN) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

/// The "in" form of each family, in the order of `Ease`; the other two forms are made by mirroring it.
constexpr std::array<float (*)(float), 10> FAMILIES{
    [](float t) { return 1 - std::cos(t * PI / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * PI / 0.3f); },
    [](float t) { return 1 - OutBounce(1 - t); },
};

} // namespace

float Eased(Ease ease, float t) {
    // The ends are answered here because not every formula hits them: the exponential one gives
    // 1/1024 at 0.
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return std::clamp(t, 0.f, 1.f);
    // OutCubic is 8 in the enum, so index 7: family 7 / 3 = 2 and form 7 % 3 = 1.
    const int index = static_cast<int>(ease) - 1;
    const auto easeIn = FAMILIES.at(index / 3);
    switch (index % 3) {
    case 0: return easeIn(t);
    case 1: return 1 - easeIn(1 - t);
    default: return t < 0.5f ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
    }
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return time;
    // Strictly later than `time`, so `span` stays above zero even where two keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // Slopes are value per unit of time, hence `span`. Their term is zero at both keys, so the
    // curve meets each value.
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.slope * rest - next->slope * t);
}
