#pragma once

#include "foundation/Forward.h"
#include "meta/inbox/Messenger.h"
#include "meta/quests/QuestEvent.h"
#include "platform/objects/Object.h"

/// Sets the player's progress, adds coins and unlocks boosters, as soon as it runs.
class UnlockAllLevel : public Component {
public:
    int AddCoin = 0;
    int UnlockLevel = 1;
    bool unlockShovel = false, unlockBulldozer = false, unlockMiniTwister = false;

private:
    void OnFirstRun() override;
};

/// Fakes quest progress, stars and messages.
class TestMirror : public Component {
public:
    QuestEvent questEvent = QuestEvent::PassLevel;
    int number = 0;
    int starNumber = 0;
    std::string fakeGameVersion, fakeGameTittle, fakeGameDescription;
    std::string fakeGameLink = "https://en.wikipedia.org/wiki/Toffee";

    void TestQuest() const;
    void TestStar() const;
    void PushMessenger(MessengerEvent messengerEvent) const;
};

/// Leaves the player one move.
class SetLimitMoveToOne : public Component {
public:
    void SetMoveToOne() const;

private:
    void OnFirstRun() override;

    Ref<GameBoard> board;
};
