/*
 * Gathers the quest groups into one list, passes calls on to them and tells which group an event
 * feeds.
 */
#include "meta/quests/QuestManager.h"

#include <algorithm>

void QuestManager::InitInAwake() {
    // Copies the members as they are now, so they must be set before this runs.
    groups = {passLevelGroup,      collectGemGroup,     collectBugGroup,        collectBiscuitGroup,
              collectMonkeyGroup,  collectTeddyGroup,   collectIceGroup,        killBossGroup,
              collectStripedGroup, collectWrapedGroup,  collectColorBoomGroup,  collectSnailGroup,
              collectRocketGroup,  collectBeehiveGroup, collectWinFrogModeGroup};
}

void QuestManager::Init() const {
    for (const auto group : groups) group->Init();
}

void QuestManager::UpdateAllState() const {
    // Has to come first, since UpdateState ignores a group without a current quest. A first quest
    // for level 3 can start and complete in this one call if NextLevel is already 4.
    Init();
    for (const auto group : groups) group->UpdateState();
}

bool QuestManager::HaveNotification() const {
    return std::ranges::any_of(groups, [](Ref<QuestGroup> group) {
        // Looks through the whole chain, not just the current quest.
        return std::ranges::find(group->quests, QuestState::Complete, &BaseQuest::State) != group->quests.end();
    });
}

Ref<QuestGroup> QuestManager::GroupFedBy(QuestEvent event) const {
    switch (event) {
    case QuestEvent::CollectBug: return collectBugGroup;
    case QuestEvent::CollectBiscuite: return collectBiscuitGroup;
    case QuestEvent::CollectMonkey: return collectMonkeyGroup;
    case QuestEvent::CollectTeddy: return collectTeddyGroup;
    case QuestEvent::DestroyIceCube: return collectIceGroup;
    case QuestEvent::CollectStripedCandy: return collectStripedGroup;
    case QuestEvent::CollectWrapCandy: return collectWrapedGroup;
    case QuestEvent::CollectColorBoom: return collectColorBoomGroup;
    case QuestEvent::CollectSnail: return collectSnailGroup;
    case QuestEvent::CollectBeehive: return collectBeehiveGroup;
    case QuestEvent::CollectRocket: return collectRocketGroup;
    case QuestEvent::WinFrogMode: return collectWinFrogModeGroup;
    // Gem events end here because QuestSystem::TriggerGemColor counts gems by colour instead.
    default: return nullptr;
    }
}
