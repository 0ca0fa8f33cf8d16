/*
 * Moves an icon frame by frame, placing it by the eased share of the time between a fixed start
 * and an end that is read again while a target lives.
 */
#include "scenes/flights/ObjFly.h"

#include "platform/core/Time.h"
#include "platform/tween/Ease.h"

float ObjFly::GetX(float t) { return Eased(Ease::OutCubic, t); }

void ObjFly::FlyTo(Vec2 position, float duration, CallBack callBack) {
    flight.Stop();
    flight = Start(Fly(position, {}, duration, std::move(callBack)));
}

void ObjFly::FlyTo(Ref<Object> target, float duration, CallBack callBack) {
    flight.Stop();
    flight = Start(Fly(target->Position(), target, duration, std::move(callBack)));
}

Routine ObjFly::Fly(Vec2 end, Ref<Object> target, float duration, CallBack callBack) {
    const Vec2 start = Position();
    for (float time = Time::Delta(); time < duration; time += Time::Delta()) {
        SetPosition(start + (end - start) * GetX(time / duration));
        co_await NextFrame();
        if (target) end = target->Position();
    }
    // The loop stops before the full time, so the exact end is set here; a duration of zero lands
    // at once.
    SetPosition(end);
    if (callBack) callBack();
}
