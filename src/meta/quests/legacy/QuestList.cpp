// The part of QuestSystem that keeps the list of legacy quests.

#include "meta/panel/QuestAndMessengePopup.h"
#include "meta/quests/QuestSystem.h"
#include "meta/quests/legacy/QuestResource.h"
#include "meta/quests/legacy/QuestStorage.h"
#include "platform/core/Log.h"

#include <algorithm>

// The quests themselves are shared with `QuestResource`; only the list is copied. Stored state is
// bound before anything is shown, because it tells which quests were on show and in what order.
// Those take their places first: three of them with a limit of five leave room for two new ones.
void QuestSystem::LoadQuests() {
    quests = QuestResource::Instance().quests;
    BindStoredState();
    std::ranges::stable_sort(quests, {}, &Quest::index);
    ShowWhileRoom(&Quest::CanShowInUIWhenAppeared);
    ShowWhileRoom(&Quest::CanShowInUIWhenNotShown);
    std::ranges::stable_sort(questShown, {}, &Quest::indexShowUI);
    QuestNotice();
}

void QuestSystem::BindStoredState() {
    // Backwards, so that of several quests that name one event the last one takes it first and stands for it.
    for (size_t place = quests.size(); place-- > 0;) {
        const std::shared_ptr<Quest> quest = quests[place];
        if (quest->id.empty()) Log::Error("ID is null " + quest->ToString());
        if (const auto record = QuestStorage::Instance().Get(quest->id)) quest->BindPersistentData(*record);
        if (quest->Passed) {
            // Only quests already visited move down, so erasing while walking backwards skips
            // none. A passed quest also stays out of `eventMap`.
            quests.erase(quests.begin() + static_cast<std::ptrdiff_t>(place));
            continue;
        }
        for (const QuestEvent event : quest->Events()) eventMap.try_emplace(event, quest);
    }
}

// Room is tested again for each quest, since each one added uses some up. `Activate` marks the
// current step too, which keeps the second pass in `LoadQuests` from listing a quest twice.
void QuestSystem::ShowWhileRoom(bool (Quest::*canShow)() const) {
    for (const auto& quest : quests) {
        if (!HasRoom() || !std::invoke(canShow, *quest)) continue;
        questShown.push_back(quest);
        quest->Activate();
    }
}

bool QuestSystem::IsShown(const Quest& quest) const {
    return std::ranges::find(questShown, quest.id, &Quest::id) != questShown.end();
}

void QuestSystem::QuestNotice() const {
    if (const auto panel = QuestAndMessengePopup::instance) {
        panel->UpdateQuestNotice(std::ranges::any_of(questShown, &Quest::Notice));
    }
}

std::shared_ptr<Quest> QuestSystem::GetQuest(int index) const {
    return index >= 0 && index < TotalQuestShow() ? questShown[index] : nullptr;
}

void QuestSystem::Store(const Quest& quest) {
    for (const QuestEvent event : quest.Events()) {
        const auto mapped = eventMap.find(event);
        if (mapped != eventMap.end())
            QuestStorage::Instance().Set(mapped->second->id, mapped->second->GetPersistentData());
    }
}

bool QuestSystem::Claim(Quest& quest) {
    if (!IsShown(quest)) {
        Log::Error("Quest not in quest shown");
        return false;
    }
    // The order matters: the claim takes the quest off show, `ActivateNextQuest` may put it back,
    // and only then is the outcome stored. A passed quest leaves `quests` last, because the search
    // for the next one starts from a place in that list.
    const QuestProcessValue result = quest.Claim();
    ActivateNextQuest(quest);
    Store(quest);
    if (result == QuestProcessValue::PASSED) {
        std::erase_if(quests, [&quest](const auto& listed) { return listed.get() == &quest; });
    }
    QuestNotice();
    return true;
}

void QuestSystem::ActivateNextQuest(const Quest& claimQuest) {
    // `quests` is ordered by index, so walking on from the last one shown gives every quest its turn.
    const auto withIndex = [this](int index) { return std::ranges::find(quests, index, &Quest::index); };
    // Read before the claimed quest is removed, which could leave the shown list empty.
    const auto last = withIndex(questShown.back()->index);
    // Starts just behind the last one shown: if that is at place 3 of 8, the walk goes from 4 to 7
    // and then from 0 to 3.
    const size_t start = last == quests.end() ? 0 : static_cast<size_t>(last - quests.begin()) + 1;
    std::erase_if(questShown, [&claimQuest](const auto& shown) { return shown.get() == &claimQuest; });

    for (size_t step = 0; step < quests.size(); ++step) {
        const auto& candidate = *withIndex(quests[(start + step) % quests.size()]->index);
        // `CheckPassed` can change the candidate, not just look at it. The claimed quest is no
        // longer listed, so it can be chosen again for its next step.
        if (!candidate->CheckPassed() && !IsShown(*candidate) && candidate->CheckLevelRequire()) {
            candidate->Actived = true;
            questShown.push_back(candidate);
        }
        if (!HasRoom()) break;
    }
}
