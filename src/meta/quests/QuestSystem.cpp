/*
 * Passes what play reports to the current quest of the matching group, whose stored count it
 * raises. Whether that completes the quest is decided later, in QuestGroup::UpdateState.
 */
#include "meta/quests/QuestSystem.h"

#include "foundation/Utils.h"
#include "meta/quests/QuestManager.h"
#include "meta/quests/legacy/QuestStorage.h"
#include "platform/core/PerGame.h"

namespace {

/// Null when the group has no current quest, or one of another kind.
template <class Kind> Kind* CurrentQuest(Ref<QuestGroup> group) {
    return group ? dynamic_cast<Kind*>(group->processingQuest.get()) : nullptr;
}

} // namespace

QuestSystem& QuestSystem::Instance() {
    static PerGame<QuestSystem> instance;
    return *instance;
}

QuestSystem::QuestSystem() { LoadQuests(); }

void QuestSystem::TriggerEvent(QuestEvent eventType, int data) {
    if (!QuestManager::Instance) return;
    // A current quest that is no CollectQuest gives null, and the event is dropped.
    if (auto* quest = CurrentQuest<CollectQuest>(QuestManager::Instance->GroupFedBy(eventType))) quest->Collect(data);
}

void QuestSystem::TriggerGemColor(CandyColor color) {
    if (!QuestManager::Instance || Utils::isBossCandy(color)) return;
    auto* quest = CurrentQuest<GemCollectQuest>(QuestManager::Instance->collectGemGroup);
    // Gems of another colour are not kept for a later quest.
    if (quest && quest->color == color) quest->Collect(1);
}

void QuestSystem::Save() { QuestStorage::Instance().Save(); }
