#include "meta/quests/QuestGroup.h"

#include "board/model/manager/PuzzleMatchManager.h"
#include "foundation/Counting.h"
#include "meta/panel/QuestUIController.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Resources.h"

void QuestGroup::OnCreate() {
    quests.clear();
    for (const std::string& path : Resources::List("QuestData/" + resourceName)) {
        quests.push_back(BaseQuest::Load(path));
        quests.back()->guestGroup = this;
    }
}

int QuestGroup::QuestIndex() const { return Prefs::GetInt(QUEST_HEADER_INDEX + object->name); }

void QuestGroup::SetQuestIndex(int index) { Prefs::SetInt(QUEST_HEADER_INDEX + object->name, index); }

int QuestGroup::CollectValue() const { return Prefs::GetInt(QUEST_HEADER_COLLECT + object->name); }

void QuestGroup::SetCollectValue(int value) { Prefs::SetInt(QUEST_HEADER_COLLECT + object->name, value); }

bool QuestGroup::IsActive() const { return PuzzleMatchManager::NextLevel() >= ActiveLevel; }

void QuestGroup::Init() {
    if (!IsActive() || !QuestAtIndex()) return;
    processingQuest = QuestAtIndex();
    if (QuestIndex() == 0 && processingQuest->State() == QuestState::Waitting) StartCurrentQuest();
}

void QuestGroup::UpdateState() {
    if (!IsActive() || !processingQuest || processingQuest->State() != QuestState::Processing) return;
    if (processingQuest->IsComplete()) processingQuest->SetState(QuestState::Complete);
}

void QuestGroup::NextQuest() {
    SetQuestIndex(SaturatingSum(QuestIndex(), 1));
    processingQuest = QuestAtIndex();
    if (processingQuest) StartCurrentQuest();
}

void QuestGroup::DebugQuestIndex() const { Log::Info("Index: " + std::to_string(QuestIndex())); }

std::shared_ptr<BaseQuest> QuestGroup::QuestAtIndex() const {
    const auto index = static_cast<size_t>(QuestIndex());
    return index < quests.size() ? quests[index] : nullptr;
}

void QuestGroup::StartCurrentQuest() {
    processingQuest->SetState(QuestState::Processing);
    QuestUIController::SetInsertIndexCounter(SaturatingSum(QuestUIController::InsertIndexCounter(), 1));
    processingQuest->SetSortIndex(QuestUIController::InsertIndexCounter());
}
