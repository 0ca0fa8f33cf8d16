#include "meta/rewards/Reward.h"

#include "foundation/GameSetting.h"
#include "meta/quests/QuestEnumDescriptions.h"
#include "platform/json/EnumNames.h"
#include "platform/storage/Prefs.h"

std::string NameOf(RewardType type) { return EnumName(type); }

std::optional<BoosterType> BoosterOf(RewardType type) {
    switch (type) {
    case RewardType::HandShovel: return BoosterType::Shovel;
    case RewardType::BullDozer: return BoosterType::Bulldozer;
    case RewardType::ExtraMoves: return BoosterType::ExtraMoves;
    case RewardType::Blender: return BoosterType::Blender;
    default: return std::nullopt;
    }
}

void AddBooster(BoosterType boosterType, int amount) {
    GameSetting::AddMoreBoosterNumber(boosterType, amount);
    Prefs::Save();
}
