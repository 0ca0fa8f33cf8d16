/*
 * Prepares the game manager when it awakes: it finds the components that it leads to, reads both
 * configurations and then stores a new player's starting values. When the game is paused, it saves
 * the quests and messages.
 */
#include "board/model/manager/PuzzleMatchManager.h"

#include "foundation/GameSetting.h"
#include "meta/inbox/MessengerSystem.h"
#include "meta/quests/QuestSystem.h"
#include "platform/storage/Prefs.h"
#include "scenes/lives/LivesSystem.h"
#include "scenes/map/StarSystem.h"

#include <stdexcept>

namespace Cordale::Game::Common {
namespace {

// A stored 0 counts as present, so a player who has spent every coin is not given the initial ones
// again.
void WriteIfAbsent(std::string_view key, int value) {
    if (!Prefs::HasKey(key)) Prefs::SetInt(key, value);
}

} // namespace

void PuzzleMatchManager::OnInit() {
    livesSystem = Get<LivesSystem>();
    coinsSystem = Get<CoinsSystem>();
    starsSystem = Get<StarSystem>();
    randomManager = Get<RandomManager>();
    gameConfig = ReadGameConfiguration();
    scoreConfig = ReadScoreConfig();
    // Must follow the reading of `gameConfig`: before it, lives and coins are still 0, and those
    // zeros would be stored and then kept on every later start.
    WriteFirstRunValues();
}

void PuzzleMatchManager::WriteFirstRunValues() const {
    WriteIfAbsent("num_lives", gameConfig.maxLives);
    WriteIfAbsent(GameSetting::COIN_PLAYERPREF_KEY, gameConfig.initialCoins);
    WriteIfAbsent(GameSetting::SOUND_PLAYERPREF_KEY, GameSetting::ON);
    WriteIfAbsent(GameSetting::MUSIC_PLAYERPREF_KEY, GameSetting::ON);
    // The gift has a mark of its own, so using up the extra move does not bring another at the
    // next start.
    if (!Prefs::HasKey(KEY_ADD_MORE_MOVE_FIRST_GAME)) {
        GameSetting::SetBoosterNumber(BoosterType::ExtraMoves, 1);
        Prefs::SetInt(KEY_ADD_MORE_MOVE_FIRST_GAME, 1);
    }
}

int PuzzleMatchManager::NextLevel() { return GameSetting::NextLevel(); }

int PuzzleMatchManager::GetLevelAppearBooster(BoosterType type) const {
    for (const BoosterLevel& entry : boosterLevelConfig.booster) {
        if (entry.boosterType == type) return entry.appearLevel;
    }
    throw std::runtime_error("booster Type not setup in scriptable BoosterLevelConfig: " + NameOf(type));
}

void PuzzleMatchManager::OnAppPause(bool paused) {
    if (!paused) return;
    QuestSystem::Instance().Save();
    MessengerSystem::Instance().Save();
}

CandyColor ShownColor(CandyColor color) { return PuzzleMatchManager::Instance->randomManager->SwitchCandyColor(color); }

} // namespace Cordale::Game::Common
