/*
 * Attaches a compile-time list of members to each enumeration of the level vocabulary through
 * Boost.Describe, so that generic code can go between values and names without a table for each
 * type. The macro emits declarations that are found by argument-dependent lookup, so they have to
 * stand in the namespace of the enumerations themselves. The lists are kept by hand beside the
 * definitions in Enums.h: a name that the enumeration lacks fails to compile, but a member left
 * out here compiles and is merely unknown to code that walks the list.
 */
#pragma once

// For the source files that map records holding these enumerations to JSON.

#include "board/model/level/Enums.h"

#include <boost/describe/enum.hpp>

namespace Cordale::Game::Common {

// The first argument is the type and the rest are its members. Each number comes from the
// enumeration, not from the position in this list: `Red` is 4 in `CandyColor` but 3 in
// `ShapeColor`.
BOOST_DESCRIBE_ENUM(LimitType, Moves, Time)
BOOST_DESCRIBE_ENUM(CandyColor, Blue, Green, Orange, Purple, Red, Yellow, BossItem_Crocodile, BossItem_Fox,
                    BossItem_Bear, BossItem_Beaver)
BOOST_DESCRIBE_ENUM(CandyType, BlueCandy, GreenCandy, OrangeCandy, PurpleCandy, RedCandy, YellowCandy,
                    BossItem_Crocodile, BossItem_Fox, BossItem_Bear, BossItem_Beaver, RandomCandy,
                    CounterBomb_BlueCandy, CounterBomb_GreenCandy, CounterBomb_OrangeCandy, CounterBomb_PurpleCandy,
                    CounterBomb_RedCandy, CounterBomb_YellowCandy)
BOOST_DESCRIBE_ENUM(SpecialCandyType, BlueCandyHorizontalStriped, GreenCandyHorizontalStriped,
                    OrangeCandyHorizontalStriped, PurpleCandyHorizontalStriped, RedCandyHorizontalStriped,
                    YellowCandyHorizontalStriped, BlueCandyVerticalStriped, GreenCandyVerticalStriped,
                    OrangeCandyVerticalStriped, PurpleCandyVerticalStriped, RedCandyVerticalStriped,
                    YellowCandyVerticalStriped, BlueCandyWrapped, GreenCandyWrapped, OrangeCandyWrapped,
                    PurpleCandyWrapped, RedCandyWrapped, YellowCandyWrapped, ColorBomb)
BOOST_DESCRIBE_ENUM(ElementType, None, Biscuit3, Biscuit2, Biscuit1, Ice, Ice2, Ice3, Prison3, Prison2, Prison1,
                    TeddyX2, TeddyX1)
BOOST_DESCRIBE_ENUM(SpecialBlockType, Bug, Chocolate, Unbreakable, Rocket, BeeHouse)
BOOST_DESCRIBE_ENUM(CollectableType, Cherry, Watermelon, Star)
BOOST_DESCRIBE_ENUM(BossType, None, Crocodile, Fox, Bear, Beaver)
BOOST_DESCRIBE_ENUM(BoosterType, Shovel, Bulldozer, ExtraMoves, Blender)
BOOST_DESCRIBE_ENUM(AwardedSpecialCandyType, Striped, Wrapped)
BOOST_DESCRIBE_ENUM(TeddySize, Size1x1, Size2x2, Size2x3, Size3x3)
BOOST_DESCRIBE_ENUM(TeddyElementType, TeddyX1, TeddyX2)
BOOST_DESCRIBE_ENUM(CuteAnimalType, Chicken, Dog, Frog, Mouse, Pig, Sheep)
BOOST_DESCRIBE_ENUM(ComonSpecialCandyType, Striped, Wrapped, Boom)
BOOST_DESCRIBE_ENUM(MatchSpecialCandyGoalType, StripedXStriped, StripedXWrapped, StripedXBoom, WrappedXWrapped,
                    WrappedXBoom, BoomXBoom)
BOOST_DESCRIBE_ENUM(ShapeType, Three, Four, Five, T, L)
BOOST_DESCRIBE_ENUM(ShapeColor, Blue, Green, Yellow, Red, Purple, Orange, All)

} // namespace Cordale::Game::Common
