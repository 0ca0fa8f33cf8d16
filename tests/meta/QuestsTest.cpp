/*
 * Follows the quest chains from counted events to paid rewards, largely through the taps a player
 * would make on the map. QuestSystem passes events on to the chains of QuestManager, which count
 * only once the map has been visited or Init has been called. Progress lies in Prefs under the
 * quest's name, as in Gem1_Collect, so a test can plant it before the visit and read it back
 * afterwards. MapGame marks the tutorial as done; the tests of the tutorial itself set its key
 * back to 0.
 */
#include "board/model/manager/CoinsSystem.h"
#include "meta/MapGame.h"
#include "meta/panel/QuestAndMessengePopup.h"
#include "meta/panel/QuestUIItemHolder.h"
#include "meta/quests/QuestManager.h"
#include "meta/quests/QuestSystem.h"
#include "platform/draw/Text.h"
#include "platform/ui/Controls.h"
#include "scenes/map/LevelButton.h"

#include <set>

using testing::AnyOf, testing::Contains, testing::ElementsAre, testing::Not;

namespace {

// Looks the rows up anew on each call, because claims change them. Tests use this straight after
// the visit, before the quest tab is tapped.
std::vector<Ref<QuestUIItemHolder>> Rows() { return Object::Root().AllInChildren<QuestUIItemHolder>(Search::All); }

std::vector<std::string> Descriptions() {
    std::vector<std::string> texts;
    for (const auto row : Rows()) texts.push_back(row->description->text);
    return texts;
}

TEST(Quests, CountOnlyOnceTheMapHasBeenVisited) {
    MapGame game;
    game.Start();
    QuestSystem::Instance().TriggerGemColor(CandyColor::Red);
    EXPECT_EQ(Prefs::GetInt("Gem1_Collect"), 0);

    game.Visit();
    EXPECT_THAT(Descriptions(), ElementsAre("Pass Level 1", "Collect 50 Candies"));
    // Gem1 counts red candies only, so a blue one leaves it at 0 even now that the chains are
    // live.
    QuestSystem::Instance().TriggerGemColor(CandyColor::Blue);
    EXPECT_EQ(Prefs::GetInt("Gem1_Collect"), 0);

    game.Play(SketchLevel({"R R B", "G Y R", "B G Y"}));
    game.Move({2, 1}, {2, 0});
    // The move lines up three reds; pieces that fall afterwards may clear more, so 3 is a lower
    // bound.
    EXPECT_GE(Prefs::GetInt("Gem1_Collect"), 3);
}

TEST(Quests, EachEventFeedsItsOwnChainAndNoOther) {
    using enum QuestEvent;
    // The events that have a chain, each with the name its stored keys begin with. The loop below
    // also fires the events that are not listed.
    const std::map<QuestEvent, std::string> chains{
        {CollectBug, "Bug"},           {CollectBiscuite, "Biscuit"},    {CollectMonkey, "Monkey"},
        {CollectTeddy, "Teddy"},       {DestroyIceCube, "Ice"},         {CollectStripedCandy, "Striped"},
        {CollectWrapCandy, "Wrapped"}, {CollectColorBoom, "ColorBomb"}, {CollectSnail, "Snail"},
        {CollectBeehive, "Beehive"},   {CollectRocket, "Rocket"},       {WinFrogMode, "Frog"}};
    MapGame game(200);
    game.Start();
    // Makes the chains count without a visit to the map.
    QuestManager::Instance->Init();
    // Ends at WinFrogMode, so an event placed after it in the enum would not be fired here.
    for (int event = 0; event <= static_cast<int>(WinFrogMode); ++event) {
        // Each event brings a different amount, 100 plus its number, so a chain fed by the wrong
        // event, or by two, shows a wrong sum.
        QuestSystem::Instance().TriggerEvent(static_cast<QuestEvent>(event), 100 + event);
    }
    for (const auto& [event, chain] : chains) {
        EXPECT_EQ(Prefs::GetInt(chain + "1_Collect"), 100 + static_cast<int>(event)) << chain;
    }
    // The candy chain is fed by TriggerGemColor and must not move for any of these events.
    EXPECT_EQ(Prefs::GetInt("Gem1_Collect"), 0);
}

TEST(Quests, ShippedChainsAreFilledPicturedAndShareNoStoredKey) {
    MapGame game;
    game.Start();
    std::set<std::string> names;
    for (const auto group : QuestManager::Instance->groups) {
        EXPECT_FALSE(group->quests.empty()) << group->resourceName;
        for (const auto& quest : group->quests) {
            // The name is the stem of the stored keys, so two quests of the same name, even in
            // different groups, would share one progress. `insert` reports false for the second of
            // them.
            EXPECT_TRUE(names.insert(quest->name).second) << quest->name;
            EXPECT_TRUE(quest->GetIcon()) << quest->name;
        }
    }
}

// The parameter is the name of the chain's object below the QuestManager.
class CountingChain : public testing::TestWithParam<const char*> {};

TEST_P(CountingChain, AdvancesInTheLevelAtWhichItOpens) {
    MapGame game(200);
    game.Visit();
    const Ref<QuestGroup> chain = QuestManager::Instance->object->FindChild(GetParam())->Get<QuestGroup>();
    // The cast to a reference throws if the running quest is not one that collects, which fails
    // the test for that chain.
    const auto& quest = dynamic_cast<const CollectQuest&>(*chain->processingQuest);
    // The bot may lose, or never make what is counted.
    for (int attempt = 0; attempt < 5 && quest.CurrentCollectNumber() == 0; ++attempt) {
        // Playing at the chain's own opening level shows that what it counts can be had there
        // already, not just in later levels.
        game.EnterLevel(chain->ActiveLevel);
        game.LetBotPlay();
    }
    EXPECT_GT(quest.CurrentCollectNumber(), 0);
}
// The last argument turns the chain's name into the test's name. GoogleTest takes only letters,
// digits and underscores there, so the chains are listed without spaces.
INSTANTIATE_TEST_SUITE_P(Quests, CountingChain,
                         testing::Values("Striped", "Wrapped", "ColorBomb", "Biscuit", "Ice", "Bug", "Teddy", "Monkey",
                                         "Rocket", "Beehive", "Snail", "Frog"),
                         [](const auto& chain) { return chain.param; });

TEST(Quests, CompletedOnesComeFirstAndTheirChainsMoveOn) {
    MapGame game;
    // 70 is past the first goal of 50 and short of the next, 100. The finished quest therefore
    // leads the list as 50/50, and its successor is already shown at the end without a claim
    // button.
    game.Set("Gem1_Collect", 70);
    game.Visit();
    EXPECT_THAT(Descriptions(), ElementsAre("Collect 50 Candies", "Pass Level 1", "Collect 100 Candies"));
    EXPECT_EQ(Rows()[0]->processText->text, "50/50");
    EXPECT_TRUE(Rows()[0]->claimButton->IsActive());
    EXPECT_FALSE(Rows()[2]->claimButton->IsActive());
}

TEST(Quests, RewardIsPaidOnceUnderDoubleTapsAndARestart) {
    // With the next level at 2, "Pass Level 1" is complete too, so two rows can be claimed at
    // once.
    MapGame game(2);
    game.Set("Gem1_Collect", 50);
    game.Visit();
    const int coins = CoinsSystem::Coin();
    game.Use("QuestTab");
    // Both places are noted before the first tap, as the rows may move once a claim begins.
    const Vec2 firstClaim = Rows()[0]->claimButton->Position();
    const Vec2 secondClaim = Rows()[1]->claimButton->Position();
    // No waiting between the taps: the second repeats the first claim, and the third tries another
    // row while that claim is still running.
    for (const Vec2 point : {firstClaim, firstClaim, secondClaim}) game.Click(point);
    game.Wait(2);
    EXPECT_THAT(game.Popups(), ElementsAre("RewardPopup"));
    EXPECT_EQ(CoinsSystem::Coin(), coins + 50);

    game.Restart();
    game.Visit();
    EXPECT_THAT(Descriptions(), Not(Contains("Pass Level 1")));
    for (const char* control : {"QuestTab", "Claim", "Collect"}) game.Use(control);
    // The quest that was tapped third has not been lost. It is still there after the restart and
    // pays its 20.
    EXPECT_EQ(CoinsSystem::Coin(), coins + 50 + 20);
    EXPECT_THAT(game.Controls(), Not(Contains("Claim")));
}

TEST(Quests, CoinRewardShowsOnTheMapAfterTheWheelHasBeenOpened) {
    MapGame game(2);
    game.Visit();
    // Found before the wheel is opened and kept, so the check at the end is on the very label the
    // map had all along.
    const Ref<Text> mapCoins = Object::Find("Coins")->FindChild("Count")->Get<Text>();
    for (const char* control : {"Wheel", "Close"}) game.Use(control);
    const int coins = CoinsSystem::Coin();
    for (const char* control : {"QuestTab", "Claim", "Collect"}) game.Use(control);
    EXPECT_GT(CoinsSystem::Coin(), coins);
    EXPECT_EQ(mapCoins->text, std::to_string(CoinsSystem::Coin()));
}

TEST(Quests, LateBossPaysOneBoosterThatIsDrawnOnce) {
    MapGame game;
    game.Start();
    const auto quest = QuestManager::Instance->killBossGroup->quests.at(2);
    const RewardHolder reward = quest->RewardHolder();
    // The reward is drawn on the first request and must then stay the same, or the booster shown
    // could differ from the one paid.
    for (int asked = 0; asked < 10; ++asked) EXPECT_EQ(quest->RewardHolder(), reward);

    // `value` throws if the reward is not a booster.
    const BoosterType booster = BoosterOf(reward.rewardType).value();
    const int stock = GameSetting::GetBoosterNumber(booster);
    QuestUIItemHolder::ClaimQuest(reward);
    EXPECT_EQ(GameSetting::GetBoosterNumber(booster), stock + 1);
}

TEST(QuestTutorial, HoldsThePanelOpenUntilTheFirstClaim) {
    MapGame game(2);
    game.Set(CollectQuestTutorialController::Key, 0);
    game.Visit();
    EXPECT_THAT(game.Controls(), Not(Contains(AnyOf("InboxTab", "Level1", "Home"))));
    game.Use("QuestTab");
    EXPECT_THAT(game.Controls(), Not(Contains(AnyOf("InboxTab", "ClosePanel", "OutsidePanel"))));
    // The avatar is held back while the tutorial runs and appears, once, after the first claim.
    EXPECT_TRUE(Object::FindAll<LevelAvatar>().empty());

    for (const char* control : {"Claim", "Collect", "ClosePanel"}) game.Use(control);
    EXPECT_EQ(Object::FindAll<LevelAvatar>().size(), 1);
    EXPECT_FALSE(CollectQuestTutorialController::HaveQuestTutorial());
}

TEST(QuestTutorial, LetsThePlayerGoWhenThereIsNothingToClaim) {
    MapGame game(2);
    game.Set(CollectQuestTutorialController::Key, 0);
    // Level 1 has been passed, so its quest would be claimable; stored as claimed, it leaves the
    // tutorial nothing to wait for.
    game.Set("QuestHeaderPassLevel1", static_cast<int>(QuestState::Claimed));
    game.Visit();
    game.Use("QuestTab");
    game.Use("ClosePanel");
    EXPECT_EQ(QuestAndMessengePopup::instance->State(), QuestAndMessengePopup::LocalState::Hiding);
}

} // namespace
