// How a level is written in its file.

#include "board/model/level/EnumDescriptions.h"
#include "board/model/level/Level.h"
#include "board/model/level/LevelCheck.h"
#include "foundation/FileUtils.h"
#include "platform/core/Log.h"
#include "platform/core/PerGame.h"
#include "platform/json/JsonMapper.h"

#include <fmt/format.h>

#include <set>

namespace Cordale::Game::Common {

// Boost.Describe knows just what is listed here: the base in the second list, the struct's own
// members in the third. A member added to a struct but not to its line stays hidden from code that
// walks the descriptions. The macro also keeps each member's name as text, so renaming a member
// changes that text.
BOOST_DESCRIBE_STRUCT(LevelTile, (), (bugHealth, belowElement, aboveElement))
BOOST_DESCRIBE_STRUCT(CandyTile, (LevelTile), (type))
BOOST_DESCRIBE_STRUCT(CandyMonkeyTile, (LevelTile), (type))
BOOST_DESCRIBE_STRUCT(SnailTile, (LevelTile), (type))
BOOST_DESCRIBE_STRUCT(CounterBombTile, (LevelTile), (bombHealth, type))
BOOST_DESCRIBE_STRUCT(SpecialCandyTile, (LevelTile), (type))
BOOST_DESCRIBE_STRUCT(SpecialBlockTile, (LevelTile), (type, RocketHealth, BeeHealth))
BOOST_DESCRIBE_STRUCT(CollectableTile, (LevelTile), (type))
BOOST_DESCRIBE_STRUCT(HoleTile, (LevelTile), ())
BOOST_DESCRIBE_STRUCT(BossCandyTile, (LevelTile), (type))

BOOST_DESCRIBE_STRUCT(CollectGoal, (), (cuteAnimalType))
BOOST_DESCRIBE_STRUCT(CountGoal, (CollectGoal), (amount))
BOOST_DESCRIBE_STRUCT(CollectCandyGoal, (CountGoal), (candyType))
BOOST_DESCRIBE_STRUCT(CollectMonekeyCandyGoal, (CountGoal), (candyType))
BOOST_DESCRIBE_STRUCT(CollectElementGoal, (CountGoal), (elementType))
BOOST_DESCRIBE_STRUCT(CollectSpecialBlockGoal, (CountGoal), (specialBlockType))
BOOST_DESCRIBE_STRUCT(CollectCollectableGoal, (CountGoal), (collectableType))
BOOST_DESCRIBE_STRUCT(CollectSpecialCandy01Goal, (CountGoal), (collectableType))
BOOST_DESCRIBE_STRUCT(MatchSpecialCandyGoal, (CountGoal), (collectableType))
BOOST_DESCRIBE_STRUCT(ClearAllGoal, (CollectGoal), (completed))
BOOST_DESCRIBE_STRUCT(CollectAllBiscuitGoal, (ClearAllGoal), ())
BOOST_DESCRIBE_STRUCT(CollectAllIceGoal, (ClearAllGoal), (amount))
BOOST_DESCRIBE_STRUCT(CollectAllTeddiesGoal, (ClearAllGoal), ())
BOOST_DESCRIBE_STRUCT(DestroyAllChocolateGoal, (ClearAllGoal), ())
BOOST_DESCRIBE_STRUCT(CollectSnailGoal, (ClearAllGoal), ())
BOOST_DESCRIBE_STRUCT(ModeGoal, (), (completed))
BOOST_DESCRIBE_STRUCT(KillBossGoal, (ModeGoal), (bossType))
BOOST_DESCRIBE_STRUCT(KillNewBoss1Goal, (ModeGoal), (color, health))
BOOST_DESCRIBE_STRUCT(HoangTuEchGoal, (ModeGoal), (color))

BOOST_DESCRIBE_STRUCT(Coor, (), (x, y))
BOOST_DESCRIBE_STRUCT(FloorData, (), (x, y))
BOOST_DESCRIBE_STRUCT(TeleportData, (), (x, y, index))
BOOST_DESCRIBE_STRUCT(TeddyLevelStore, (), (index, startX, startY, teddySize, teddyElementType, teddyList))
BOOST_DESCRIBE_STRUCT(Level, (),
                      (id, width, height, tiles, limitType, limit, goals, availableColors, spawnCounterBoomPercent,
                       spawnRocketPercent, score1, score2, score3, awardedSpecialCandyType, collectableChance,
                       availableBoosters, teddies, boss, teleports, floors, frogData, bringdownPositions,
                       counterBoomMin, counterBoomMax, useRandomColor))

} // namespace Cordale::Game::Common

// Boost.Describe finds a description through the namespace of the type it belongs to. These types
// are declared outside `Cordale::Game::Common`, so their lines cannot move into the block above.
BOOST_DESCRIBE_STRUCT(Boss, (), (type, MaxHealth))
BOOST_DESCRIBE_STRUCT(FrogData, (), (x, y))
BOOST_DESCRIBE_STRUCT(KillNewBoss2Goal, (ModeGoal), (Health, color, HitAfterTurnNumber))
BOOST_DESCRIBE_STRUCT(BossPvPGoal, (ModeGoal), (playerColor, bossColor, playerTarget, bossTarget))
BOOST_DESCRIBE_STRUCT(SubShapeGoal, (), (type, color, target))
BOOST_DESCRIBE_STRUCT(CollectShapeGoal, (), (isCompleted, subGoals))

JSON_RECORD(Level);

namespace {

// The base comes first, then the classes that a cell may have. Nothing below uses this object
// again: it does its work while it is constructed, so it must stay even though it looks idle.
const Json::Subtypes<LevelTile, CandyTile, CandyMonkeyTile, SnailTile, CounterBombTile, SpecialCandyTile,
                     SpecialBlockTile, CollectableTile, HoleTile, BossCandyTile>
    cellTypes;

// `CollectGoal`, `CountGoal`, `ClearAllGoal` and `ModeGoal` are described above but not listed
// here, because they only lend members to the goals that derive from them. A new goal class needs
// both its description and a place in this list.
const Json::Subtypes<Goal, CollectCandyGoal, CollectMonekeyCandyGoal, CollectElementGoal, CollectSpecialBlockGoal,
                     CollectCollectableGoal, CollectSpecialCandy01Goal, MatchSpecialCandyGoal, CollectAllBiscuitGoal,
                     CollectAllIceGoal, CollectAllTeddiesGoal, DestroyAllChocolateGoal, CollectSnailGoal, KillBossGoal,
                     KillNewBoss1Goal, HoangTuEchGoal, KillNewBoss2Goal, BossPvPGoal, CollectShapeGoal>
    goalTypes;

/// The lines already told in this game: a level is loaded again each time it is opened or played.
PerGame<std::set<std::string>> toldNotices;

// `insert` reports whether the line was new, so a repeat of exactly the same text is dropped. The
// path is part of the line, so the same notice about two levels is told for both.
void TellOnce(const std::string& line) {
    if (toldNotices->insert(line).second) Log::Notice(line);
}

} // namespace

// Gives a record that is never null, or throws. The notices about chances go out before the record
// is checked for faults, so they appear even for a level that is then refused.
std::shared_ptr<Level> Cordale::Core::FileUtils::LoadLevelFile(int level) {
    const std::string path = LevelPath(level);
    auto record = std::make_shared<Level>(LoadJsonRecord<Level>(path));
    for (const std::string& moved : LevelCheck::ReadChances(*record)) TellOnce(fmt::format("{}.json: {}", path, moved));
    // The board reads the level again by its id, and would play another one.
    const auto fault = record->id == level ? LevelCheck::FindFault(*record)
                                           : "id: " + std::to_string(record->id) + " is not the file's number";
    // The id is compared first, and `FindFault` runs only when it matches. If file 12 holds the id
    // 21, the message ends with "id: 21 is not the file's number". Both outcomes end up in one
    // optional, where empty means that the level can be used.
    if (fault) throw std::runtime_error(path + ".json: " + *fault);
    return record;
}
