#pragma once

#include "foundation/Callbacks.h"
#include "platform/tween/Tween.h"

/// A way of taking an object to a point.
struct MovePath {
    virtual ~MovePath() = default;
    virtual void Move(CallBack complete) = 0;

    Ref<Object> toMove;
    Vec2 endPos{0};
    float duration = 1;
};

/// In a straight line, without reporting the arrival.
struct StraigthMovePath : MovePath {
    void Move(CallBack /*complete*/) override { Tweens::Move(toMove, endPos, duration); }
};
