#pragma once

#include "foundation/Callbacks.h"
#include "platform/objects/Object.h"

/// A reward's icon, which flies in a straight line and slows down as it arrives. A new flight ends the running one.
class ObjFly : public Component {
public:
    /// The share of the way that is behind it at the share `t` of the time.
    static float GetX(float t);

    void FlyTo(Vec2 position, float duration, CallBack callBack);
    /// Follows the target while that moves.
    void FlyTo(Ref<Object> target, float duration, CallBack callBack);
    void FlySlowDownTo(Vec2 position, float duration) { FlyTo(position, duration, {}); }

private:
    Routine Fly(Vec2 end, Ref<Object> target, float duration, CallBack callBack);

    RoutineHandle flight;
};
