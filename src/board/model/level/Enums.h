#pragma once

// The vocabulary of level files. Members are stored by name, and some by number, so none may be renamed or moved.

#include "foundation/Forward.h"

#include <string>

namespace Cordale::Game::Common {

enum class LimitType { Moves, Time };

/// The six playable colours, then the items of the boss fights.
enum class CandyColor {
    Blue,
    Green,
    Orange,
    Purple,
    Red,
    Yellow,
    BossItem_Crocodile,
    BossItem_Fox,
    BossItem_Bear,
    BossItem_Beaver
};

/// What a level file can ask for in a candy cell; the first ten are the `CandyColor`s.
enum class CandyType {
    BlueCandy,
    GreenCandy,
    OrangeCandy,
    PurpleCandy,
    RedCandy,
    YellowCandy,
    BossItem_Crocodile,
    BossItem_Fox,
    BossItem_Bear,
    BossItem_Beaver,
    RandomCandy,
    CounterBomb_BlueCandy,
    CounterBomb_GreenCandy,
    CounterBomb_OrangeCandy,
    CounterBomb_PurpleCandy,
    CounterBomb_RedCandy,
    CounterBomb_YellowCandy
};

enum class SpecialCandyType {
    BlueCandyHorizontalStriped,
    GreenCandyHorizontalStriped,
    OrangeCandyHorizontalStriped,
    PurpleCandyHorizontalStriped,
    RedCandyHorizontalStriped,
    YellowCandyHorizontalStriped,
    BlueCandyVerticalStriped,
    GreenCandyVerticalStriped,
    OrangeCandyVerticalStriped,
    PurpleCandyVerticalStriped,
    RedCandyVerticalStriped,
    YellowCandyVerticalStriped,
    BlueCandyWrapped,
    GreenCandyWrapped,
    OrangeCandyWrapped,
    PurpleCandyWrapped,
    RedCandyWrapped,
    YellowCandyWrapped,
    ColorBomb
};

/// The layers of a cell, each with its strengths.
enum class ElementType {
    None,
    Biscuit3,
    Biscuit2,
    Biscuit1,
    Ice,
    Ice2,
    Ice3,
    Prison3,
    Prison2,
    Prison1,
    TeddyX2,
    TeddyX1
};

enum class SpecialBlockType { Bug, Chocolate, Unbreakable, Rocket, BeeHouse };

enum class CollectableType { Cherry, Watermelon, Star };

enum class BossType { None, Crocodile, Fox, Bear, Beaver };

enum class BoosterType { Shovel, Bulldozer, ExtraMoves, Blender };

enum class AwardedSpecialCandyType { Striped, Wrapped };

enum class TeddySize { Size1x1, Size2x2, Size2x3, Size3x3 };

enum class TeddyElementType { TeddyX1, TeddyX2 };

enum class CuteAnimalType { Chicken, Dog, Frog, Mouse, Pig, Sheep };

/// A kind of special candy, as goals count it.
enum class ComonSpecialCandyType { Striped, Wrapped, Boom };

/// A combination of two special candies, as goals count it.
enum class MatchSpecialCandyGoalType {
    StripedXStriped,
    StripedXWrapped,
    StripedXBoom,
    WrappedXWrapped,
    WrappedXBoom,
    BoomXBoom
};

enum class ShapeType { Three, Four, Five, T, L };

/// In an order of its own, not that of `CandyColor`.
enum class ShapeColor { Blue, Green, Yellow, Red, Purple, Orange, All };

inline constexpr int PLAYABLE_COLOR_COUNT = 6;

/// The name of a member, or the number of a value that has none.
std::string NameOf(CandyColor value);
std::string NameOf(ElementType value);
std::string NameOf(SpecialBlockType value);
std::string NameOf(CollectableType value);
std::string NameOf(BossType value);
std::string NameOf(BoosterType value);
std::string NameOf(TeddySize value);
std::string NameOf(CuteAnimalType value);
std::string NameOf(ComonSpecialCandyType value);
std::string NameOf(MatchSpecialCandyGoalType value);
std::string NameOf(ShapeType value);
std::string NameOf(ShapeColor value);

} // namespace Cordale::Game::Common
