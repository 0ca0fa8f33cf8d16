/*
 * Owns the running tweens and moves their clocks. A step hands each free tween its new time;
 * `SeekTo` turns that into progress, shows it, moves the parts of a sequence and then runs the
 * callbacks. Handles hold only weak pointers, so a finished tween can leave the list while handles
 * to it remain. Killing merely marks a tween, and the next step removes it.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Errors.h"
#include "platform/core/PerGame.h"
#include "platform/tween/TweenState.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Frame times are floats, so a tween of exactly n frames would otherwise sometimes take one more.
constexpr double TIME_TOLERANCE = 1e-6;

PerGame<std::vector<std::shared_ptr<TweenState>>> allTweens;

void Step(float seconds, bool fixedStep) {
    auto& tweens = *allTweens;
    // Callbacks may launch tweens while this runs. The fixed count leaves those for the next step,
    // and indexing survives the vector's growth.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        if (tween.fixedStep == fixedStep && !tween.paused && !tween.inSequence) tween.SeekTo(tween.elapsed + seconds);
    }
    // Removal waits until the loop is over so that the indices hold. A tween put into a sequence
    // leaves too, since the sequence's `parts` now keep it alive.
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsAlive() || tween->inSequence; });
}

template <class Change> Tween Changed(const std::weak_ptr<TweenState>& state, Change change) {
    if (const auto tween = state.lock()) change(*tween);
    return Tween(state);
}

// Reads the part's total time at this moment, so its delay and loops must be set before it is
// added. A part with delay 0.5 and two loops of 1 second, put in at 1, stretches the sequence to
// 3.5. An endless part makes the sequence endless.
void Insert(TweenState& sequence, double startTime, const std::shared_ptr<TweenState>& part) {
    part->inSequence = true;
    sequence.parts.emplace_back(startTime, part);
    sequence.duration = std::max(sequence.duration, static_cast<float>(startTime + part->TotalTime()));
}

} // namespace

// Nothing is shown yet: `begin` waits for the first `SeekTo` past the delay, which leaves time to
// chain settings. Negative times and NaN become 0.
std::shared_ptr<TweenState> TweenState::Launch(Owner target, float seconds, std::function<Show()> begin) {
    const auto& tween = allTweens->emplace_back(std::make_shared<TweenState>());
    tween->target = target;
    tween->duration = seconds > 0 ? seconds : 0;
    tween->begin = std::move(begin);
    return tween;
}

// The delay counts once, not per loop: 0.5 of delay and three loops of 1 second make 3.5.
double TweenState::TotalTime() const {
    return loops == Tween::FOREVER ? std::numeric_limits<double>::infinity() : delay + double{duration} * loops;
}

float TweenState::ProgressAt(double time, bool finished) const {
    // With delay 1 and duration 2, time 4.5 gives 1.75 loops played: loop 1 at share 0.75, or 0.25
    // when a yoyo runs it backwards. A finished tween takes the exact loop count and stays in its
    // last loop at share 1; rounding down would put it at the start of another. So a yoyo of two
    // loops ends where it began.
    const double played = finished || duration == 0 ? std::max(loops, 1) : std::max(time - delay, 0.0) / duration;
    const double loop = finished ? played - 1 : std::floor(played);
    const bool backwards = loopType == LoopType::Yoyo && std::fmod(loop, 2) == 1;
    const auto share = static_cast<float>(backwards ? 1 - (played - loop) : played - loop);
    return curve ? curve->Evaluate(share) : Eased(ease, share);
}

void TweenState::SeekTo(double time) {
    elapsed = time;
    if (!IsAlive() || time + TIME_TOLERANCE < delay) return;
    const bool finished = time + TIME_TOLERANCE >= TotalTime();
    try {
        // Emptied as it is called, so the start value is read once, however many loops follow.
        if (begin) show = std::exchange(begin, nullptr)();
        if (show) show(ProgressAt(time, finished));
        // Walks a copy, because a callback of a part may add to this sequence.
        for (const auto& [startTime, part] : decltype(parts)(parts)) {
            // A part may kill the sequence, so `ended` is asked before each one. At the finish
            // every part goes to its own full time and none stops short through rounding.
            if (!ended) part->SeekTo(finished ? part->TotalTime() : time - delay - startTime);
        }
        if (onUpdate && !ended) onUpdate();
        // Marked as ended before the callback runs, so the tween is already inactive inside it and
        // cannot complete twice. A kill from `onUpdate` prevents completion.
        if (finished && !std::exchange(ended, true) && onComplete) onComplete();
    } catch (const std::exception& error) {
        // An exception ends this tween alone; the step goes on with the others.
        ended = true;
        Errors::Report(error.what());
    }
}

Tween Tween::SetEase(Ease ease) const {
    return Changed(state, [&](TweenState& tween) {
        tween.ease = ease;
        // A curve takes precedence over `ease`, so one set earlier has to go.
        tween.curve.reset();
    });
}

Tween Tween::SetEase(Curve curve) const {
    return Changed(state, [&](TweenState& tween) { tween.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    return Changed(state, [&](TweenState& tween) { tween.delay = seconds > 0 ? seconds : 0; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return Changed(state, [&](TweenState& tween) {
        // A negative count means endless, and 0 still plays once.
        tween.loops = count < 0 ? FOREVER : std::max(count, 1);
        tween.loopType = type;
    });
}

Tween Tween::SetFixedStep() const {
    return Changed(state, [](TweenState& tween) { tween.fixedStep = true; });
}

Tween Tween::OnComplete(Owner owner, std::function<void()> callback) const {
    if (!callback) return *this;
    return Changed(state, [&](TweenState& tween) { tween.onComplete = WhileAlive(owner, std::move(callback)); });
}

Tween Tween::OnUpdate(Owner owner, std::function<void()> callback) const {
    return Changed(state, [&](TweenState& tween) { tween.onUpdate = WhileAlive(owner, std::move(callback)); });
}

void Tween::Pause() const {
    Changed(state, [](TweenState& tween) { tween.paused = true; });
}

void Tween::Play() const {
    Changed(state, [](TweenState& tween) { tween.paused = false; });
}

void Tween::Kill() const {
    Changed(state, [](TweenState& tween) { tween.ended = true; });
}

void Tween::Complete() const {
    Changed(state, [](TweenState& tween) {
        // An endless tween has no end to jump to, so it is cut to one loop first. The pause flag
        // is not asked, so a paused tween completes too.
        if (tween.loops == FOREVER) tween.loops = 1;
        tween.SeekTo(tween.TotalTime());
    });
}

bool Tween::IsActive() const {
    const auto tween = state.lock();
    return tween && tween->IsAlive();
}

bool Tween::IsPlaying() const { return IsActive() && !state.lock()->paused; }

Wait Tween::operator co_await() const {
    return Until([tween = *this] { return !tween.IsActive(); });
}

// A tween of no length that shows nothing itself; it grows as parts are added.
Sequence::Sequence(Owner target) : Tween(TweenState::Launch(target, 0, nullptr)) {}

Sequence Sequence::Append(const Tween& tween) const {
    // The new part starts at the present end, and later joins share that start. After a 1 second
    // tween joined by one of 3, the next appended one starts at 3.
    Changed(state, [](TweenState& sequence) { sequence.lastAppendTime = sequence.duration; });
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    if (const auto part = tween.state.lock()) {
        Changed(state, [&](TweenState& sequence) { Insert(sequence, sequence.lastAppendTime, part); });
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // Only the end moves, so a `Join` after this still starts beside the last appended tween.
    Changed(state, [&](TweenState& sequence) { sequence.duration += seconds; });
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    const auto sequence = state.lock();
    if (!sequence) return *this;
    // A tween of no length whose completion is the callback, so it fires when the sequence's clock
    // reaches its place.
    const Tween moment(TweenState::Launch(sequence->target, 0, nullptr));
    return Append(moment.OnComplete(sequence->target, std::move(callback)));
}

namespace Tweens {

void KillAll(Owner target) {
    for (const auto& tween : *allTweens) {
        if (tween->target == target) tween->ended = true;
    }
}

bool IsTweening(Owner target) {
    return std::ranges::any_of(*allTweens,
                               [&](const auto& tween) { return tween->IsAlive() && tween->target == target; });
}

void StepFrame(float seconds) { Step(seconds, false); }
void StepFixed(float seconds) { Step(seconds, true); }

} // namespace Tweens
