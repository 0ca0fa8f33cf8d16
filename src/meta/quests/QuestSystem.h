#pragma once

#include "board/model/level/Enums.h"
#include "meta/quests/QuestEvent.h"

#include <map>
#include <memory>
#include <vector>

class Quest;

/// The one entry through which play reports quest progress:
///
///     QuestSystem::Instance().TriggerEvent(QuestEvent::CollectBug, 1);
///
/// Events go to the groups of `QuestManager`. The system also keeps the list of legacy quests, which no event reaches.
class QuestSystem {
public:
    static QuestSystem& Instance();
    QuestSystem();

    /// The most legacy quests on show at once.
    int totalQuestShow = 5;
    /// From the start of a claim until its reward popup has closed.
    bool claiming = false;

    /// Adds to the counter of the current quest of the group that the event feeds, if there is one.
    void TriggerEvent(QuestEvent eventType, int data);
    /// Counts one exploded candy.
    void TriggerGemColor(CandyColor color);
    /// Writes the store of the legacy quests.
    void Save();
    /// Lights the side panel's quest dot while a legacy quest on show waits for its claim.
    void QuestNotice() const;

    /// The legacy quest at this place of the shown list, or null.
    std::shared_ptr<Quest> GetQuest(int index) const;
    /// Puts the records of the quests that stand for this quest's events into the store, without saving.
    void Store(const Quest& quest);
    /// Pays the current step of a quest on show and refills the shown list.
    bool Claim(Quest& quest);
    int Count() const { return static_cast<int>(quests.size()); }
    int TotalQuestShow() const { return static_cast<int>(questShown.size()); }

private:
    void LoadQuests();
    void BindStoredState();
    void ShowWhileRoom(bool (Quest::*canShow)() const);
    bool IsShown(const Quest& quest) const;
    bool HasRoom() const { return TotalQuestShow() < totalQuestShow; }
    void ActivateNextQuest(const Quest& claimQuest);

    /// The legacy quests that are not passed yet, and the few of them on show.
    std::vector<std::shared_ptr<Quest>> quests;
    std::vector<std::shared_ptr<Quest>> questShown;
    std::map<QuestEvent, std::shared_ptr<Quest>> eventMap;
};
