#pragma once

#include "foundation/Forward.h"
#include "platform/objects/Object.h"

/// The pooled "-3" that floats up from a struck boss. It is lettering in the world: place it, then set it.
class DamageBossText : public Component {
public:
    void SetText(int damage);

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    float Duration = 0;
    Ref<Text> mText;
    Color mColor;
};
