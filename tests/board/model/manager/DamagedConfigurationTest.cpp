/*
 * Starts the game with damaged, odd or incomplete configuration files and checks two things: what
 * it writes on stderr and which value it ends up using. Each Damage row names a file, its text,
 * the expected notice and a function that reads one value back. Start puts the file in place
 * before the game starts, captures stderr round the start and then calls that function. The last
 * two tests follow the values further, into the first run's purse and lives and into the score of
 * a played board.
 */
#include "board/model/manager/PuzzleMatchManager.h"
#include "foundation/GameSetting.h"
#include "support/TestGame.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace {

using testing::HasSubstr;

// Every member here is in range, so a start with this text is silent. Rows that expect no notice
// are built on it, because leaving out maxLives or numExtraMoves draws a notice of its own.
constexpr const char* SHIPPED_GAME = R"({"maxLives": 5, "timeToNextLife": 1800, "livesRefillCost": 200,
    "initialCoins": 500, "numExtraMoves": 5, "ingameBoosterAmount": {"Shovel": 1, "Bulldozer": 1, "ExtraMoves": 1,
    "Blender": 1}})";

/// The shipped file with one member changed, so that nothing else in it draws a notice.
std::string ShippedWith(const std::string& member, const nlohmann::json& value) {
    nlohmann::json shipped = nlohmann::json::parse(SHIPPED_GAME);
    // The whole member is replaced, not merged: {{"Shovel", 3}} becomes an object with that one
    // booster, and the other three are gone.
    shipped[member] = value;
    return shipped.dump();
}

// One row checks one value, so a text that matters for two members stands in the table twice with
// different readers. With numExtraMoves as "many" and maxLives as 7, one row expects the built-in
// 5 and the other the 7 from the file: a bad member does not spoil its neighbours.
struct Damage {
    // The resource name without its extension; the notices add ".json" to it.
    const char* file;
    std::string text;
    /// Empty when the file should read without a word.
    const char* notice;
    // Called after the start, while the game still exists.
    std::function<int(const PuzzleMatchManager&)> value;
    // What the reader must return: the file's own value if it is good, otherwise the built-in one.
    int used;

    std::string Name() const { return std::string(file) + " " + text; }
};

/// Starts a game with the file as the damage has it. Returns what the start wrote on stderr, and the value taken.
std::pair<std::string, int> Start(const Damage& damage) {
    TestGame game;
    // A row about another file gets a sound game configuration beside it, so any notice must come
    // from the file under test.
    if (std::string_view(damage.file) != "game_configuration") game.AddResource("game_configuration", SHIPPED_GAME);
    game.AddResource(damage.file, damage.text);
    // The capture has to begin before the start, because the files are read and the notices
    // written during it.
    testing::internal::CaptureStderr();
    game.Start();
    std::string errors = testing::internal::GetCapturedStderr();
    // The value is read here, before the TestGame goes out of scope at the end of the function.
    return {std::move(errors), damage.value(*PuzzleMatchManager::Instance)};
}

// These readers share one signature so that a table row can hold any of them.
int Lives(const PuzzleMatchManager& manager) { return manager.gameConfig.maxLives; }
int ExtraMoves(const PuzzleMatchManager& manager) { return manager.gameConfig.numExtraMoves; }
int ShovelAmount(const PuzzleMatchManager& manager) { return manager.gameConfig.GetBoosterAmount(BoosterType::Shovel); }
int InitialCoins(const PuzzleMatchManager& manager) { return manager.gameConfig.initialCoins; }
int SecondsPerLife(const PuzzleMatchManager& manager) { return manager.gameConfig.timeToNextLife; }
int CandyScore(const PuzzleMatchManager& manager) { return manager.scoreConfig.NOMRAL_CANDY_DAMAGE; }
int RefillCost(const PuzzleMatchManager& manager) { return manager.gameConfig.livesRefillCost; }
// Reads the purse and not the configuration, so it shows that the initial coins got there.
// FirstLives does the same for the stored lives.
int FirstCoins(const PuzzleMatchManager& /*manager*/) { return CoinsSystem::Coin(); }
int FirstLives(const PuzzleMatchManager& /*manager*/) { return Prefs::GetInt("num_lives"); }

/// Every file as the game would meet it after a modder or a damaged disk, each through the manager's own loading.
const std::vector<Damage> DAMAGES{
    {"game_configuration", R"({"maxLives": 5, "numExt)", "game_configuration.json: parse error", Lives, 5},
    {"game_configuration", "[5]", "game_configuration.json: expected an object", ExtraMoves, 5},
    {"game_configuration", "", "game_configuration.json: parse error", ExtraMoves, 5},
    {"game_configuration", R"({"numExtraMoves": 2147483647})",
     "game_configuration.json: numExtraMoves: 2147483647 is outside 1 to 50; the built-in 5 is used", ExtraMoves, 5},
    {"game_configuration", R"({"numExtraMoves": 0})", "numExtraMoves: 0 is outside", ExtraMoves, 5},
    {"game_configuration", ShippedWith("numExtraMoves", 9), "", ExtraMoves, 9},
    {"game_configuration", ShippedWith("numExtraMoves", 9), "", Lives, 5},
    {"game_configuration", ShippedWith("maxLives", 3), "", SecondsPerLife, 1800},
    {"game_configuration", R"({"numExtraMoves": "many", "maxLives": 7})",
     "game_configuration.json: numExtraMoves: expected", ExtraMoves, 5},
    {"game_configuration", R"({"numExtraMoves": "many", "maxLives": 7})", "numExtraMoves", Lives, 7},
    {"game_configuration", R"({"maxLives": -1})", "maxLives: -1 is outside 1 to 99", Lives, 5},
    {"game_configuration", R"({"maxLives": 5, "livesRefillCost": -200})", "livesRefillCost: -200 is outside", Lives, 5},
    // A refill may be free, and only a price that makes no sense takes the built-in one.
    {"game_configuration", ShippedWith("livesRefillCost", 0), "", RefillCost, 0},
    {"game_configuration", ShippedWith("livesRefillCost", -5),
     "game_configuration.json: livesRefillCost: -5 is outside 0 to 100000; the built-in 200 is used", RefillCost, 200},
    {"game_configuration", ShippedWith("livesRefillCost", "x"), "game_configuration.json: livesRefillCost:", RefillCost,
     200},
    {"game_configuration", ShippedWith("livesRefillCost", 1e12),
     "game_configuration.json: livesRefillCost:", RefillCost, 200},
    {"game_configuration", R"({"ingameBoosterAmount": {"Shovel": -5}})",
     "game_configuration.json: ingameBoosterAmount: Shovel: -5 is outside 1 to 99", ShovelAmount, 1},
    {"game_configuration", R"({"ingameBoosterAmount": {"Shovel": 0}})", "Shovel: 0 is outside", ShovelAmount, 1},
    {"game_configuration", R"({"ingameBoosterAmount": {"Shovel": 4294967295}})",
     "ingameBoosterAmount.Shovel: the number does not fit; the built-in value is used", ShovelAmount, 1},
    {"game_configuration", ShippedWith("ingameBoosterAmount", {{"Shovel", 3}}), "", ShovelAmount, 3},
    {"game_configuration", R"({"ingameBoosterAmount": {"Shovel": 3, "Hammer": 2}})",
     "game_configuration.json: ingameBoosterAmount.Hammer:", ShovelAmount, 1},
    {"game_configuration", R"({"initialCoins": -999999})", "initialCoins: -999999 is outside 0 to 1000000",
     InitialCoins, 500},
    {"game_configuration", R"({"timeToNextLife": 99999999})", "timeToNextLife: 99999999 is outside 0 to 604800",
     SecondsPerLife, 1800},
    {"game_configuration", R"({"maxLives": null})", "game_configuration.json: maxLives:", Lives, 5},
    {"game_configuration", R"({"scoreOverrides": [{"$type": "Cordale.Game.Common.TileScore", "score": -1}]})",
     "scoreOverrides: [0]: score: -1 is outside", Lives, 5},
    {"score_configuration", R"({"NOMRAL_CANDY_DAMAGE": 2147483647})",
     "score_configuration.json: NOMRAL_CANDY_DAMAGE: 2147483647 is outside 0 to 1000000; the built-in 50 is used",
     CandyScore, 50},
    {"score_configuration", R"({"NOMRAL_CANDY_DAMAGE": -50})", "NOMRAL_CANDY_DAMAGE: -50 is outside", CandyScore, 50},
    {"score_configuration", R"({"NOMRAL_CANDY_DAMAGE": 70})", "", CandyScore, 70},
    {"score_configuration", R"({"NOMRAL_CANDY_DAMAGE": 1.5})",
     "score_configuration.json: NOMRAL_CANDY_DAMAGE:", CandyScore, 50},
    {"score_configuration", R"({"NOMRAL_CANDY)", "score_configuration.json: parse error", CandyScore, 50},
};

TEST(DamagedConfiguration, EachBadValueIsNamedAndTheBuiltInOneIsUsed) {
    for (const Damage& damage : DAMAGES) {
        const auto [errors, value] = Start(damage);
        // An empty notice demands complete silence here, while any other need only appear
        // somewhere in the output.
        if (*damage.notice) {
            EXPECT_THAT(errors, HasSubstr(damage.notice)) << damage.Name();
        } else {
            EXPECT_EQ(errors, "") << damage.Name();
        }
        EXPECT_EQ(value, damage.used) << damage.Name();
    }
}

TEST(DamagedConfiguration, AMemberLeftOutKeepsItsValueAtCreationUnlessThatIsOutOfItsRange) {
    // The same member can end differently when it is bad and when it is missing. An initialCoins
    // of -999999 takes the built-in 500, but left out it stays at its creation value 0, which is
    // in range. A missing maxLives is also 0, but its range begins at 1, so the built-in 5 is used
    // with a notice, and the stored lives follow it.
    const std::vector<Damage> leftOut{
        {"game_configuration", "{}", "", InitialCoins, 0},
        {"game_configuration", "{}", "", FirstCoins, 0},
        {"game_configuration", "{}", "", SecondsPerLife, 0},
        {"game_configuration", "{}", "", ShovelAmount, 1},
        {"game_configuration", "{}",
         "game_configuration.json: maxLives is left out, and 0 is outside 1 to 99; the built-in 5 is used", Lives, 5},
        {"game_configuration", "{}", "", FirstLives, 5},
        {"game_configuration", "{}", "numExtraMoves is left out, and 0 is outside 1 to 50", ExtraMoves, 5},
        {"game_configuration", "{}", "", RefillCost, 0},
        {"game_configuration", R"({"maxLives": 3, "numExtraMoves": 2})", "", InitialCoins, 0},
        {"game_configuration", R"({"maxLives": 3, "numExtraMoves": 2})", "", Lives, 3},
        {"score_configuration", "{}", "", CandyScore, 50},
    };
    for (const Damage& damage : leftOut) {
        const auto [errors, value] = Start(damage);
        // An empty notice matches any output here. It cannot demand silence, since "{}" always
        // draws the notices for maxLives and numExtraMoves.
        EXPECT_THAT(errors, HasSubstr(damage.notice)) << damage.Name();
        // Their values at creation are in range: no coins at first, and a free refill.
        for (const char* quiet : {"initialCoins", "livesRefillCost"}) {
            EXPECT_THAT(errors, testing::Not(HasSubstr(quiet))) << damage.Name();
        }
        EXPECT_EQ(value, damage.used) << damage.Name();
    }
}

TEST(DamagedConfiguration, AFileThatDoesNotReadStillGivesTheFirstRunItsPurseAndLives) {
    // Each file is broken in turn in a fresh game, and either one must leave the first run with
    // the same purse, booster and lives.
    for (const char* file : {"game_configuration", "score_configuration"}) {
        TestGame game;
        // The text stops after a comma, so it cannot be parsed at all and no member of it is used,
        // not even maxLives.
        game.AddResource(file, "{\"maxLives\": 5,");
        testing::internal::CaptureStderr();
        game.Start();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("the built-in configuration is used")) << file;
        // A file that does not parse gives the built-in 500 coins, unlike an empty object, which
        // leaves them at 0.
        EXPECT_EQ(CoinsSystem::Coin(), 500) << file;
        EXPECT_EQ(GameSetting::GetBoosterNumber(BoosterType::ExtraMoves), 1) << file;
        EXPECT_EQ(Prefs::GetInt("num_lives"), 5) << file;
    }
}

TEST(DamagedConfiguration, AHugeCandyScoreIsRefusedAndTheScoreCannotWrap) {
    TestGame game;
    game.AddResource("score_configuration", R"({"NOMRAL_CANDY_DAMAGE": 2147483647})");
    // The notice about the refused score is expected, so it is caught and dropped to keep it out
    // of the test output.
    testing::internal::CaptureStderr();
    game.Play(SketchLevel({"R R G R", "B Y O P", "G O Y B"}));
    testing::internal::GetCapturedStderr();
    // The swap turns the top row from R R G R into R R R G, a match of three.
    game.Move({2, 0}, {3, 0});
    // Three candies at the built-in 50 give at least 150. The upper bound leaves room for further
    // matches but not for the huge value from the file.
    EXPECT_GE(game.Board()->gameState.score, 150);
    EXPECT_LT(game.Board()->gameState.score, 10'000);

    // A score that reaches the top stays there.
    game.Board()->UpdateScoreNew(std::numeric_limits<int>::max() - 10);
    // The score was at least 150 before the largest int less 10 was added, so that step already
    // went past the top. This one adds to a full score, which must neither grow nor turn negative.
    game.Board()->UpdateScoreNew(50);
    EXPECT_EQ(game.Board()->gameState.score, std::numeric_limits<int>::max());
}

} // namespace
