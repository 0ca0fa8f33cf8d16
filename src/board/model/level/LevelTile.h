#pragma once

#include "board/model/level/Enums.h"

namespace Cordale::Game::Common {

/// One cell of a level. Its class says what stands on it at the start: a plain `LevelTile` is an empty cell.
struct LevelTile {
    virtual ~LevelTile() = default;

    /// This cell as a `T`, or null.
    template <class T> const T* As() const { return dynamic_cast<const T*>(this); }
    /// Asked on every step of every fall, so it does without a cast.
    virtual bool IsHole() const { return false; }

    int bugHealth = -1;
    ElementType belowElement = ElementType::None;
    ElementType aboveElement = ElementType::None;
};

struct CandyTile : LevelTile {
    CandyType type = CandyType::BlueCandy;
};

struct CandyMonkeyTile : LevelTile {
    CandyType type = CandyType::BlueCandy;
};

struct SnailTile : LevelTile {
    CandyType type = CandyType::BlueCandy;
};

struct CounterBombTile : LevelTile {
    int bombHealth = 3;
    CandyType type = CandyType::BlueCandy;
};

struct SpecialCandyTile : LevelTile {
    SpecialCandyType type = SpecialCandyType::BlueCandyHorizontalStriped;
};

struct SpecialBlockTile : LevelTile {
    SpecialBlockType type = SpecialBlockType::Bug;
    int RocketHealth = 3;
    int BeeHealth = 3;
};

struct CollectableTile : LevelTile {
    CollectableType type = CollectableType::Cherry;
};

/// No cell at all.
struct HoleTile : LevelTile {
    bool IsHole() const override { return true; }
};

/// Starts empty, like a plain cell.
struct BossCandyTile : LevelTile {
    BossType type = BossType::None;
};

} // namespace Cordale::Game::Common

namespace ElementTypeExtension {

constexpr bool IsNone(ElementType type) { return type == ElementType::None; }
constexpr bool IsBiscuit(ElementType type) { return type >= ElementType::Biscuit3 && type <= ElementType::Biscuit1; }
constexpr bool IsIce(ElementType type) { return type >= ElementType::Ice && type <= ElementType::Ice3; }
constexpr bool IsPrison(ElementType type) { return type >= ElementType::Prison3 && type <= ElementType::Prison1; }
constexpr bool IsTeddy(ElementType type) { return type == ElementType::TeddyX2 || type == ElementType::TeddyX1; }

} // namespace ElementTypeExtension
