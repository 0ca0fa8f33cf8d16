#pragma once

#include "foundation/Singleton.h"
#include "platform/draw/Sprite.h"

#include <array>

/// The pictures of the digits that counter bombs show.
class NumberSpriteController : public Singleton<NumberSpriteController> {
public:
    std::array<Sprite, 10> numbers;

    /// Throws for a number that is not one digit.
    Sprite GetSprite(int number) const;

private:
    void InitInAwake() override {}
};
