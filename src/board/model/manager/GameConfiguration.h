#pragma once

#include "board/model/level/Enums.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

/// The coin prices of the boosters, as the remote configuration gives them.
struct BoosterData {
    int ExtraMovePrice = 150;
    int ShovelPrice = 100;
    int BulldozerPrice = 300;
    int MiniTwisterPrice = 700;
};

namespace Cordale::Game::Common {

enum class TileScoreType { NormalCandy, SpecialCandy, SpecialBlock, Collectable };

/// A score that replaces `GameConfiguration::defaultTileScore`.
struct ScoreOverride {
    virtual ~ScoreOverride() = default;
    virtual std::string ToString() const = 0;

    int score = 0;
};

struct TileScore : ScoreOverride {
    TileScoreType type = TileScoreType::NormalCandy;

    std::string ToString() const override;
};

struct ElementScore : ScoreOverride {
    ElementType type = ElementType::None;

    std::string ToString() const override;
};

/// The resource "game_configuration": lives, coins and booster amounts. The scores of play are in `ScoreConfig`.
struct GameConfiguration {
    int maxLives = 0;
    /// In seconds.
    int timeToNextLife = 0;
    int livesRefillCost = 0;
    int initialCoins = 0;
    int numExtraMoves = 0;
    int extraMovesCost = 0;
    int numExtraTime = 0;
    int extraTimeCost = 0;
    int defaultTileScore = 0;
    std::vector<std::shared_ptr<ScoreOverride>> scoreOverrides;
    /// How many boosters one purchase gives. Read it through `GetBoosterAmount`, as a file may leave kinds out.
    std::map<BoosterType, int> ingameBoosterAmount{
        {BoosterType::Shovel, 1}, {BoosterType::Bulldozer, 1}, {BoosterType::ExtraMoves, 1}, {BoosterType::Blender, 1}};
    int rewardedAdCoins = 0;

    /// The values of the shipped file, which stand in for any that a file gets wrong.
    static GameConfiguration BuiltIn();
    /// Asks the remote configuration each time.
    static int GetBoosterCost(BoosterType boosterType);
    /// A kind that the file leaves out gives as many as it would without a file.
    int GetBoosterAmount(BoosterType boosterType) const;
    int GetTileScore(Ref<Tile> tile) const;
    int GetElementScore(ElementType type) const;
};

/// The resource "game_configuration". A file that does not read gives `BuiltIn()`. A member that the file leaves out
/// keeps its value at creation, and a value that does not read or is out of its range, left out or not, gives the
/// built-in one for its key, named on stderr.
GameConfiguration ReadGameConfiguration();

} // namespace Cordale::Game::Common
