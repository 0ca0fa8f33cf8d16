#pragma once

#include "foundation/Callbacks.h"
#include "platform/objects/Object.h"

/// Runs an action later, as a routine of `owner`: never before the next frame, and not at all once the owner's
/// object has been switched off.
namespace TaskUtil {

RoutineHandle Schedule(Ref<Component> owner, CallBack action, float delay);
RoutineHandle Scheudle(Ref<Component> owner, CallBack action, Wait yieldTime);

} // namespace TaskUtil
