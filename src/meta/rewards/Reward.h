#pragma once

#include "board/model/level/Enums.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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
/// Adds to the player's stock and has the preferences written at once. An amount below 0 adds nothing.
void AddBooster(BoosterType boosterType, int amount);

/// The most coins or boosters that a file may pay at once.
inline constexpr int MAX_REWARD = 1'000'000;
/// "item: 5000000 is outside 0 to 1000000" for a number outside its range, for the message that refuses a file.
std::optional<std::string> FaultOutside(int64_t value, int64_t min, int64_t max, std::string_view item);
/// The same, for an amount that a file pays.
std::optional<std::string> FaultOfReward(int64_t amount, std::string_view item);
