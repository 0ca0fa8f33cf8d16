#pragma once

#include "foundation/Forward.h"
#include "platform/objects/Object.h"

/// A cell highlight that flashes in a colour and then switches itself off.
class SpecialBackgroundHightLight : public Component {
public:
    Ref<SpriteRenderer> sRender;

    void Fade(Color color);
};
