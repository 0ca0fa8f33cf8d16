#pragma once

#include "board/model/factories/CandyData.h"
#include "board/model/manager/Boosters.h"
#include "board/model/manager/CoinsSystem.h"
#include "board/model/manager/GameConfiguration.h"
#include "board/model/manager/ScoreConfig.h"
#include "foundation/RandomManager.h"
#include "foundation/Singleton.h"

#include <memory>

namespace Cordale::Game::Common {

/// The game manager: it holds the configuration and the level chosen on the map, leads to the coins, lives, stars and
/// colour permutation on its own object, and gives a new player their starting stock.
class PuzzleMatchManager : public Singleton<PuzzleMatchManager> {
public:
    static constexpr const char* KEY_ADD_MORE_MOVE_FIRST_GAME = "KEY_ADD_MORE_MOVE_FIRST_GAME";

    GameConfiguration gameConfig;
    ScoreConfig scoreConfig;
    CandyData candyData;
    BoosterLevelConfig boosterLevelConfig;
    Ref<LivesSystem> livesSystem;
    Ref<CoinsSystem> coinsSystem;
    Ref<StarSystem> starsSystem;
    Ref<RandomManager> randomManager;
    /// Null until a level has been chosen.
    std::shared_ptr<Level> lastSelectLevel;
    /// The last win opened a new level, so the map's avatar has a step to walk.
    bool unlockedNextLevel = false;

    void OnInit();
    static int NextLevel();
    /// Throws for a booster that the table does not have.
    int GetLevelAppearBooster(BoosterType type) const;

private:
    void InitInAwake() override { OnInit(); }
    void OnAppPause(bool paused) override;

    void WriteFirstRunValues() const;
};

/// The look that the current colour permutation gives a colour of the level.
CandyColor ShownColor(CandyColor color);

} // namespace Cordale::Game::Common
