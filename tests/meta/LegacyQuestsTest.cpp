/*
 * Runs the legacy quests, read from the QuestResource text, through a live game: claiming a step
 * and storing it, meeting text that cannot be read, and choosing the current step of a level
 * ladder. Quest texts are handed over with AddResource before the game starts, and the checks then
 * read the QuestSystem singleton, the purse and Prefs. The last test stands apart: it builds a
 * list by hand and follows one claimed row through it.
 */
#include "board/model/manager/CoinsSystem.h"
#include "meta/MapGame.h"
#include "meta/panel/ScrollViewHandle.h"
#include "meta/quests/QuestSystem.h"
#include "meta/quests/legacy/QuestKinds.h"
#include "meta/quests/legacy/QuestResource.h"
#include "meta/quests/legacy/QuestStorage.h"
#include "support/LogLines.h"

namespace {

// Two steps of one ladder that count the same event. Only "few" carries a reward, so the 100 coins
// checked below can come from no other step.
constexpr const char* ONE_QUEST = R"({"quests": [{"$type": "CollectBugQuest", "id": "bugs", "subQuests": [
    {"id": "few", "subQuestEvent": "CollectBug", "value": 10, "rewards": [{"rewardType": "Gold", "value": 100}]},
    {"id": "many", "subQuestEvent": "CollectBug", "value": 20}]}]})";

TEST(LegacyQuests, ClaimPaysAndIsStoredInTheEstablishedForm) {
    MapGame game;
    game.AddResource("QuestResource", ONE_QUEST);
    game.Start();
    const auto quest = QuestSystem::Instance().GetQuest(0);
    // Both steps listen to CollectBug, so an event of another kind is turned down and adds
    // nothing.
    EXPECT_EQ(quest->OnChangeData(QuestEvent::CollectTeddy, 3), QuestProcessValue::FAILED);
    quest->OnChangeData(QuestEvent::CollectBug, 12);
    // 12 bugs were reported against a goal of 10; the text stops at the goal instead of showing
    // 12/10.
    EXPECT_EQ(quest->ProgressString(), "10/10");
    const int coins = CoinsSystem::Coin();
    EXPECT_TRUE(QuestSystem::Instance().Claim(*quest));
    EXPECT_EQ(CoinsSystem::Coin(), coins + 100);

    game.Restart();
    // The claim has moved the ladder on to "many", and the 2 bugs beyond the first goal are not
    // carried over.
    EXPECT_EQ(QuestSystem::Instance().GetQuest(0)->ProgressString(), "0/20");
    // The whole text is compared, so indentation, member order and the $type strings are all part
    // of the stored form. The claimed step is told by "passed"; its "collected" stays false.
    EXPECT_EQ(Prefs::GetString(game.DataFolder().string() + "/QuestData.json"), R"({
    "bugs": {
        "current": 0,
        "actived": true,
        "passed": false,
        "indexShownUI": 0,
        "subQuests": {
            "few": {
                "id": "few",
                "passed": true,
                "collected": false,
                "actived": true,
                "$type": "Quest+SubQuest+PersistentData"
            },
            "many": {
                "id": "many",
                "passed": false,
                "collected": false,
                "actived": false,
                "$type": "Quest+SubQuest+PersistentData"
            }
        },
        "$type": "Quest+PersistentData"
    }
})");
}

// Every piece that a move clears tells the quests, so a file that does not read must not stop a level.
TEST(LegacyQuests, AFileThatDoesNotReadGivesTheBuiltInPicturesAndLevelsPlayOn) {
    // In turn: nothing at all, JSON cut short, a root that is no object, a member of the wrong
    // type, and an object without members.
    for (const char* text : {"", R"({"quests": [)", "[]", R"({"rewardResourceDatas": 5})", "{}"}) {
        MapGame game;
        game.AddResource("QuestResource", text);
        testing::internal::CaptureStderr();
        game.Visit();
        game.Play(SketchLevel({"R R B", "G Y R", "B G Y"}));
        // Swaps the R at the end of the middle row with the B above it. The top row becomes R R R,
        // which gives the three red pieces counted below.
        game.Move({2, 1}, {2, 0});
        const std::string notices = testing::internal::GetCapturedStderr();
        EXPECT_THAT(notices, testing::HasSubstr("QuestResource.json: ")) << text;
        EXPECT_THAT(notices, testing::HasSubstr("the built-in pictures are shown")) << text;
        EXPECT_GT(game.Board()->gameState.score, 0) << text;
        EXPECT_GE(Prefs::GetInt("Gem1_Collect"), 3) << "the live quests count on " << text;
        EXPECT_EQ(QuestSystem::Instance().Count(), 0) << text;
        EXPECT_EQ(QuestResource::Instance().LookOf(RewardType::Gold).icon, "icons/Coin") << text;
        EXPECT_EQ(QuestResource::Instance().LookOf(RewardType::Blender).icon, "icons/Blender") << text;
    }
}

TEST(LegacyQuests, AQuestWithoutAnIdIsLoggedInItsTextForm) {
    MapGame game;
    game.AddResource("QuestResource", R"({"quests": [{"$type": "CollectBugQuest", "questName": "Bugs",
        "subQuests": [{"id": "few", "subQuestEvent": "CollectBug", "value": 10}]}]})");
    game.Start();
    const LogLines log;
    // A second QuestSystem is built here, after `log`, so that its own loading writes the line
    // looked for. The quest without an id is still kept, hence the count of 1.
    const QuestSystem loaded;
    EXPECT_THAT(log.lines, testing::Contains("ID is null Bugs (CollectBugQuest)"));
    EXPECT_EQ(loaded.Count(), 1);
}

TEST(LegacyQuests, UnreadableTextLeavesAnEmptyStore) {
    MapGame game;
    game.Start();
    // Broken JSON, a root that is an array, and a well-formed entry whose $type is not a quest's.
    // A new QuestStorage is made for each text, so each is read afresh.
    for (const char* text : {"{broken", "[1]", R"({"bugs": {"$type": "Messenger+PersistentData"}})"}) {
        Prefs::SetString(QuestStorage::Key(), text);
        EXPECT_TRUE(QuestStorage().Data().empty()) << text;
    }
}

TEST(LegacyQuests, LevelLaddersFollowTheNextLevel) {
    MapGame game(12);
    game.Start();
    PassLevelQuest levels;
    KillBossQuest bosses;
    // Both ladders get the steps 5, 10, 15, 20 and 25. With the next level at 12 the boss ladder
    // stands at 15, the first step not below 12, while the level ladder gives its last step, 25.
    for (int step = 0; step < 5; ++step) levels.subQuests[step].value = bosses.subQuests[step].value = 5 * (step + 1);
    EXPECT_EQ(levels.CurrentSubQuest().value, 25);
    EXPECT_EQ(bosses.CurrentSubQuest().value, 15);

    // The step at 10 lies below level 12 like the one at 5, but it is already collected and is
    // left unmarked.
    levels.throwPassIfNotClamp = levels.subQuests[1].Collected = true;
    EXPECT_FALSE(levels.CheckPassed());
    EXPECT_TRUE(levels.subQuests[0].passed);
    EXPECT_FALSE(levels.subQuests[1].passed);
    // 26 is past the last step, 25, so now the whole ladder counts as passed.
    Prefs::SetInt(GameSetting::NEXT_LEVEL_KEY, 26);
    EXPECT_TRUE(levels.CheckPassed());
}

TEST(ListView, ClaimSendsTheRowToTheEndOrDropsIt) {
    // Five rows are shown and the second is claimed. A new count of 4 means nothing takes its
    // place, 5 that the row is used again at the end, and 6 that one more row is added besides.
    for (const int newCount : {4, 5, 6}) {
        MapGame game;
        game.Visit();
        const auto list = Object::Create("List")->Add<ScrollViewHandle>();
        list->content = list->object;
        list->itemPrefab = {"Row", [](Ref<Object> row) { row->Add<UIItemHolder>()->object->SetSizeDelta({0, 100}); }};
        list->Init(5);
        const auto claimed = list->listItem[1];
        list->Claim(claimed, newCount);
        game.Wait(1);

        ASSERT_EQ(std::ssize(list->listItem), newCount);
        // The Ref tests false once its row is destroyed, which is expected for 4 only. For 5 and 6
        // alike the row ends at index 4.
        EXPECT_EQ(claimed ? claimed->index : -1, newCount == 4 ? -1 : 4);
        // Each place takes 110, a row of 100 and a gap of 10, and the content is one place longer
        // than its rows: 660 for five.
        EXPECT_EQ(list->content->Size().y, 110 * (newCount + 1));
        for (int place = 0; place < newCount; ++place) {
            EXPECT_EQ(list->listItem[place]->object->AnchoredPosition().y, -110 * place);
        }
    }
}

} // namespace
