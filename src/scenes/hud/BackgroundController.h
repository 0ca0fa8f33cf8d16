#pragma once

#include "foundation/Forward.h"
#include "platform/draw/Sprite.h"
#include "platform/objects/Object.h"

#include <vector>

/// Chooses the picture of the `Image` on its object for the level being played.
class BackgroundController : public Component {
public:
    /// Taken in turn, each for `changeRate` levels.
    std::vector<Sprite> backgrounds;
    /// For levels with biscuits or teddies, at random.
    std::vector<Sprite> coolBackgrounds;
    int changeRate = 10;

private:
    void OnCreate() override;
};
