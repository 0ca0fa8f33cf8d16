#pragma once

#include "meta/quests/BaseQuest.h"
#include "platform/objects/Object.h"

#include <memory>
#include <string>
#include <vector>

/// A chain of quests of one kind, of which one runs at a time. Where it stands is stored under its object's name.
class QuestGroup : public Component {
public:
    static constexpr const char* QUEST_HEADER_COLLECT = "QUEST_HEADER_COLLECT";
    static constexpr const char* QUEST_HEADER_INDEX = "QUEST_HEADER_INDEX";

    /// The chain's folder below "QuestData/".
    std::string resourceName;
    /// The chain starts once the player has reached this level.
    int ActiveLevel = 1;
    /// What its quests ask the player to collect.
    std::string QuestName;
    Sprite questIcon;
    std::vector<std::shared_ptr<BaseQuest>> quests;
    /// Null until `Init` has chosen one, and at the end of the chain.
    std::shared_ptr<BaseQuest> processingQuest;

    int QuestIndex() const;
    void SetQuestIndex(int index);
    int CollectValue() const;
    void SetCollectValue(int value);
    bool IsActive() const;

    /// Chooses the current quest, and starts the first one of a chain that has just become active.
    void Init();
    /// Completes the current quest when its condition holds.
    void UpdateState();
    void NextQuest();
    void DebugQuestIndex() const;

private:
    /// Loads the chain. A quest that is refused is named on stderr, and the chain ends before it.
    void OnCreate() override;
    std::shared_ptr<BaseQuest> LoadOrRefuse(const std::string& path) const;
    /// The group that already holds a quest of this name, if any.
    Ref<QuestGroup> HolderOfName(const std::string& name) const;
    std::shared_ptr<BaseQuest> QuestAtIndex() const;
    void StartCurrentQuest();
};
