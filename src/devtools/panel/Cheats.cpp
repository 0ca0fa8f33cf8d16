/*
 * Changes the player's state for testing, through the game's own systems and preferences.
 * Progress, coins and boosters are set when the component first runs; quests, stars, messages and
 * the move limit change when their methods are called.
 */
#include "devtools/panel/Cheats.h"

#include "board/engine/GameBoard.h"
#include "board/model/manager/CoinsSystem.h"
#include "board/model/manager/PuzzleMatchManager.h"
#include "foundation/GameSetting.h"
#include "meta/inbox/MessengerSystem.h"
#include "meta/quests/QuestSystem.h"
#include "platform/storage/Prefs.h"
#include "scenes/map/StarSystem.h"

namespace {

void PushWithFreshId(Messenger message) {
    // `message` is a by-value copy, so whatever this call changes stays out of the caller's
    // object. It has to come before the push.
    message.InstanceID();
    MessengerSystem::Instance().PushMessenger(message);
}

} // namespace

void UnlockAllLevel::OnFirstRun() {
    // Overwrites the stored level even with a lower one, so this can also set progress back.
    Prefs::SetInt(GameSetting::NEXT_LEVEL_KEY, UnlockLevel);
    PuzzleMatchManager::Instance->coinsSystem->BuyCoins(AddCoin);
    if (unlockShovel) GameSetting::UnLockBooster(BoosterType::Shovel);
    if (unlockBulldozer) GameSetting::UnLockBooster(BoosterType::Bulldozer);
    // The flag and the booster type go by different names here.
    if (unlockMiniTwister) GameSetting::UnLockBooster(BoosterType::Blender);
}

void TestMirror::TestQuest() const { QuestSystem::Instance().TriggerEvent(questEvent, number); }

void TestMirror::TestStar() const { PuzzleMatchManager::Instance->starsSystem->BuyStars(starNumber); }

void TestMirror::PushMessenger(MessengerEvent messengerEvent) const {
    // Events without a case push nothing.
    switch (messengerEvent) {
    case MessengerEvent::UpdateVersion:
        PushWithFreshId({.value = fakeGameVersion,
                         .specialValue = fakeGameLink,
                         .messengerName = fakeGameTittle,
                         .description = fakeGameDescription,
                         .messengeEvent = messengerEvent});
        Prefs::SetString("gameversionkey", "1.0");
        Prefs::Save();
        break;
    case MessengerEvent::OpenBox:
        PushWithFreshId({.messengerName = "Box Messenger",
                         .description = "Box messenger discription",
                         .messengeEvent = messengerEvent});
        break;
    }
}

// The board is looked up once here, so `SetMoveToOne` works only after the first run.
void SetLimitMoveToOne::OnFirstRun() { board = GameBoard::Instance; }

void SetLimitMoveToOne::SetMoveToOne() const {
    board->currentLimit = 1;
    // The limit is written straight into its field, so the text is refreshed separately.
    board->UpdateLimitText();
}
