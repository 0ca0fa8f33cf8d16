#pragma once

#include "foundation/Singleton.h"
#include "meta/quests/QuestEvent.h"
#include "meta/quests/QuestGroup.h"

#include <vector>

/// Holds the fifteen chains of live quests. They start and complete only when the map's quest panel first runs; until
/// it has run once, no group has a current quest and what play reports is dropped.
class QuestManager : public Singleton<QuestManager> {
public:
    Ref<QuestGroup> passLevelGroup;
    Ref<QuestGroup> collectGemGroup;
    Ref<QuestGroup> collectBugGroup;
    Ref<QuestGroup> collectBiscuitGroup;
    Ref<QuestGroup> collectMonkeyGroup;
    Ref<QuestGroup> collectTeddyGroup;
    Ref<QuestGroup> collectIceGroup;
    Ref<QuestGroup> killBossGroup;
    Ref<QuestGroup> collectStripedGroup;
    Ref<QuestGroup> collectWrapedGroup;
    Ref<QuestGroup> collectColorBoomGroup;
    Ref<QuestGroup> collectSnailGroup;
    Ref<QuestGroup> collectRocketGroup;
    Ref<QuestGroup> collectBeehiveGroup;
    Ref<QuestGroup> collectWinFrogModeGroup;
    /// The fifteen above, in that order.
    std::vector<Ref<QuestGroup>> groups;

    void Init() const;
    /// Chooses every active group's current quest and completes those whose condition holds.
    void UpdateAllState() const;
    /// Whether any quest waits to be claimed.
    bool HaveNotification() const;
    /// Empty for an event that feeds no group.
    Ref<QuestGroup> GroupFedBy(QuestEvent event) const;

private:
    void InitInAwake() override;
};
