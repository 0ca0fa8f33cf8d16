#pragma once

#include "meta/spin/SpinType.h"

#include <string>
#include <vector>

/// One slot of the wheel.
struct SpinItem {
    SpinType type = SpinType::None;
    int64_t value = 0;
    float weight = 0;
    /// The names of sprites.
    std::string icon, glowIcon;

    /// What it pays; for coins that is the remote configuration's to say.
    int64_t GetValue() const;
};

/// The wheel's slots: one list for each combination of unlocked boosters.
struct SpinData {
    std::vector<::SpinItem> spinItem1, spinItem2, spinItem3, spinItem4;
    int timeToSpin = 3600;

    /// The resource "Spin/SpinData".
    static const SpinData& Instance();
    /// The list that the wheel shows and draws from now.
    const std::vector<::SpinItem>& SpinItem() const;
};
