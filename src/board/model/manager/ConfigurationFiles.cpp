// How the two configurations are written in their files, and how they are read: a member left out keeps its value at
// creation, and each value that does not read, or lies outside what the game can play with, is named on stderr and
// replaced by its built-in value.

#include "board/model/level/EnumDescriptions.h"
#include "board/model/manager/GameConfiguration.h"
#include "board/model/manager/ScoreConfig.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/json/JsonMapper.h"
#include "platform/storage/Resources.h"

#include <fmt/format.h>

#include <map>
#include <optional>
#include <stdexcept>

namespace Cordale::Game::Common {

// The two kinds of override share `score` through their base, but each describes its own `type`,
// since one holds a `TileScoreType` and the other an `ElementType`.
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

namespace Cordale::Game::Common {
namespace {

// `ScoreOverride` has a pure virtual method and cannot be created itself, so reading
// `scoreOverrides` depends on the concrete classes named here.
const Json::Subtypes<ScoreOverride, TileScore, ElementScore> overrideTypes;

/// The values that the game can play with, both ends included.
struct Range {
    int least = 0;
    int most = 0;
};

/// No score alone comes near what a whole game's score can hold.
constexpr Range SCORE_RANGE{0, 1'000'000};
/// A price of 0 gives the thing away, as the configuration at creation does with a refill of lives.
constexpr Range PRICE_RANGE{0, 100'000};
constexpr Range UNUSED_RANGE{0, 100'000};

// The keys are the member names of `GameConfiguration`, and each described member needs an entry,
// or reading the configuration throws. For `scoreOverrides` and `ingameBoosterAmount` the range
// holds for each score or amount inside. `timeToNextLife` may be at most a week, 604800 seconds.
const std::map<std::string_view, Range, std::less<>> GAME_RANGES{{"maxLives", {1, 99}},
                                                                 {"timeToNextLife", {0, 7 * 24 * 3600}},
                                                                 {"livesRefillCost", PRICE_RANGE},
                                                                 {"initialCoins", {0, 1'000'000}},
                                                                 {"numExtraMoves", {1, 50}},
                                                                 {"extraMovesCost", UNUSED_RANGE},
                                                                 {"numExtraTime", UNUSED_RANGE},
                                                                 {"extraTimeCost", UNUSED_RANGE},
                                                                 {"defaultTileScore", SCORE_RANGE},
                                                                 {"scoreOverrides", SCORE_RANGE},
                                                                 {"ingameBoosterAmount", {1, 99}},
                                                                 {"rewardedAdCoins", UNUSED_RANGE}};

// An empty result means that the value is acceptable. With the range 1 to 99, 99 passes and 120
// gives "120 is outside 1 to 99". `ReadChecked` picks among the three overloads by the type of the
// member.
std::optional<std::string> FaultOf(int value, Range range) {
    if (value >= range.least && value <= range.most) return {};
    return fmt::format("{} is outside {} to {}", value, range.least, range.most);
}

// Stops at the first amount out of range, and that one fault makes the caller replace the whole
// map, not just the one kind. An empty map passes, as `GetBoosterAmount` fills in for kinds left
// out.
std::optional<std::string> FaultOf(const std::map<BoosterType, int>& amounts, Range range) {
    for (const auto& [booster, amount] : amounts) {
        if (auto fault = FaultOf(amount, range)) return NameOf(booster) + ": " + *fault;
    }
    return {};
}

std::optional<std::string> FaultOf(const std::vector<std::shared_ptr<ScoreOverride>>& overrides, Range range) {
    for (size_t item = 0; item < overrides.size(); ++item) {
        // A null entry has to be caught before its score is looked at. The number in brackets
        // counts from 0, so "[2]" is the third override.
        if (!overrides[item]) return fmt::format("[{}]: expected an object", item);
        if (auto fault = FaultOf(overrides[item]->score, range)) return fmt::format("[{}]: score: {}", item, *fault);
    }
    return {};
}

// For an `int` this overload wins over the template, so notices give the number itself, while a
// map or a list is just called "value". It has to be declared before `ReadChecked`, because a
// plain `int` brings no namespace in which a later overload could be found.
std::string Shown(int value) { return std::to_string(value); }
template <class Value> std::string Shown(const Value& /*whole*/) { return "value"; }

/// Reads `path` member by member. A member that the file leaves out keeps its value at creation. One that does not
/// read, or whose value is out of its range, takes the built-in value, with a notice.
template <class Record>
Record ReadChecked(std::string_view path, const Record& builtIn,
                   const std::function<Range(std::string_view)>& rangeOf) {
    const std::string source = std::string(path) + ".json";
    Json::Value json;
    try {
        json = Json::Parse(Resources::LoadText(path), source);
        // Thrown only to reach the handler just below, so that a file holding, say, a list at its
        // top level is reported and replaced like one that does not parse.
        if (!json.is_object()) throw Json::Error(source + ": expected an object");
    } catch (const std::exception& error) {
        Log::Notice(std::string(error.what()) + "; the built-in configuration is used");
        return builtIn;
    }
    const Json::Place whole{source};
    // Starts from the values at creation, not from `builtIn`, and the two can differ. If the file
    // leaves out `initialCoins`, it stays 0, which is within its range, and does not become the
    // built-in 500.
    Record record{};
    // Runs once for each described member, with its name and its pointer. Each run has its own
    // `fault`, so one bad member does not disturb the others.
    boost::mp11::mp_for_each<Json::Detail::Members<Record>>([&](auto member) {
        auto& value = record.*member.pointer;
        const auto found = json.find(member.name);
        std::string fault;
        try {
            if (found != json.end())
                value = Json::FromValue<std::remove_reference_t<decltype(value)>>(*found, {member.name, &whole});
            // Checked for members that are left out as well. Without `maxLives` in the file, the
            // value at creation is 0 and the notice reads "game_configuration.json: maxLives is
            // left out, and 0 is outside 1 to 99; the built-in 5 is used".
            if (const auto outside = FaultOf(value, rangeOf(member.name)))
                fault = source + ": " + member.name + (found == json.end() ? " is left out, and " : ": ") + *outside;
        } catch (const Json::Error& error) {
            fault = error.what();
        }
        if (fault.empty()) return;
        // Replaces the member whole, whether the reading failed or the range did. The built-in
        // value is not checked again, so it has to lie within the range itself.
        value = builtIn.*member.pointer;
        Log::Notice(fault + "; the built-in " + Shown(value) + " is used");
    });
    return record;
}

} // namespace

// Members not set here keep their value at creation: no score overrides, one booster of each kind
// for a purchase, and 0 for the rest.
GameConfiguration GameConfiguration::BuiltIn() {
    GameConfiguration builtIn;
    builtIn.maxLives = 5;
    builtIn.timeToNextLife = 1800;
    builtIn.livesRefillCost = 200;
    builtIn.initialCoins = 500;
    builtIn.numExtraMoves = 5;
    return builtIn;
}

GameConfiguration ReadGameConfiguration() {
    return ReadChecked<GameConfiguration>("game_configuration", GameConfiguration::BuiltIn(), [](std::string_view key) {
        const auto found = GAME_RANGES.find(key);
        // Reached when a member is described above but has no entry in `GAME_RANGES`. This is a
        // mistake in the program and not in the file, so it is not thrown as a `Json::Error`, the
        // one kind that the member loop turns into a notice.
        if (found == GAME_RANGES.end()) throw std::logic_error("no range");
        return found->second;
    });
}

ScoreConfig ReadScoreConfig() {
    // Here the built-in record is simply a new `ScoreConfig`, so a member left out ends with the
    // same value whether or not the range accepts it.
    return ReadChecked<ScoreConfig>("score_configuration", ScoreConfig(),
                                    [](std::string_view /*key*/) { return SCORE_RANGE; });
}

} // namespace Cordale::Game::Common
