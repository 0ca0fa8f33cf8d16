/*
 * Builds each kind of tween from a way to read a start value and a way to write the current one.
 * Most go through `FromStart`, which puts off the reading until the delay is over and then feeds
 * every step's progress to a show function. Paths and shakes prepare their shape beforehand and
 * merely look it up while running.
 */
#include "platform/core/Random.h"
#include "platform/draw/Drawable.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenState.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace Tweens {
namespace {

using Show = TweenState::Show;

/// Reads a value of the target when the tween begins, and hands it to `show` with each step's progress.
template <class T, class Read, class ShowFrom> Tween FromStart(Ref<T> target, float seconds, Read read, ShowFrom show) {
    // Two closures in turn: the outer one runs once and reads the start, the inner one keeps that
    // value and runs at each step. `std::invoke` lets `read` be a member function, a data member
    // or a lambda. The target is dereferenced without a check because `SeekTo` first asks whether
    // it is alive.
    return Tween(TweenState::Launch(&*target, seconds, [=]() -> Show {
        return [=, start = std::invoke(read, *target)](float progress) { show(*target, start, progress); };
    }));
}

template <class T, class Value, class Read, class Write>
Tween To(Ref<T> target, Value to, float seconds, Read read, Write write) {
    return FromStart(target, seconds, read, [=](T& changed, Value from, float progress) {
        std::invoke(write, changed, Lerp(from, to, progress));
    });
}

/// Changes one coordinate and leaves the other to whoever else moves it.
template <class Read, class Write>
Tween AlongAxis(Ref<Object> target, int axis, float to, float seconds, Read read, Write write) {
    return FromStart(target, seconds, read, [=](Object& object, Vec2 from, float progress) {
        // Read afresh at each step, so a `MoveX` and a `MoveY` can run on one object together.
        // Writing back the whole start position would undo the other's work.
        Vec2 position = std::invoke(read, object);
        position[axis] = Lerp(from[axis], to, progress);
        std::invoke(write, object, position);
    });
}

/// A Catmull-Rom curve through points, walked by distance.
class SmoothPath {
public:
    explicit SmoothPath(std::vector<Vec2> through) : points(std::move(through)) {
        // A point equal to the one before it would make a segment without length and bend the
        // curve around it.
        points.erase(std::unique(points.begin(), points.end()), points.end());
        for (int sample = 1; sample <= (std::ssize(points) - 1) * SAMPLES_PER_SEGMENT; ++sample) {
            const auto place = static_cast<float>(sample);
            // `distances[i]` is the length of the chain of straight pieces up to sample i. Three
            // points make two segments, 20 samples and 21 distances, the first being 0.
            distances.push_back(distances.back() + glm::distance(AtSample(place - 1), AtSample(place)));
        }
    }

    Vec2 At(float share) const {
        // Eases such as `InBack` dip below 0, and a negative distance would leave no entry before
        // `next`.
        const float distance = std::max(share, 0.f) * distances.back();
        const auto next = std::ranges::upper_bound(distances, distance);
        // Reached at the end, on overshoot, and when a single point is left, which `AtSample`
        // could not handle as it needs two.
        if (next == distances.end()) return points.back();
        // With distances 0, 1 and 3, share 0.5 is distance 1.5. The next entry is 3, `within` is
        // 0.5 / 2 = 0.25, and the place is sample 1.25.
        const float within = (distance - *(next - 1)) / (*next - *(next - 1));
        return AtSample(static_cast<float>(next - 1 - distances.begin()) + within);
    }

private:
    static constexpr int SAMPLES_PER_SEGMENT = 10;

    Vec2 AtSample(float sample) const {
        const int last = static_cast<int>(points.size()) - 1;
        // Sample 13 lies in segment 1 at t = 0.3. The very last sample would open a segment past
        // the end, so it counts as t = 1 of the last one.
        const int segment = std::min(static_cast<int>(sample) / SAMPLES_PER_SEGMENT, last - 1);
        const float t = sample / SAMPLES_PER_SEGMENT - static_cast<float>(segment);
        const Vec2 b = points[segment];
        const Vec2 c = points[segment + 1];
        // The first and last points lack an outer neighbour, so one is made by mirroring the inner
        // one. The curve then sets off straight towards the next point.
        const Vec2 a = segment > 0 ? points[segment - 1] : 2.f * b - c;
        const Vec2 d = segment + 1 < last ? points[segment + 2] : 2.f * c - b;
        // Gives `b` at t = 0 and `c` at t = 1, so the pieces join at the waypoints.
        return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
    }

    std::vector<Vec2> points;
    std::vector<float> distances{0};
};

template <class Read, class Write>
Tween Through(Ref<Object> target, std::vector<Vec2> waypoints, float seconds, Read read, Write write) {
    // Serves as the `read` of `FromStart`: the start value is the whole path, built once when the
    // delay is over, with the object's place at that time as its first point.
    const auto makePath = [read, waypoints = std::move(waypoints)](const Object& object) {
        std::vector<Vec2> points = waypoints;
        points.insert(points.begin(), std::invoke(read, object));
        return SmoothPath(std::move(points));
    };
    return FromStart(target, seconds, makePath, [write](Object& object, const SmoothPath& path, float progress) {
        std::invoke(write, object, path.At(progress));
    });
}

} // namespace

Tween Move(Ref<Object> target, Vec2 to, float seconds) {
    return To(target, to, seconds, &Object::Position, &Object::SetPosition);
}

Tween MoveX(Ref<Object> target, float to, float seconds) {
    return AlongAxis(target, 0, to, seconds, &Object::Position, &Object::SetPosition);
}

Tween MoveY(Ref<Object> target, float to, float seconds) {
    return AlongAxis(target, 1, to, seconds, &Object::Position, &Object::SetPosition);
}

Tween LocalMove(Ref<Object> target, Vec2 to, float seconds) {
    return To(target, to, seconds, &Object::LocalPosition, &Object::SetLocalPosition);
}

Tween LocalMoveX(Ref<Object> target, float to, float seconds) {
    return AlongAxis(target, 0, to, seconds, &Object::LocalPosition, &Object::SetLocalPosition);
}

Tween LocalMoveY(Ref<Object> target, float to, float seconds) {
    return AlongAxis(target, 1, to, seconds, &Object::LocalPosition, &Object::SetLocalPosition);
}

Tween LocalMoveBy(Ref<Object> target, Vec2 offset, float seconds) {
    return FromStart(target, seconds, &Object::LocalPosition, [offset](Object& object, Vec2 from, float progress) {
        // Counted from the start rather than added step by step, so rounding does not pile up.
        object.SetLocalPosition(from + offset * progress);
    });
}

Tween Jump(Ref<Object> target, Vec2 to, float height, int jumps, float seconds) {
    const auto show = [=](Object& object, Vec2 from, float progress) {
        // With two jumps, progress 0.25 gives arc 0.5 and the full height, since 4 * 0.5 * 0.5 is
        // 1. At 0.5 and at 1 the arc is 0 and the object is down.
        const float arc = glm::fract(progress * static_cast<float>(jumps));
        object.SetPosition(Lerp(from, to, progress) + Vec2(0, 4 * height * arc * (1 - arc)));
    };
    // Linear, so that each jump takes equal time; another ease can still be chained.
    return FromStart(target, seconds, &Object::Position, show).SetEase(Ease::Linear);
}

Tween Path(Ref<Object> target, std::vector<Vec2> waypoints, float seconds) {
    return Through(target, std::move(waypoints), seconds, &Object::Position, &Object::SetPosition);
}

Tween LocalPath(Ref<Object> target, std::vector<Vec2> waypoints, float seconds) {
    return Through(target, std::move(waypoints), seconds, &Object::LocalPosition, &Object::SetLocalPosition);
}

Tween Shake(Ref<Object> target, Vec2 strength, float seconds, int shakesPerSecond, float randomness) {
    // At least two, so that even a very short shake has one offset away from home.
    const int shakes = std::max(2, static_cast<int>(seconds * static_cast<float>(shakesPerSecond)));
    // The first entry and the last two stay zero. At progress 1 the index is `shakes` and the
    // entry after it is read as well, hence two more. Half a second at 10 per second makes 5
    // shakes and 7 entries, with 1 to 4 filled at strengths 1, 0.8, 0.6 and 0.4.
    std::vector<Vec2> offsets(shakes + 2);
    for (int i = 1; i < shakes; ++i) {
        const float fading = 1 - static_cast<float>(i - 1) / static_cast<float>(shakes);
        const float side = i % 2 == 1 ? 1.f : -1.f;
        const Affine turn = Affine::From({0, 0}, Random::Range(-randomness, randomness), {1, 1});
        offsets[i] = turn * strength * side * fading;
    }
    const auto show = [offsets, shakes](Object& object, Vec2 home, float progress) {
        // Clamped because a chained ease may overshoot, which would index outside `offsets`.
        const float place = std::clamp(progress, 0.f, 1.f) * static_cast<float>(shakes);
        const auto index = static_cast<size_t>(place);
        object.SetLocalPosition(home + Lerp(offsets[index], offsets[index + 1], glm::fract(place)));
    };
    return FromStart(target, seconds, &Object::LocalPosition, show).SetEase(Ease::Linear);
}

Tween Scale(Ref<Object> target, Vec2 to, float seconds) {
    return To(target, to, seconds, &Object::Scale, [](Object& object, Vec2 scale) { object.SetScale(scale); });
}

Tween Scale(Ref<Object> target, float to, float seconds) { return Scale(target, Vec2(to), seconds); }

Tween Rotate(Ref<Object> target, float to, float seconds) {
    // Plain interpolation of the angle: from 350 to 10 it turns back by 340 degrees, not on by 20.
    return To(target, to, seconds, &Object::Rotation, &Object::SetRotation);
}

Tween AnchoredMove(Ref<Object> target, Vec2 to, float seconds) {
    return To(target, to, seconds, &Object::AnchoredPosition, &Object::SetAnchoredPosition);
}

Tween SizeDelta(Ref<Object> target, Vec2 to, float seconds) {
    return To(target, to, seconds, &Object::SizeDelta, &Object::SetSizeDelta);
}

Tween Fade(Ref<Drawable> target, float alpha, float seconds) {
    return To(
        target, alpha, seconds, [](const Drawable& drawable) { return drawable.color.a; }, &Drawable::SetAlpha);
}

Tween Fade(Ref<CanvasGroup> target, float alpha, float seconds) {
    // A data member can be read through `std::invoke` but not assigned by it, so writing takes a
    // lambda.
    return To(target, alpha, seconds, &CanvasGroup::alpha,
              [](CanvasGroup& group, float value) { group.alpha = value; });
}

Tween Tint(Ref<Drawable> target, Color to, float seconds) {
    // Writes the whole colour, alpha included, over whatever was set since the last step.
    return To(target, to, seconds, &Drawable::color, [](Drawable& drawable, Color value) { drawable.color = value; });
}

Tween Value(Owner target, float from, float to, float seconds, std::function<void(float)> set) {
    // Nothing is read from the target; it only bounds the tween's life.
    return Tween(TweenState::Launch(target, seconds, [from, to, set = std::move(set)]() -> Show {
        return [=](float progress) { set(Lerp(from, to, progress)); };
    }));
}

} // namespace Tweens
