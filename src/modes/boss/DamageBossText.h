#pragma once

#include "foundation/Forward.h"
#include "platform/objects/Object.h"

/// The pooled "-3" that floats up from a struck boss.
class DamageBossText : public Component {
public:
    void SetText(int damage);
    /// Puts it back under its pool's object, which it must be before the boss it hangs on goes.
    void Detach();

private:
    void OnCreate() override;
    void OnActivate() override;

    float Duration = 0;
    Ref<Text> mText;
    Color mColor;
};
