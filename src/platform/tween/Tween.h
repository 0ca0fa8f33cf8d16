#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/objects/Routine.h"
#include "platform/tween/Ease.h"

#include <functional>
#include <memory>
#include <vector>

class CanvasGroup;
class Drawable;
class Object;
struct TweenState;

enum class LoopType { Restart, Yoyo };

/// A running change over time, made by one of the `Tweens` functions and set up by chaining:
///
///     Tweens::Move(piece, cell, 0.25f).SetEase(Ease::Linear).OnComplete(this, [this] { Land(); });
///
/// It eases out-quad unless told otherwise and reads its start value when its delay is over. It dies with its target
/// but survives its being switched off. An empty or finished handle is harmless to use.
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> running) : state(std::move(running)) {}

    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    /// Plays `count` times in all; with `Yoyo` every second time runs backwards.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Steps with the physics, before contacts are looked for, instead of once a frame.
    Tween SetFixedStep() const;
    /// Each callback replaces the one before, and is dropped once its owner is gone. A killed tween does not complete.
    Tween OnComplete(Owner owner, std::function<void()> callback) const;
    Tween OnUpdate(Owner owner, std::function<void()> callback) const;

    void Pause() const;
    void Play() const;
    void Kill() const;
    /// Jumps to the end and completes.
    void Complete() const;
    /// Neither completed nor killed; a paused tween is active.
    bool IsActive() const;
    bool IsPlaying() const;

    /// Waits until the tween has completed or been killed.
    Wait operator co_await() const;

protected:
    std::weak_ptr<TweenState> state;
    friend class Sequence;
};

/// Tweens and callbacks played one after the other, once. The tweens put into it are stepped by it alone.
class Sequence : public Tween {
public:
    explicit Sequence(Owner target);

    Sequence Append(const Tween& tween) const;
    /// Plays beside the tween appended last.
    Sequence Join(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    /// Runs only while the sequence's target lives.
    Sequence AppendCallback(std::function<void()> callback) const;
};

namespace Tweens {

/// To a point of the world.
Tween Move(Ref<Object> target, Vec2 to, float seconds);
Tween MoveX(Ref<Object> target, float to, float seconds);
Tween MoveY(Ref<Object> target, float to, float seconds);
/// To a point of the parent's space.
Tween LocalMove(Ref<Object> target, Vec2 to, float seconds);
Tween LocalMoveX(Ref<Object> target, float to, float seconds);
Tween LocalMoveY(Ref<Object> target, float to, float seconds);
/// By an offset in the parent's space, from wherever it stands when the tween starts.
Tween LocalMoveBy(Ref<Object> target, Vec2 offset, float seconds);
/// To a point of the world in `jumps` arcs of the given height.
Tween Jump(Ref<Object> target, Vec2 to, float height, int jumps, float seconds);
/// From where it stands through the waypoints, along a Catmull-Rom curve at even speed.
Tween Path(Ref<Object> target, std::vector<Vec2> waypoints, float seconds);
Tween LocalPath(Ref<Object> target, std::vector<Vec2> waypoints, float seconds);
/// Trembles about its local position, dying down, and ends where it began. It swings to and fro along `strength`,
/// each swing turned off that line by a random angle of up to `randomness` degrees: 0 keeps it on the line, 180 lets
/// it go any way.
Tween Shake(Ref<Object> target, Vec2 strength, float seconds, int shakesPerSecond = 10, float randomness = 90);
Tween Scale(Ref<Object> target, Vec2 to, float seconds);
Tween Scale(Ref<Object> target, float to, float seconds);
/// To an angle in degrees, through all the turns between.
Tween Rotate(Ref<Object> target, float to, float seconds);
Tween AnchoredMove(Ref<Object> target, Vec2 to, float seconds);
Tween SizeDelta(Ref<Object> target, Vec2 to, float seconds);
Tween Fade(Ref<Drawable> target, float alpha, float seconds);
Tween Fade(Ref<CanvasGroup> target, float alpha, float seconds);
Tween Tint(Ref<Drawable> target, Color to, float seconds);
/// Hands each value on the way to `set`.
Tween Value(Owner target, float from, float to, float seconds, std::function<void(float)> set);

/// Kills the tweens of this very target; those of an object's components or children go on.
void KillAll(Owner target);
bool IsTweening(Owner target);

/// Called by the engine.
void StepFrame(float seconds);
void StepFixed(float seconds);

} // namespace Tweens
