#pragma once

#include "board/model/level/Enums.h"
#include "platform/draw/Sprite.h"

#include <string>
#include <vector>

namespace Cordale::Game::Common {

/// Something a level asks of the player.
struct Goal {
    virtual ~Goal() = default;
    virtual bool IsComplete(const GameState& state) const = 0;
    virtual std::string ToString() const = 0;

    /// This goal as a `T`, or null.
    template <class T> T* As() { return dynamic_cast<T*>(this); }
    template <class T> const T* As() const { return dynamic_cast<const T*>(this); }
};

/// A goal that is shown as a picture and a number.
struct CollectGoal : Goal {
    virtual Sprite GetCollectItemSprite() const = 0;
    virtual int GetCollectNumber(const Level& level) const = 0;

    CuteAnimalType cuteAnimalType = CuteAnimalType::Chicken;
};

/// Complete when one of the game state's counters reaches `amount`.
struct CountGoal : CollectGoal {
    virtual int Collected(const GameState& state) const = 0;
    bool IsComplete(const GameState& state) const final { return Collected(state) >= amount; }
    int GetCollectNumber(const Level& /*level*/) const final { return amount; }

    int amount = 0;
};

/// Complete when every thing of its kind is gone; its widget on the display then sets `completed`.
struct ClearAllGoal : CollectGoal {
    bool IsComplete(const GameState& /*state*/) const final { return completed; }

    bool completed = false;
};

/// The goal of a special mode, which ends the level through its own flag in the game state.
struct ModeGoal : Goal {
    bool IsComplete(const GameState& /*state*/) const final { return completed; }

    bool completed = false;
};

struct CollectCandyGoal : CountGoal {
    CandyColor candyType = CandyColor::Blue;

    /// The colour as this play shows it.
    CandyColor SwitchCandyType() const;
    int Collected(const GameState& state) const override;
    Sprite GetCollectItemSprite() const override;
    std::string ToString() const override;
};

struct CollectMonekeyCandyGoal : CountGoal {
    CandyColor candyType = CandyColor::Blue;

    CandyColor SwitchCandyType() const;
    int Collected(const GameState& state) const override;
    Sprite GetCollectItemSprite() const override;
    std::string ToString() const override;
};

struct CollectElementGoal : CountGoal {
    ElementType elementType = ElementType::None;

    int Collected(const GameState& state) const override;
    Sprite GetCollectItemSprite() const override;
    std::string ToString() const override;
};

struct CollectSpecialBlockGoal : CountGoal {
    SpecialBlockType specialBlockType = SpecialBlockType::Bug;

    int Collected(const GameState& state) const override;
    Sprite GetCollectItemSprite() const override;
    std::string ToString() const override;
};

struct CollectCollectableGoal : CountGoal {
    CollectableType collectableType = CollectableType::Cherry;

    int Collected(const GameState& state) const override;
    Sprite GetCollectItemSprite() const override;
    std::string ToString() const override;
};

/// Set off special candies of one kind.
struct CollectSpecialCandy01Goal : CountGoal {
    ComonSpecialCandyType collectableType = ComonSpecialCandyType::Striped;

    int Collected(const GameState& state) const override;
    Sprite GetCollectItemSprite() const override;
    std::string ToString() const override;
};

/// Swap two special candies with each other.
struct MatchSpecialCandyGoal : CountGoal {
    MatchSpecialCandyGoalType collectableType = MatchSpecialCandyGoalType::StripedXStriped;

    int Collected(const GameState& state) const override;
    Sprite GetCollectItemSprite() const override;
    std::string ToString() const override;
};

struct CollectAllBiscuitGoal : ClearAllGoal {
    /// The level's biscuit cells, whatever their strength.
    static int GetNumber(const Level& level);
    Sprite GetCollectItemSprite() const override;
    int GetCollectNumber(const Level& level) const override;
    std::string ToString() const override;
};

struct CollectAllIceGoal : ClearAllGoal {
    int amount = 0;

    Sprite GetCollectItemSprite() const override;
    int GetCollectNumber(const Level& level) const override;
    std::string ToString() const override;
};

struct CollectAllTeddiesGoal : ClearAllGoal {
    Sprite GetCollectItemSprite() const override;
    int GetCollectNumber(const Level& level) const override;
    std::string ToString() const override;
};

struct DestroyAllChocolateGoal : ClearAllGoal {
    Sprite GetCollectItemSprite() const override;
    int GetCollectNumber(const Level& level) const override;
    std::string ToString() const override;
};

struct CollectSnailGoal : ClearAllGoal {
    Sprite GetCollectItemSprite() const override;
    int GetCollectNumber(const Level& level) const override;
    std::string ToString() const override;
};

/// Whether the goal bar shows the goal as a widget of its own. The teddies and the snails have counters of their own,
/// and the bosses, the duel, the frog and the shapes are shown by their modes.
bool HasGoalWidget(const Goal& goal);

/// The classic boss.
struct KillBossGoal : ModeGoal {
    BossType bossType = BossType::None;

    std::string ToString() const override;
};

/// The axe boss.
struct KillNewBoss1Goal : ModeGoal {
    CandyColor color = CandyColor::Blue;
    int health = 50;

    std::string ToString() const override;
};

/// The frog prince.
struct HoangTuEchGoal : ModeGoal {
    CandyColor color = CandyColor::Blue;

    std::string ToString() const override;
};

} // namespace Cordale::Game::Common

/// The parrot boss.
struct KillNewBoss2Goal : ModeGoal {
    int Health = 50;
    CandyColor color = CandyColor::Blue;
    int HitAfterTurnNumber = 3;

    std::string ToString() const override { return "KillNewBoss2Goal"; }
};

/// The duel.
struct BossPvPGoal : ModeGoal {
    CandyColor playerColor = CandyColor::Blue;
    CandyColor bossColor = CandyColor::Blue;
    int playerTarget = 10;
    int bossTarget = 10;

    std::string ToString() const override { return "BossPvPGoal"; }
};

struct SubShapeGoal {
    ShapeType type = ShapeType::Three;
    ShapeColor color = ShapeColor::All;
    int target = 1;
};

/// Make matches of given shapes, one after the other.
struct CollectShapeGoal : Goal {
    bool isCompleted = false;
    std::vector<SubShapeGoal> subGoals;

    bool IsComplete(const GameState& /*state*/) const override { return isCompleted; }
    std::string ToString() const override { return "CollectShapeGoal"; }
};
