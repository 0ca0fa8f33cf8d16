/*
 * Loads a text as the stored quests and saves it again. If any quest comes out, Play sends each
 * shown quest its own events and claims it.
 */
#include "FuzzedGame.h"
#include "meta/quests/QuestSystem.h"
#include "meta/quests/legacy/Quest.h"
#include "meta/quests/legacy/QuestStorage.h"
#include "platform/storage/Prefs.h"

const size_t ONE_IN_SO_MANY_IS_PLAYED = 4;

bool Read(std::string_view text, Engine& /*engine*/) {
    Prefs::SetString(QuestStorage::Key(), text);
    QuestStorage::Instance().Save();
    return !QuestStorage::Instance().Data().empty();
}

void Play(std::string_view text, FuzzedGame& game) {
    game.Start();
    Prefs::SetString(QuestStorage::Key(), text);
    // The storage is shared, so it must read the text just put under its key.
    QuestStorage::Instance().Reload();

    QuestSystem quests;
    // Counts down so that a claim which removes a quest would not shift those still to come.
    for (int index = quests.TotalQuestShow() - 1; index >= 0; --index) {
        const std::shared_ptr<Quest> quest = quests.GetQuest(index);
        quest->ProgressString();
        quest->Process();
        for (const QuestEvent event : quest->Events()) quest->OnEvent(event, 1);
        quests.Claim(*quest);
    }
    quests.Save();
}
