/*
 * Supplies what the concrete goals differ in: the counter they read, their picture, their number
 * and their text. For counting goals, `Collected` picks a tally of the `GameState` and the base
 * class compares it with `amount`. Goals that clear everything instead derive their number mostly
 * from the level record, while their completion rests on a flag set from outside. Names from
 * `NameOf` go into both texts and sprite paths, which ties the pictures to the spelling of the
 * enumeration members.
 */
#include "board/model/level/Goals.h"

#include "board/model/level/GameState.h"
#include "board/model/level/GoalUtils.h"
#include "board/model/manager/PuzzleMatchManager.h"

namespace Cordale::Game::Common {
namespace {

Sprite Picture(const std::string& name) { return Sprite("Game/" + name); }

std::string CollectText(int amount, const std::string& what) {
    return "Collect " + std::to_string(amount) + " " + what;
}

} // namespace

// The level's colour passes through `ShownColor` before it is used for the counter and the
// picture, so that both follow the colour this play shows.
CandyColor CollectCandyGoal::SwitchCandyType() const { return ShownColor(candyType); }
// A colour not yet counted reads as 0. With an `amount` of 10 the goal is open at 9 and complete
// from 10 on; with an `amount` of 0 it is complete from the start.
int CollectCandyGoal::Collected(const GameState& state) const { return state.collectedCandies[SwitchCandyType()]; }
Sprite CollectCandyGoal::GetCollectItemSprite() const { return Picture(NameOf(SwitchCandyType()) + "Candy"); }
std::string CollectCandyGoal::ToString() const { return CollectText(amount, NameOf(candyType)); }

CandyColor CollectMonekeyCandyGoal::SwitchCandyType() const { return ShownColor(candyType); }
int CollectMonekeyCandyGoal::Collected(const GameState& state) const {
    // Reads a tally apart from `collectedCandies`, so candies counted for one kind of goal do not
    // advance the other.
    return state.monkeyCollectCandies[SwitchCandyType()];
}
Sprite CollectMonekeyCandyGoal::GetCollectItemSprite() const {
    return Picture("Monkey_" + NameOf(SwitchCandyType()) + "Candy");
}
std::string CollectMonekeyCandyGoal::ToString() const { return CollectText(amount, "Monkey " + NameOf(candyType)); }

// Each strength is a member of its own with its own count: a goal for `Ice2` is not advanced by
// `Ice`.
int CollectElementGoal::Collected(const GameState& state) const { return state.collectedElements[elementType]; }
Sprite CollectElementGoal::GetCollectItemSprite() const { return Picture(NameOf(elementType)); }
std::string CollectElementGoal::ToString() const { return CollectText(amount, NameOf(elementType)); }

int CollectSpecialBlockGoal::Collected(const GameState& state) const {
    return state.collectedSpecialBlocks[specialBlockType];
}
Sprite CollectSpecialBlockGoal::GetCollectItemSprite() const { return Picture(NameOf(specialBlockType)); }
std::string CollectSpecialBlockGoal::ToString() const { return CollectText(amount, NameOf(specialBlockType)); }

int CollectCollectableGoal::Collected(const GameState& state) const {
    return state.collectedCollectables[collectableType];
}
Sprite CollectCollectableGoal::GetCollectItemSprite() const { return Picture(NameOf(collectableType)); }
std::string CollectCollectableGoal::ToString() const { return CollectText(amount, NameOf(collectableType)); }

int CollectSpecialCandy01Goal::Collected(const GameState& state) const {
    return state.collectedComonSpecialCandy[collectableType];
}
Sprite CollectSpecialCandy01Goal::GetCollectItemSprite() const {
    // The prefix keeps these apart from other pictures: `Striped` becomes
    // "Game/CandyComon_Striped".
    return Picture("CandyComon_" + NameOf(collectableType));
}
std::string CollectSpecialCandy01Goal::ToString() const { return CollectText(amount, NameOf(collectableType)); }

int MatchSpecialCandyGoal::Collected(const GameState& state) const {
    return state.collectedMatchSpecialCandy[collectableType];
}
Sprite MatchSpecialCandyGoal::GetCollectItemSprite() const { return Picture(NameOf(collectableType)); }
std::string MatchSpecialCandyGoal::ToString() const { return CollectText(amount, NameOf(collectableType)); }

// Static, so the biscuits can be counted without a goal at hand. It looks only at the layer below
// the piece, and a cell counts once whatever its strength: one `Biscuit3` and one `Biscuit1` make
// 2.
int CollectAllBiscuitGoal::GetNumber(const Level& level) {
    return GoalUtils::GetTileNumberInLevel<LevelTile>(
        level, [](const LevelTile& cell) { return ElementTypeExtension::IsBiscuit(cell.belowElement); });
}
int CollectAllBiscuitGoal::GetCollectNumber(const Level& level) const { return GetNumber(level); }
Sprite CollectAllBiscuitGoal::GetCollectItemSprite() const { return Picture("Biscuit"); }
std::string CollectAllBiscuitGoal::ToString() const { return "Destroy all biscuit"; }

// The number comes from the goal itself, not from a count of the level's cells. As with the other
// goals of this family, it plays no part in `IsComplete`, which reads only `completed`.
int CollectAllIceGoal::GetCollectNumber(const Level& /*level*/) const { return amount; }
Sprite CollectAllIceGoal::GetCollectItemSprite() const { return Picture("Ice"); }
std::string CollectAllIceGoal::ToString() const { return "Destroy all Ices"; }

// Counts teddies, not the cells they cover: one of `Size2x2` adds 1.
int CollectAllTeddiesGoal::GetCollectNumber(const Level& level) const { return static_cast<int>(level.teddies.size()); }
Sprite CollectAllTeddiesGoal::GetCollectItemSprite() const { return Picture("Teddy"); }
std::string CollectAllTeddiesGoal::ToString() const { return "Collect All Teddies"; }

int DestroyAllChocolateGoal::GetCollectNumber(const Level& level) const {
    // Other special blocks share the tile class, so the type has to be tested as well.
    return GoalUtils::GetTileNumberInLevel<SpecialBlockTile>(
        level, [](const SpecialBlockTile& block) { return block.type == SpecialBlockType::Chocolate; });
}
Sprite DestroyAllChocolateGoal::GetCollectItemSprite() const { return Picture("Chocolate"); }
std::string DestroyAllChocolateGoal::ToString() const { return "Destroy all chocolate"; }

int CollectSnailGoal::GetCollectNumber(const Level& level) const {
    // No test is passed, and an empty one accepts every tile of the class.
    return GoalUtils::GetTileNumberInLevel<SnailTile>(level);
}
Sprite CollectSnailGoal::GetCollectItemSprite() const { return Picture("Snail"); }
std::string CollectSnailGoal::ToString() const { return "Bring All Snails on Top!"; }

std::string KillBossGoal::ToString() const { return "Kill the Boss:  " + NameOf(bossType); }
std::string KillNewBoss1Goal::ToString() const { return "Kill New Boss 1:  " + NameOf(color); }
std::string HoangTuEchGoal::ToString() const { return "Hoang Tu Ech"; }

// Mode goals and the shape goal do not derive from `CollectGoal`, so the first cast already rules
// them out. A new kind of `CollectGoal` gets a widget unless it is excluded here.
bool HasGoalWidget(const Goal& goal) {
    return goal.As<CollectGoal>() && !goal.As<CollectAllTeddiesGoal>() && !goal.As<CollectSnailGoal>();
}

} // namespace Cordale::Game::Common
