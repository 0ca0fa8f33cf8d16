/*
 * Both functions end in one routine, started on the owner, that waits and then calls the action.
 */
#include "foundation/TaskUtil.h"

namespace TaskUtil {
namespace {

// The parameters are taken by value so that the suspended routine owns them after the caller has
// returned.
Routine RunAfter(Wait wait, CallBack action) {
    co_await wait;
    action();
}

} // namespace

RoutineHandle Schedule(Ref<Component> owner, CallBack action, float delay) {
    return Scheudle(owner, std::move(action), Seconds(delay));
}

RoutineHandle Scheudle(Ref<Component> owner, CallBack action, Wait yieldTime) {
    return owner->Start(RunAfter(std::move(yieldTime), std::move(action)));
}

} // namespace TaskUtil
