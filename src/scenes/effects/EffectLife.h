#pragma once

#include "foundation/TaskUtil.h"
#include "platform/tween/Tween.h"

/// Destroys an effect that no pool made, once it has played.
class DestroyAfter : public Component {
public:
    explicit DestroyAfter(float seconds) : lifetime(seconds) {}

private:
    void OnActivate() override {
        TaskUtil::Schedule(
            this, [this] { object->Destroy(); }, lifetime);
    }

    float lifetime;
};

/// Ends the tweens of a pooled effect when it goes back, so that nothing of one use reaches the next.
class PooledEffect : public Component {
    void OnDeactivate() override {
        Tweens::KillAll(object);
        object->SetScale(1);
        object->SetRotation(0);
    }
};
