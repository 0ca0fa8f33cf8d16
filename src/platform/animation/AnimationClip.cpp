/*
 * Works out a curve's value at a time and lays it on a pose. Apply gets the value from ValueAt and
 * combines it with what the pose already holds. Both rely on keys in rising order and a value for
 * each, which the linker in AnimationFile.cpp checks.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>

float AnimationCurve::ValueAt(float time) const {
    // `next` is the first key later than `time`. Where two keys share a time the later one counts,
    // and the divisor below stays above 0. Between keys at 1 and 3, time 2 gives a share of 0.5.
    const auto next = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    if (next == 0) return values.front();
    if (next == times.size()) return values.back();
    const float share = (time - times[next - 1]) / (times[next] - times[next - 1]);
    return Lerp(values[next - 1], values[next], Eased(ease, share));
}

void AnimationCurve::Apply(float time, Pose& pose) const {
    const float value = ValueAt(time);
    switch (property) {
    // Offsets and turns add up and scales multiply, so several curves can act on one pose. Alpha
    // replaces what was there, and is clamped because some eases overshoot.
    case Property::X: pose.offset.x += value; break;
    case Property::Y: pose.offset.y += value; break;
    case Property::Rotation: pose.rotation += value; break;
    case Property::Scale: pose.scale *= value; break;
    case Property::ScaleX: pose.scale.x *= value; break;
    case Property::ScaleY: pose.scale.y *= value; break;
    case Property::Alpha: pose.alpha = std::clamp(value, 0.f, 1.f); break;
    }
}
