/*
 * Keeps started coroutines in one per-game list and resumes them as their waits end. Awaiting a
 * Wait stores the innermost frame and the deadline in the RoutineState, and control returns to the
 * pass over the list. Awaiting another Routine runs it at once as a nested step, whose end
 * transfers control back to its caller. Stopping only sets a flag; Sweep later takes ended
 * routines out and frees their frames.
 */
#include "platform/objects/Routine.h"

#include "platform/core/Errors.h"
#include "platform/core/PerGame.h"
#include "platform/core/Time.h"
#include "platform/objects/Scheduler.h"

#include <algorithm>
#include <vector>

namespace {

// Frame times are floats, so a wait of exactly n frames would otherwise sometimes take one more.
constexpr double TIME_TOLERANCE = 1e-6;

PerGame<std::vector<std::shared_ptr<RoutineState>>> allRoutines;

void ResumeWhere(bool atEndOfFrame) {
    auto& routines = *allRoutines;
    // The count is fixed up front and slots are indexed, because a resumed routine may start
    // others: the list can reallocate, and newcomers wait for a later pass.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        RoutineState& routine = *routines[i];
        if (routine.ended || (routine.wait.kind == Wait::Kind::EndOfFrame) != atEndOfFrame) continue;
        try {
            // Ownership is checked before the wait, so a condition is not called for a routine
            // whose object is gone.
            if (routine.IsOrphaned()) {
                routine.Stop();
            } else if (routine.IsWaitOver()) {
                routine.Resume();
            }
        } catch (const std::exception& error) {
            // Exceptions of the body are kept in its promise, so a throw here can come from a
            // wait's condition; stopping prevents it from being asked again.
            routine.Stop();
            Errors::Report(error.what());
        }
    }
}

} // namespace

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame finished) noexcept {
    const Frame caller = finished.promise().caller;
    if (caller) return caller;
    return std::noop_coroutine();
}

Routine::Frame Routine::await_suspend(Frame caller) const {
    frame.promise().caller = caller;
    // The state is handed down from step to step, so a Wait at any depth reaches it.
    frame.promise().state = caller.promise().state;
    return frame;
}

void Routine::await_resume() const {
    if (frame.promise().error) std::rethrow_exception(frame.promise().error);
}

void Wait::await_suspend(Routine::Frame frame) const { frame.promise().state->BeginWait(frame, *this); }

Wait NextFrame() { return {.kind = Wait::Kind::UnscaledSeconds}; }
Wait Seconds(float seconds) { return {.kind = Wait::Kind::Seconds, .seconds = seconds}; }
Wait UnscaledSeconds(float seconds) { return {.kind = Wait::Kind::UnscaledSeconds, .seconds = seconds}; }
Wait Until(std::function<bool()> condition) {
    return {.kind = Wait::Kind::Condition, .condition = std::move(condition)};
}
Wait EndOfFrame() { return {.kind = Wait::Kind::EndOfFrame}; }

bool RoutineHandle::IsRunning() const {
    const auto routine = state.lock();
    return routine && !routine->ended;
}

bool RoutineHandle::IsNamed(std::string_view name) const {
    const auto routine = state.lock();
    return routine && routine->name == name;
}

void RoutineHandle::Stop() const {
    if (const auto routine = state.lock()) routine->Stop();
}

Wait RoutineHandle::operator co_await() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineState::RoutineState(Routine routine, std::string_view routineName)
    : body(std::move(routine)), name(routineName), current(body.frame) {
    current.promise().state = this;
}

void RoutineState::Resume() {
    current.resume();
    // A finished inner step does not end the routine; only the outermost frame does.
    if (!body.frame.done()) return;
    ended = true;
    Errors::Contain([this] { body.await_resume(); });
}

void RoutineState::BeginWait(Routine::Frame frame, Wait newWait) {
    current = frame;
    wait = std::move(newWait);
    waitFrame = Time::Frame();
    // A half-second wait begun at 10.0 ends at 10.499999, so a clock reading 10.4999995 is enough.
    waitEnd = (wait.kind == Wait::Kind::Seconds ? Time::Now() : Time::UnscaledNow()) + wait.seconds - TIME_TOLERANCE;
}

bool RoutineState::IsWaitOver() const {
    if (wait.kind == Wait::Kind::EndOfFrame) return true;
    if (Time::Frame() == waitFrame) return false;
    if (wait.kind == Wait::Kind::Condition) return wait.condition();
    return (wait.kind == Wait::Kind::Seconds ? Time::Now() : Time::UnscaledNow()) >= waitEnd;
}

bool RoutineState::IsOrphaned() const {
    // One lost owner among the callers is enough, since a finished inner step would continue in
    // that method.
    for (Routine::Frame step = current; step; step = step.promise().caller) {
        if (step.promise().isMethod && !step.promise().self) return true;
    }
    return false;
}

namespace Scheduler {

std::shared_ptr<RoutineState> Add(Routine routine, std::string_view name) {
    return allRoutines->emplace_back(std::make_shared<RoutineState>(std::move(routine), name));
}

void ResumeDue() { ResumeWhere(false); }
void ResumeEndOfFrame() { ResumeWhere(true); }

void Sweep() {
    // The locals of a frame may start routines as they are destroyed, so frames are freed outside the list.
    std::vector<std::shared_ptr<RoutineState>> ended;
    for (auto& routine : *allRoutines) {
        if (routine->ended) ended.push_back(std::move(routine));
    }
    // Moving out left null slots; erasing them keeps the order of the rest and comes before the
    // frames are destroyed.
    if (!ended.empty()) std::erase(*allRoutines, nullptr);
}

} // namespace Scheduler
