#pragma once

#include "meta/quests/legacy/Quest.h"

#include <memory>
#include <string>
#include <vector>

/// The legacy quests, and the pictures that both quest models show for each kind of reward.
struct QuestResource {
    struct RewardResourceData {
        RewardType type = RewardType::Gold;
        /// In a quest's row, and in the reward popup.
        std::string icon, rewardIcon, rewardGlowIcon;

        SpinRewardData Entry(std::string text) const;
    };

    static constexpr const char* PATH = "QuestResource";
    /// Loaded on first use.
    static QuestResource& Instance();
    static void ReleaseInstance();

    std::vector<std::shared_ptr<Quest>> quests;
    std::vector<RewardResourceData> rewardResourceDatas;

    /// Null for a kind that the table lacks.
    const RewardResourceData* GetRewardData(RewardType type) const;
    /// The same, but a missing kind throws.
    const RewardResourceData& LookOf(RewardType type) const;
    /// For preparing the data: a step without `rewards` gets its single `reward`.
    void CopyFirstReward();
};

struct QuestIcon {
    QuestEvent questType = QuestEvent::PassLevel;
    std::string icon, rewardPopUpIcon, rewardGlowIcon;
};

struct QuestRewardIcon {
    RewardType rewardType = RewardType::Gold;
    std::string icon, rewardPopUpIcon, rewardGlowIcon;
};

/// The pictures to choose from when legacy quests are authored.
struct QuestIconResources {
    static constexpr const char* PATH = "QuestIcon/QuestIconResources";
    static const QuestIconResources& Instance();

    std::vector<QuestIcon> questsIcon;
    std::vector<QuestRewardIcon> questRewardIcon;
};
