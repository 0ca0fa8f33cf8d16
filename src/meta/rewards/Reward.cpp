/*
 * Maps quest rewards to boosters, adds boosters to the player's stock, and words the fault of a
 * number outside its range.
 */
#include "meta/rewards/Reward.h"

#include "foundation/GameSetting.h"
#include "meta/quests/QuestEnumDescriptions.h"
#include "platform/json/EnumNames.h"
#include "platform/storage/Prefs.h"

#include <fmt/format.h>

std::string NameOf(RewardType type) { return EnumName(type); }

std::optional<BoosterType> BoosterOf(RewardType type) {
    switch (type) {
    case RewardType::HandShovel: return BoosterType::Shovel;
    case RewardType::BullDozer: return BoosterType::Bulldozer;
    case RewardType::ExtraMoves: return BoosterType::ExtraMoves;
    case RewardType::Blender: return BoosterType::Blender;
    // Gold ends here, and so would a kind added later without a case of its own.
    default: return std::nullopt;
    }
}

void AddBooster(BoosterType boosterType, int amount) {
    GameSetting::AddMoreBoosterNumber(boosterType, amount);
    Prefs::Save();
}

std::optional<std::string> FaultOutside(int64_t value, int64_t min, int64_t max, std::string_view item) {
    // Both bounds are allowed: for a reward, 0 and 1000000 pass, while -1 and 1000001 are faults.
    if (value >= min && value <= max) return std::nullopt;
    return fmt::format("{}: {} is outside {} to {}", item, value, min, max);
}

std::optional<std::string> FaultOfReward(int64_t amount, std::string_view item) {
    return FaultOutside(amount, 0, MAX_REWARD, item);
}
