/*
 * Hides the lookup of member names behind one plain overload for each enumeration that needs it,
 * so that callers include only Enums.h and stay clear of the Boost.Describe lists.
 */
#include "board/model/level/EnumDescriptions.h"
#include "platform/json/EnumNames.h"

namespace Cordale::Game::Common {

// These names also become parts of sprite paths: Goals.cpp turns `Red` into "Game/RedCandy", so a
// renamed member would ask for another picture.
std::string NameOf(CandyColor value) { return EnumName(value); }
std::string NameOf(ElementType value) { return EnumName(value); }
std::string NameOf(SpecialBlockType value) { return EnumName(value); }
std::string NameOf(CollectableType value) { return EnumName(value); }
std::string NameOf(BossType value) { return EnumName(value); }
std::string NameOf(BoosterType value) { return EnumName(value); }
std::string NameOf(TeddySize value) { return EnumName(value); }
std::string NameOf(CuteAnimalType value) { return EnumName(value); }
std::string NameOf(ComonSpecialCandyType value) { return EnumName(value); }
std::string NameOf(MatchSpecialCandyGoalType value) { return EnumName(value); }
std::string NameOf(ShapeType value) { return EnumName(value); }
std::string NameOf(ShapeColor value) { return EnumName(value); }

} // namespace Cordale::Game::Common
