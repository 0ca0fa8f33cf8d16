#pragma once

#include "platform/tween/Tween.h"

#include <optional>

/// The clock and callbacks behind a `Tween` handle.
struct TweenState {
    /// Shows the change at an eased share of its way.
    using Show = std::function<void(float progress)>;

    /// Starts a tween. `begin` runs when the delay is over: it reads the start value and says how to show the change.
    static std::shared_ptr<TweenState> Launch(Owner target, float seconds, std::function<Show()> begin);

    /// Moves the clock to `time` seconds from the launch, delay included.
    void SeekTo(double time);
    /// With the delay and all loops.
    double TotalTime() const;
    bool IsAlive() const { return !ended && target; }

    Owner target;
    std::function<Show()> begin;
    Show show;
    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    /// The tweens of a sequence, each with its start time.
    std::vector<std::pair<double, std::shared_ptr<TweenState>>> parts;
    double lastAppendTime = 0;

    double elapsed = 0;
    bool fixedStep = false;
    bool inSequence = false;
    bool paused = false;
    bool ended = false;

private:
    float ProgressAt(double time, bool finished) const;
};
