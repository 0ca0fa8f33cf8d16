#pragma once

#include "meta/spin/SpinType.h"

#include <optional>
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
    static constexpr const char* PATH = "Spin/SpinData";
    /// The places on the wheel's picture; each list fills them all.
    static constexpr int SLOT_COUNT = 8;

    std::vector<::SpinItem> spinItem1, spinItem2, spinItem3, spinItem4;
    int timeToSpin = 3600;

    /// The resource `PATH`. A file that cannot be read or fails the check is refused with a notice that names it and
    /// the item at fault, and gives a wheel without slots.
    static const SpinData& Instance();
    /// The list that the wheel shows and draws from now.
    const std::vector<::SpinItem>& SpinItem() const;
    /// False for a refused file: there is no wheel to offer.
    bool HasSlots() const;
    /// The first fault that would keep a spin from ending or pay what the wheel does not show, as "member: fault".
    std::optional<std::string> FindFault() const;
};
