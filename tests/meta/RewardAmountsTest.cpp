/*
 * Checks that coins and boosters move only by sensible amounts, whether the numbers come from
 * quest files, the legacy quests, stored values, the configuration or direct calls. GemQuest,
 * PassQuest and LegacyQuests build a quest text with a chosen part changed, and tables pair such
 * texts with the notice expected on stderr and, where it matters, with the payout. Texts and
 * stored values are put in place before the game starts; the notices are captured around the visit
 * to the map, and claims are made only after that.
 */
#include "board/model/manager/CoinsSystem.h"
#include "board/model/manager/PuzzleMatchManager.h"
#include "meta/MapGame.h"
#include "meta/quests/QuestSystem.h"
#include "meta/quests/legacy/Quest.h"
#include "platform/storage/Files.h"
#include "scenes/boosters/BuyBoosterButton.h"

#include <fmt/format.h>

#include <climits>

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

// What a player without a stored purse starts with.
constexpr int FIRST_COINS = 500;

// Apart from `kind`, the arguments are pasted in as raw JSON, so a string brings its own quotes
// and a number comes bare. That is how a row can put "fifty" where a number belongs, or 9 where a
// name does.
std::string GemQuest(std::string_view target, std::string_view type, std::string_view number,
                     std::string_view color = R"("Red")", std::string_view kind = "GemCollectQuest") {
    return fmt::format(R"({{"$type": "{}", "TargetNumber": {}, "color": {}, "overriderIcon": "pieces/Red",
                       "rewardHolder": {{"rewardType": {}, "rewardNumber": {}}}}})",
                       kind, target, color, type, number);
}

// Its 30 coins differ from the 20 of the red candies' quest, so a payout by mistake would show in
// the sum.
std::string PassQuest(std::string_view kind, std::string_view level) {
    return fmt::format(
        R"({{"$type": "{}", "passLevel": {}, "rewardHolder": {{"rewardType": "Gold", "rewardNumber": 30}}}})", kind,
        level);
}

// One row of the table: the resource that is replaced, its new text and the outcome. Members left
// out of a row stay empty or 0, so a row that names no coins expects none.
struct DamagedQuest {
    std::string path, text;
    /// What the refusal says after the file's name; empty for a file that is accepted.
    std::string fault;
    /// What claiming every quest on show adds to the purse and to the stock of shovels.
    int coins = 0, shovels = 0;
};

int Shovels() { return GameSetting::GetBoosterNumber(BoosterType::Shovel); }

// Claims until no claim button is left. The controls are listed again before each round, and the
// limit of 5 ends the loop even if a button refuses to go away.
void ClaimAll(MapGame& game) {
    game.Use("QuestTab");
    for (int claims = 0; claims < 5 && std::ranges::count(game.Controls(), "Claim") > 0; ++claims) {
        game.Use("Claim");
        game.Use("Collect");
    }
}

// The player stands at level 1 and has collected 60 red candies, so only the red candies' quest can be claimed: the
// shipped one pays 20 coins.
TEST(RewardAmounts, AQuestFileThatWouldBendThePurseIsRefusedByNameAndPaysNothing) {
    const std::string gem = "QuestData/Gem/Gem1", pass = "QuestData/PassLevel/PassLevel1",
                      boss = "QuestData/Boss/Boss1";
    // Where the red candies' quest itself is damaged, nothing is left to claim and the purse stays
    // as it was. Where another file is damaged, that quest is still whole and pays its 20, which
    // shows that a refusal touches one file only. The amount 2147483647 fits an int, so it is
    // turned down by the range and not by the reading.
    const std::vector<DamagedQuest> files{
        {gem, GemQuest("50", R"("Gold")", "20"), "", 20},
        {gem, GemQuest("50", R"("HandShovel")", "2"), "", 0, 2},
        {gem, GemQuest("50", R"("Gold")", "-999999"), "rewardHolder.rewardNumber: -999999 is outside 0 to 1000000"},
        {gem, GemQuest("50", R"("Gold")", "2147483647"), "rewardHolder.rewardNumber: 2147483647 is outside"},
        {gem, GemQuest("50", R"("HandShovel")", "-5"), "rewardHolder.rewardNumber: -5 is outside"},
        {gem, GemQuest("50", "9", "20"), "rewardHolder.rewardType: 9 stands for nothing"},
        {gem, GemQuest("-5", R"("Gold")", "20"), "TargetNumber: -5 is outside 1 to 1000000"},
        {gem, GemQuest("0", R"("Gold")", "20"), "TargetNumber: 0 is outside 1 to 1000000"},
        {gem, GemQuest("2147483647", R"("Gold")", "20"), "TargetNumber: 2147483647 is outside"},
        {gem, GemQuest(R"("fifty")", R"("Gold")", "20"), "TargetNumber: expected a whole number"},
        {gem, GemQuest("50", R"("Gold")", "20", "9"), "color: 9 is none of the six plain colours"},
        {gem, GemQuest("50", R"("Gold")", "20", R"("Red")", "Nope"), R"($type: "Nope" names no class)"},
        {gem, "[]", "expected an object"},
        {pass, PassQuest("NewPassLevelQuest", "-3"), "passLevel: there is no level -3", 20},
        {pass, PassQuest("NewPassLevelQuest", "99999"), "passLevel: there is no level 99999", 20},
        {boss, PassQuest("NewWinBossQuest", "2"), "passLevel: level 2 has no boss", 20},
        // Its stored progress would be the red candies' quest's.
        {"QuestData/Bug/Gem1", GemQuest("5", R"("Gold")", "20", R"("Red")", "CollectBugQuest1"),
         R"(its name is taken by a quest of "Gem")", 20},
    };
    for (const DamagedQuest& file : files) {
        MapGame game;
        // More than the goal of 50, so the quest is complete as soon as the map opens.
        game.Set("Gem1_Collect", 60);
        game.AddResource(file.path, file.text);
        testing::internal::CaptureStderr();
        game.Visit();
        const std::string notices = testing::internal::GetCapturedStderr();
        ClaimAll(game);
        // An accepted file must leave stderr empty altogether; a refused one must be named with
        // its path and the member at fault.
        if (file.fault.empty()) {
            EXPECT_EQ(notices, "") << file.text;
        } else {
            // Some rows give only the beginning of the fault, so a part of the notice is enough.
            EXPECT_THAT(notices, HasSubstr(file.path + ".json: " + file.fault)) << file.text;
        }
        EXPECT_EQ(CoinsSystem::Coin(), FIRST_COINS + file.coins) << file.text;
        EXPECT_EQ(Shovels(), file.shovels) << file.text;
    }
}

/// The shipped legacy quests with one number changed: the first "value" that follows `after`.
std::string ShippedLegacyQuests() { return Files::Read(Folders::OfProgram() / "resources/QuestResource.json").value(); }

// Finds `after`, then the next "value" behind it, and replaces everything up to the comma, line
// break or brace that ends the number. If either text is missing, `replace` is given npos and
// throws out_of_range, so a reworded resource cannot leave the test running on unchanged text.
std::string LegacyQuests(const std::string& after, const std::string& value) {
    std::string text = ShippedLegacyQuests();
    const size_t at = text.find("\"value\": ", text.find(after));
    return text.replace(at, text.find_first_of(",\n}", at) - at, "\"value\": " + value);
}

TEST(RewardAmounts, ALegacyQuestThatWouldPayWronglyIsLeftOutByName) {
    struct Change {
        std::string after, value, fault, quest;
    };
    // The notice counts quests, steps and rewards from 0. A bad number in one step or reward takes
    // the whole quest out of the list.
    const std::vector<Change> changes{
        {R"("rewards")", "-999999", "quests[0].subQuests[0].rewards[0].value: -999999 is outside 0 to 1000000",
         "PassLevelQuest"},
        {R"("KillBossQuest1")", "-4", "quests[1].subQuests[0].value: -4 is outside 1 to 1000000", "KillBossQuest"},
        {R"("KillBossQuest1")", "2147483647", "quests[1].subQuests[0].value: 2147483647 is outside", "KillBossQuest"},
    };
    for (const auto& [after, value, fault, quest] : changes) {
        MapGame game;
        game.AddResource("QuestResource", LegacyQuests(after, value));
        testing::internal::CaptureStderr();
        game.Visit();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("QuestResource.json: " + fault));
        std::vector<std::string> shown;
        for (int place = 0; place < QuestSystem::Instance().TotalQuestShow(); ++place) {
            shown.push_back(QuestSystem::Instance().GetQuest(place)->id);
        }
        EXPECT_THAT(shown, Not(Contains(quest))) << value;
        // The other legacy quests must still be there, as an empty list would pass the check above
        // as well.
        EXPECT_THAT(shown, Not(testing::IsEmpty())) << value;
    }
}

// Changes the first occurrence only. If `from` does not occur, `replace` throws, so a change to
// the shipped text cannot go unnoticed.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

TEST(RewardLooks, AKindWithoutPicturesShowsTheBuiltInOnesAndItsClaimEnds) {
    const std::string shipped = ShippedLegacyQuests();
    // Three ways for Gold to lose its pictures: its entry is given to another kind, its entry has
    // a number that is no kind, or its icon names a picture that does not exist.
    const std::vector<std::pair<std::string, std::string>> files{
        {Replaced(shipped, R"("type": "Gold")", R"("type": "Blender")"), "there are no pictures for Gold"},
        {Replaced(shipped, R"("type": "Gold")", R"("type": 9)"), "there are no pictures for Gold"},
        {Replaced(shipped, R"("icon": "icons/Coin")", R"("icon": "icons/Nope")"),
         R"(Gold: there is no picture "icons/Nope")"},
    };
    for (const auto& [text, fault] : files) {
        // Level 1 is passed, so there is a quest to claim, and it pays 50 coins.
        MapGame game(2);
        game.AddResource("QuestResource", text);
        testing::internal::CaptureStderr();
        game.Visit();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("QuestResource.json: rewardResourceDatas: " +
                                                                      fault + "; the built-in pictures are shown"));
        const int coins = CoinsSystem::Coin();
        for (const char* control : {"QuestTab", "Claim", "Collect"}) game.Use(control);
        EXPECT_EQ(CoinsSystem::Coin(), coins + 50);
        // The claim must run to its end even with the built-in pictures, so no popup may be left
        // standing.
        EXPECT_THAT(game.Popups(), Not(Contains("RewardPopup")));
    }
}

TEST(RewardAmounts, ThePurseAndTheStockOnlyMoveTheWayTheyAreToldAndStayInBounds) {
    MapGame game;
    // Shovels are stored under this key. Both values lie below 0 and are read as 0.
    game.Set("num_boosters_0", -5);
    game.Set(GameSetting::COIN_PLAYERPREF_KEY, -40);
    game.Start();
    EXPECT_EQ(Shovels(), 0);
    EXPECT_EQ(CoinsSystem::Coin(), 0);

    const Ref<CoinsSystem> purse = PuzzleMatchManager::Instance->coinsSystem;
    purse->BuyCoins(300);
    // A negative amount is ignored in both directions: buying cannot take coins away, and spending
    // cannot add them. The purse stays at 300.
    purse->BuyCoins(-999999);
    purse->SpendCoins(-100);
    EXPECT_EQ(CoinsSystem::Coin(), 300);
    // Asks for far more than the 300 there are; the purse ends at 0 and not below.
    purse->SpendCoins(INT_MAX);
    EXPECT_EQ(CoinsSystem::Coin(), 0);
    purse->BuyCoins(INT_MAX);
    // The purse is already full. A plain addition would overflow a signed int, so the sum has to
    // stop at INT_MAX.
    purse->BuyCoins(INT_MAX);
    EXPECT_EQ(CoinsSystem::Coin(), INT_MAX);

    AddBooster(BoosterType::Shovel, -5);
    EXPECT_EQ(Shovels(), 0);
    // The stock keeps the same bounds as the purse: -5 has left it at 0, and 3 more on top of
    // INT_MAX change nothing.
    AddBooster(BoosterType::Shovel, INT_MAX);
    AddBooster(BoosterType::Shovel, 3);
    EXPECT_EQ(Shovels(), INT_MAX);
}

TEST(RewardAmounts, AStoredStockBelowNoneOffersThePurchaseInsteadOfTheBooster) {
    MapGame game;
    // A stored -5 must count as having none. A test for "not 0" in the button would take it for a
    // stock and start the booster.
    game.Set("num_boosters_0", -5);
    game.Set("UNLOCK_Shovel", 1);
    game.Play(SketchLevel({"R R G R", "O P Y B", "Y B G O"}));
    game.Tap("Shovel");
    game.Wait(1);
    EXPECT_THAT(game.Popups(), Contains("BuyBoostersPopup"));
    EXPECT_EQ(Shovels(), 0);
}

TEST(RewardAmounts, ABoosterPurchaseTakesCoinsOnlyForSomething) {
    MapGame game;
    // The configuration would hand out -5 shovels for one purchase.
    game.AddResource("game_configuration", R"({"maxLives": 5, "ingameBoosterAmount": {"Shovel": -5}})");
    game.Set("UNLOCK_Shovel", 1);
    game.Play(SketchLevel({"R R G R", "O P Y B", "Y B G O"}));
    CoinsSystem::SetCoin(320);
    game.Choose("Shovel");
    game.Choose("Buy");
    // Compares two truths: coins were taken exactly if shovels were received. Refusing the
    // purchase passes, and so does selling a positive number, but not paying for nothing.
    EXPECT_EQ(CoinsSystem::Coin() < 320, Shovels() > 0) << CoinsSystem::Coin() << " coins, " << Shovels() << " shovels";
}

} // namespace
