/*
 * Runs one chain of quests, from loading it to moving along it. The place in the chain is stored
 * under the object's name, while each quest stores its own state. Init has to choose
 * processingQuest before UpdateState has any effect; NextQuest then moves the index on and starts
 * what it finds there.
 */
#include "meta/quests/QuestGroup.h"

#include "board/model/manager/PuzzleMatchManager.h"
#include "foundation/Counting.h"
#include "meta/panel/QuestUIController.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

void QuestGroup::OnCreate() {
    quests.clear();
    // The order of these paths is the order of the chain, and the stored index counts along it.
    const std::vector<std::string> paths = Resources::List("QuestData/" + resourceName);
    if (paths.empty()) Log::Notice(fmt::format("QuestData/{} holds no quest; the chain is empty", resourceName));
    for (const std::string& path : paths) {
        auto quest = LoadOrRefuse(path);
        // Progress is stored as a place in the chain, so a quest cannot be skipped: the chain ends before it.
        if (!quest) break;
        quest->guestGroup = this;
        quests.push_back(std::move(quest));
    }
}

std::shared_ptr<BaseQuest> QuestGroup::LoadOrRefuse(const std::string& path) const {
    try {
        auto quest = BaseQuest::Load(path);
        // Thrown inside the try, so a taken name ends in the same notice and null result as a
        // fault found by Load.
        if (const auto other = HolderOfName(quest->name)) {
            throw Json::Error(
                fmt::format("{}.json: its name is taken by a quest of \"{}\", whose stored progress it would share",
                            path, other->resourceName));
        }
        return quest;
    } catch (const std::exception& refusal) {
        Log::Notice(fmt::format("{}; the chain \"{}\" ends before it", refusal.what(), resourceName));
        return nullptr;
    }
}

// The new quest is not in its chain yet, so it cannot match itself. Chains not yet loaded are
// empty, so the quest loaded first keeps the name.
Ref<QuestGroup> QuestGroup::HolderOfName(const std::string& name) const {
    for (const auto group : object->Parent()->AllInChildren<QuestGroup>(Search::All)) {
        if (std::ranges::find(group->quests, name, &BaseQuest::name) != group->quests.end()) return group;
    }
    return {};
}

// Past the last quest, the chain is done.
int QuestGroup::QuestIndex() const {
    return Prefs::GetIntWithin(QUEST_HEADER_INDEX + object->name, 0, static_cast<int>(quests.size()));
}

void QuestGroup::SetQuestIndex(int index) { Prefs::SetInt(QUEST_HEADER_INDEX + object->name, index); }

int QuestGroup::CollectValue() const { return Prefs::GetIntWithin(QUEST_HEADER_COLLECT + object->name, 0, INT_MAX); }

void QuestGroup::SetCollectValue(int value) { Prefs::SetInt(QUEST_HEADER_COLLECT + object->name, value); }

bool QuestGroup::IsActive() const { return PuzzleMatchManager::NextLevel() >= ActiveLevel; }

void QuestGroup::Init() {
    if (!IsActive() || !QuestAtIndex()) return;
    processingQuest = QuestAtIndex();
    // Later quests are started by NextQuest. Once the first has left Waitting, calling Init again
    // does not restart it.
    if (QuestIndex() == 0 && processingQuest->State() == QuestState::Waitting) StartCurrentQuest();
}

void QuestGroup::UpdateState() {
    // Only a Processing quest may advance, so a claimed one does not fall back to Complete.
    if (!IsActive() || !processingQuest || processingQuest->State() != QuestState::Processing) return;
    if (processingQuest->IsComplete()) processingQuest->SetState(QuestState::Complete);
}

void QuestGroup::NextQuest() {
    // Stored before the lookup, because QuestAtIndex reads the index back. In a chain of 5, going
    // from 4 to 5 leaves processingQuest null.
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
    // The counter is shared by all groups, so sort indexes rise across chains: at 7, it becomes 8
    // and this quest gets 8.
    QuestUIController::SetInsertIndexCounter(SaturatingSum(QuestUIController::InsertIndexCounter(), 1));
    processingQuest->SetSortIndex(QuestUIController::InsertIndexCounter());
}
