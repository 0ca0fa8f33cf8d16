#pragma once

#include "board/model/level/Goals.h"
#include "board/model/level/LevelTile.h"

#include <map>
#include <memory>
#include <vector>

/// The classic boss of a level; `None` means that it has none.
struct Boss {
    BossType type = BossType::None;
    int MaxHealth = 100;
};

/// One cell of the frog's path.
struct FrogData {
    int x = 0, y = 0;
};

namespace Cordale::Game::Common {

struct Coor {
    int x = 0, y = 0;
    bool operator==(const Coor&) const = default;
};

/// One cell of a moving floor.
struct FloorData {
    int x = 0, y = 0;
};

struct TileDef {
    const int x, y;
};

/// One end of a portal. An even `index` is an entrance, and the next one its exit.
struct TeleportData {
    int x = -1, y = -1;
    int index = 0;
};

/// A teddy that lies under the covers of a block of cells.
struct TeddyLevelStore {
    int index = 0;
    int startX = 0, startY = 0;
    TeddySize teddySize = TeddySize::Size1x1;
    TeddyElementType teddyElementType = TeddyElementType::TeddyX1;
    /// The indices of its cells.
    std::vector<int> teddyList;
};

/// The record of one level file. The board plays on a copy of its own, whose layers it wears down.
struct Level {
    int id = 0;
    int width = 0, height = 0;
    /// The cell (x, y) is entry x + y * width; row 0 is the top row.
    std::vector<std::shared_ptr<LevelTile>> tiles;
    LimitType limitType = LimitType::Moves;
    int limit = 0;
    /// The first one decides the level's mode.
    std::vector<std::shared_ptr<Goal>> goals;
    std::vector<CandyColor> availableColors;
    int spawnCounterBoomPercent = 0;
    int spawnRocketPercent = 0;
    int score1 = 0, score2 = 0, score3 = 0;
    AwardedSpecialCandyType awardedSpecialCandyType = AwardedSpecialCandyType::Striped;
    int collectableChance = 0;
    std::map<BoosterType, bool> availableBoosters;
    std::vector<TeddyLevelStore> teddies;
    Boss boss;
    std::vector<TeleportData> teleports;
    std::vector<std::vector<FloorData>> floors;
    std::vector<FrogData> frogData;
    std::vector<Coor> bringdownPositions;
    int counterBoomMin = 1, counterBoomMax = 3;
    bool useRandomColor = true;

    /// The first goal if it is a `T`, else null; later goals are not looked at.
    template <class T> T* GetFirstGoal() const { return goals.empty() ? nullptr : goals.front()->As<T>(); }
    template <class T> bool ContainGoal() const {
        for (const auto& goal : goals) {
            if (goal->As<T>()) return true;
        }
        return false;
    }
    /// Whether the level is fought against a classic boss, the axe boss, the parrot or the duel opponent.
    bool isKillBossMode() const;
    /// The portal end on the cell of this index, or null.
    const TeleportData* GetTeleport(int cellIndex) const;
};

} // namespace Cordale::Game::Common
