#pragma once

#include "platform/objects/Routine.h"

#include <cstdint>
#include <optional>
#include <string>

/// A started routine: its frames, and what it is waiting for.
struct RoutineState {
    RoutineState(Routine routine, std::string_view routineName);

    /// Runs to the next wait or the end.
    void Resume();
    void Stop() { ended = true; }
    void BeginWait(Routine::Frame frame, Wait newWait);
    bool IsWaitOver() const;
    /// One of its steps is a method of something that has been destroyed.
    bool IsOrphaned() const;

    Routine body;
    std::string name;
    /// The innermost step, where it goes on.
    Routine::Frame current;
    Wait wait;
    int64_t waitFrame = 0;
    double waitEnd = 0;
    bool ended = false;
};

/// Resumes the routines of the game, in the order they were started.
namespace Scheduler {

/// Takes the routine in without running it yet.
std::shared_ptr<RoutineState> Add(Routine routine, std::string_view name);
void ResumeDue();
void ResumeEndOfFrame();
/// Frees the frames of the routines that have ended.
void Sweep();

} // namespace Scheduler
