#pragma once

#include "board/model/level/Enums.h"

#include <optional>
#include <string>

/// What a quest can pay: coins, or one of the four boosters.
enum class RewardType { Gold, HandShovel, BullDozer, ExtraMoves, Blender };

struct RewardHolder {
    RewardType rewardType = RewardType::Gold;
    int rewardNumber = 0;

    bool operator==(const RewardHolder&) const = default;
};

std::string NameOf(RewardType type);
/// None for coins.
std::optional<BoosterType> BoosterOf(RewardType type);
/// Adds to the player's stock and has the preferences written at once.
void AddBooster(BoosterType boosterType, int amount);
