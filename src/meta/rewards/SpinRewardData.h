#pragma once

#include "platform/draw/Sprite.h"

#include <string>

/// One entry of the reward popup.
struct SpinRewardData {
    Sprite rewardImage{};
    Sprite rewardGlowImage{};
    std::string rewardString{};
    /// The entry stands for nothing won.
    bool isNone = false;
};
