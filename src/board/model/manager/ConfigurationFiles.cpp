// How the two configurations are written in their files.

#include "board/model/level/EnumDescriptions.h"
#include "board/model/manager/GameConfiguration.h"
#include "board/model/manager/ScoreConfig.h"
#include "platform/json/EnumNames.h"
#include "platform/json/JsonMapper.h"

namespace Cordale::Game::Common {

BOOST_DESCRIBE_ENUM(TileScoreType, NormalCandy, SpecialCandy, SpecialBlock, Collectable)
BOOST_DESCRIBE_STRUCT(ScoreOverride, (), (score))
BOOST_DESCRIBE_STRUCT(TileScore, (ScoreOverride), (type))
BOOST_DESCRIBE_STRUCT(ElementScore, (ScoreOverride), (type))
BOOST_DESCRIBE_STRUCT(GameConfiguration, (),
                      (maxLives, timeToNextLife, livesRefillCost, initialCoins, numExtraMoves, extraMovesCost,
                       numExtraTime, extraTimeCost, defaultTileScore, scoreOverrides, ingameBoosterAmount,
                       rewardedAdCoins))
BOOST_DESCRIBE_STRUCT(ScoreConfig, (),
                      (NOMRAL_CANDY_DAMAGE, BOSS_CANDY_DAMAGE, CREATE_STRIPED, CREATE_WRAPPED, CREATE_BOOM,
                       ACTIVE_STRIPED_BY_MATCH, ACTIVE_WRAPPED_BY_MATCH, COMBO_BOOM_WITH_NORMAL,
                       COMBO_BOOM_WITH_STRIPED, COMBO_BOOM_WITH_WRAPPED, COMBO_BOOM_WITH_BOOM,
                       COMBO_STRIPED_WITH_STRIPED, COMBO_STRIPED_WITH_WRAPPED, COMBO_WRAPPED_WITH_WRAPPED,
                       COMBO_BOOM_WITH_NORMAL_DAMAGE, COMBO_BOOM_WITH_STRIPED_DAMAGE, COMBO_BOOM_WITH_WRAPPED_DAMAGE,
                       COMBO_BOOM_WITH_BOOM_DAMAGE, COMBO_STRIPED_WITH_STRIPED_DAMAGE,
                       COMBO_STRIPED_WITH_WRAPPED_DAMAGE, COMBO_WRAPPED_WITH_WRAPPED_DAMAGE, BOOM_CREATE_NORMAL,
                       BOOM_CREATE_STRIPED, BOOM_CREATE_WRAPPED, EXPLODE_PRISION, EXPLODE_BISCUIT, EXPLODE_MONKEY,
                       EXPLODE_BUG, EXPLODE_ROCKET, EXPLODE_TEDDY_PIECE, EXPLODE_CHOCOLATE, EXPLODE_ICE, COLLECT_TEDDY,
                       COLLECT_BRING_DOWN, FINISH_BOSS_GOAL, FINISH_TEDDY_GOAL, REWARD_BUG_ITEM_GOAL,
                       REWARD_NORMAL_CANDY_GOAL, REWARD_SPECIAL_CANDY_GOAL, REWARD_BRING_DOWN_GOAL, REWARD_BISCUIT_GOAL,
                       REWARD_MONKEY_GOAL, REWARD_MOVE, BEE_HOUSE_COLLECTED, ROCKET_COLLECTED, SHAPE_COLLECTED,
                       SNAIL_COLLECTED, FROG_MODE_WIN))

std::string TileScore::ToString() const { return EnumName(type) + ": " + std::to_string(score); }
std::string ElementScore::ToString() const { return EnumName(type) + ": " + std::to_string(score); }

} // namespace Cordale::Game::Common

JSON_RECORD(GameConfiguration);
JSON_RECORD(ScoreConfig);

namespace {
const Json::Subtypes<ScoreOverride, TileScore, ElementScore> overrideTypes;
} // namespace
