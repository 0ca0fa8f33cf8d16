/*
 * Passes a component's place on to its object and its switch to `Lifecycle`, and holds handles to
 * the routines it started, so that they can be stopped by name or together.
 */
#include "platform/objects/Component.h"

#include "platform/objects/Lifecycle.h"
#include "platform/objects/Scheduler.h"

Vec2 Component::Position() const { return object->Position(); }
void Component::SetPosition(Vec2 position) const { object->SetPosition(position); }

void Component::SetEnabled(bool value) {
    if (std::exchange(enabled, value) != value) Lifecycle::Refresh(*this);
}

RoutineHandle Component::Start(Routine routine, std::string_view name) {
    if (!object->IsActiveInHierarchy()) return {};
    // Drops the handles of ended routines, so that a component that starts many does not pile them
    // up.
    std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    const auto state = Scheduler::Add(std::move(routine), name);
    // Listed before its first step, so that a stop called from within that step reaches this
    // routine too.
    routines.emplace_back(state);
    state->Resume();
    return RoutineHandle(state);
}

void Component::Stop(std::string_view name) {
    for (const RoutineHandle& routine : routines) {
        if (routine.IsNamed(name)) routine.Stop();
    }
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : routines) routine.Stop();
    routines.clear();
}

void Component::Remove() { Lifecycle::Doom(*this); }

void Component::OnContact(Ref<BoxCollider> /*other*/) {}
