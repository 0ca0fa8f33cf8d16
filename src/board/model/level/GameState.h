#pragma once

#include "board/model/level/Enums.h"

#include <map>

namespace Cordale::Game::Common {

/// A count for every member of an enumeration, each starting at 0.
template <class Key> class Tally {
public:
    int operator[](Key key) const {
        const auto found = counts.find(key);
        return found == counts.end() ? 0 : found->second;
    }
    void Add(Key key) { ++counts[key]; }

private:
    std::map<Key, int> counts;
};

/// What one play of a level has achieved so far. It tells nobody: whoever counts also refreshes the display.
class GameState {
public:
    int score = 0;
    Tally<CandyColor> collectedCandies;
    Tally<CandyColor> monkeyCollectCandies;
    Tally<ElementType> collectedElements;
    Tally<SpecialBlockType> collectedSpecialBlocks;
    Tally<CollectableType> collectedCollectables;
    Tally<ComonSpecialCandyType> collectedComonSpecialCandy;
    Tally<MatchSpecialCandyGoalType> collectedMatchSpecialCandy;
    bool destroyedAllChocolates = false;
    bool destroyedAllBiscuit = false;
    bool collectAllTeddies = false;
    bool bossKilled = false;
    bool newboss1Killed = false;
    bool newboss2Killed = false;
    bool collectAllSnail = false;
    bool frogPrinceComplete = false;
    bool collectShapeComplete = false;
    bool pvpBossComplete = false;

    void Reset() { *this = {}; }
    void AddCandy(CandyColor color) { collectedCandies.Add(color); }
    void AddMoneyCandy(CandyColor color) { monkeyCollectCandies.Add(color); }
    void AddElement(ElementType element) { collectedElements.Add(element); }
    void AddSpecialBlock(SpecialBlockType block) { collectedSpecialBlocks.Add(block); }
    void AddCollectable(CollectableType collectable) { collectedCollectables.Add(collectable); }
    void AddComonSpecialCandy(ComonSpecialCandyType kind) { collectedComonSpecialCandy.Add(kind); }
    void AddMatchedSpecialCandy(MatchSpecialCandyGoalType kind) { collectedMatchSpecialCandy.Add(kind); }

    /// A special mode has been won, which wins the level whatever its other goals.
    bool IsModeWon() const {
        return bossKilled || newboss1Killed || newboss2Killed || collectShapeComplete || pvpBossComplete ||
               frogPrinceComplete || collectAllSnail;
    }
};

} // namespace Cordale::Game::Common
