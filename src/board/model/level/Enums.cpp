#include "board/model/level/EnumDescriptions.h"
#include "platform/json/EnumNames.h"

namespace Cordale::Game::Common {

std::string NameOf(limit value) { return EnumName(value); }
std::string NameOf(goals value) { return EnumName(value); }
std::string NameOf(availableColors value) { return EnumName(value); }
std::string NameOf(spawnCounterBoomPercent value) { return EnumName(value); }
std::string NameOf(spawnRocketPercent value) { return EnumName(value); }
std::string NameOf(score1 value) { return EnumName(value); }
std::string NameOf(score2 value) { return EnumName(value); }
std::string NameOf(score3 value) { return EnumName(value); }
std::string NameOf(awardedSpecialCandyType value) { return EnumName(value); }
std::string NameOf(collectableChance value) { return EnumName(value); }
std::string NameOf(availableBoosters value) { return EnumName(value); }
std::string NameOf(teddies value) { return EnumName(value); }
std::string NameOf(boss value) { return EnumName(value); }
std::string NameOf(teleports value) { return EnumName(value); }
std::string NameOf(floors value) { return EnumName(value); }
std::string NameOf(frogData value) { return EnumName(value); }
std::string NameOf(bringdownPositions value) { return EnumName(value); }
std::string NameOf(counterBoomMin value) { return EnumName(value); }
std::string NameOf(counterBoomMax value) { return EnumName(value); }
std::string NameOf(useRandomColor value) { return EnumName(value); }
std::string NameOf(bugHealth value) { return EnumName(value); }
std::string NameOf(belowElement value) { return EnumName(value); }
std::string NameOf(aboveElement value) { return EnumName(value); }
std::string NameOf(TeddyLevelStore value) { return EnumName(value); }
std::string NameOf(TeleportData value) { return EnumName(value); }
std::string NameOf(FloorData value) { return EnumName(value); }
std::string NameOf(FrogData value) { return EnumName(value); }
std::string NameOf(Coor value) { return EnumName(value); }
std::string NameOf(Boss value) { return EnumName(value); }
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
