/*
 * Plays the level map through the screen tests' game and checks what the player meets there:
 * button pictures, scrolling, popups, stars and the avatar's walk. The preference "next_level"
 * drives nearly all of it, so a test stores it, and adds its levels, before the map opens. A test
 * then either opens the map at rest, or arrives as if a level had just been won and acts while the
 * avatar is still walking.
 */
#include "scenes/ScreensTest.h"

#include "content/screens/MapLayout.h"
#include "foundation/FileUtils.h"
#include "foundation/GameSetting.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "scenes/hud/StartGoalItem.h"
#include "scenes/map/Culling.h"
#include "scenes/map/LevelButton.h"
#include "scenes/map/LevelScene.h"
#include "scenes/map/MapBars.h"
#include "scenes/map/StarSystem.h"
#include "scenes/popups/StartGamePopup.h"

class LevelMap : public ScreensTest {
protected:
    void OpenMapAt(int nextLevel) {
        // Must be stored before the map opens, because the buttons and the opening position follow
        // from it.
        game.Set("next_level", nextLevel);
        OpenMap();
    }

    void AddSmallLevels(std::initializer_list<int> ids) {
        for (const int id : ids) {
            // Five moves and a goal of 99, so the level is valid but far from being won. Only the
            // id has to differ between the levels.
            Level level = SmallLevel(5, 99);
            level.id = id;
            game.AddLevel(level);
        }
    }

    /// Enters the map as after the first win of the level before `nextLevel`, and stops while the avatar walks.
    void WalkTo(int nextLevel) {
        game.Set("next_level", nextLevel);
        game.Settle();
        // The level just won is loaded from its file: WalkTo(3) loads level 2, so a test that
        // brings its own levels must add them before this call.
        PuzzleMatchManager::Instance->lastSelectLevel = FileUtils::LoadLevelFile(nextLevel - 1);
        PuzzleMatchManager::Instance->unlockedNextLevel = true;
        GameSetting::automaticOpenStartGamePopUp = true;
        game.Tap("Play");
        // Long enough to reach the map, short enough to find the avatar on its way. Settling here
        // would let the walk finish.
        game.Wait(0.4);
    }

    static Ref<LevelButton> ButtonOf(int level) { return The<LevelScene>()->GetLevelButton(level); }
};

TEST_F(LevelMap, ButtonsShowHowFarThePlayerIs) {
    game.Set("level_stars_10", 2);
    OpenMapAt(20);
    // With 20 as the next level, 10 and 19 are behind the player, 20 is current, and 21 and 30 are
    // still locked. The tens among them use the boss pictures.
    const std::map<int, std::string> pictures{
        {10, "BossOpen"}, {19, "Open"}, {20, "BossCurrent"}, {21, "Locked"}, {30, "BossLocked"}};
    for (const auto& [level, picture] : pictures)
        EXPECT_EQ(ButtonOf(level)->buttonImage->sprite.Name(), "meta/Level" + picture);
    EXPECT_EQ(ButtonOf(10)->star2->Get<Image>()->sprite.Name(), "ui/StarFullSmall");
    EXPECT_EQ(ButtonOf(10)->star3->Get<Image>()->sprite.Name(), "ui/StarEmptySmall");
    // Level 20 has not been won yet, so its button shows no stars at all, not even empty ones.
    EXPECT_FALSE(ButtonOf(20)->star1->IsActive());
}

TEST_F(LevelMap, OpensAtTheNextLevelAndKeepsOnlyItsSurroundingsOn) {
    OpenMapAt(100);
    EXPECT_THAT(game.Controls(), Contains("Level100"));
    const auto expectSceneryAround = [](int level) {
        const auto shown = Object::FindAll<ParticleRange>();
        // Without a minimum count, an empty list would skip the loop below and pass.
        EXPECT_GT(shown.size(), 10U);
        // Around level 100 this allows starts from 80 to 120, so nothing left on from there could
        // pass the later check around level 30.
        for (const Ref<ParticleRange> range : shown) EXPECT_NEAR(range->start, level, 20);
    };
    expectSceneryAround(100);

    The<LevelScene>()->MoveToTarget(ButtonOf(30)->object);
    game.Wait(0.1);
    EXPECT_THAT(game.Controls(), Contains("Level30"));
    expectSceneryAround(30);
}

TEST_F(LevelMap, EveryLevelCanBeReachedAndPresentsItself) {
    // One past the last level counts every level as won, so each button can be tapped.
    OpenMapAt(MapLayout::LEVEL_COUNT + 1);
    for (int level = 1; level <= MapLayout::LEVEL_COUNT; ++level) {
        The<LevelScene>()->MoveToTarget(ButtonOf(level)->object);
        game.Wait(0.05);
        game.Tap("Level" + std::to_string(level));
        game.Wait(0.2);
        ASSERT_THAT(PopupTexts(), Contains("Level " + std::to_string(level)));
        // Clears the popup so that it does not cover the next button.
        Scene()->ClearAllPopup();
    }
}

TEST_F(LevelMap, ADamagedOrMissingLevelGivesAnAlertAndTheMapGoesOn) {
    // The JSON breaks off after "width", so the file is found but cannot be parsed. Level 1 stays
    // sound, since the walk loads it as the level just won and the end of the test opens it.
    game.AddResource("Levels/2", R"({"id": 2, "width": )");
    AddSmallLevels({1});
    WalkTo(2);
    // Capturing starts during the walk, so it takes in the message written when the avatar arrives
    // and level 2 is opened.
    testing::internal::CaptureStderr();
    game.Settle();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Levels/2"));
    EXPECT_THAT(game.Popups(), ElementsAre("AlertPopup"));
    game.Choose("Ok");

    The<LevelScene>()->OpenLevel(999);
    game.Settle();
    EXPECT_THAT(PopupTexts(), Contains("This level does not exist."));
    game.Choose("Close");
    game.Choose("Level1");
    EXPECT_THAT(game.Popups(), ElementsAre("StartGamePopup"));
}

TEST_F(LevelMap, TheWalkShutsTheButtonsButLeavingOpensThemAgain) {
    AddSmallLevels({2, 3});
    WalkTo(3);
    // Level 3 exists and is the next level, so only the walk in progress keeps this tap from
    // opening its popup.
    game.Tap("Level3");
    game.Wait(0.3);
    EXPECT_THAT(game.Popups(), IsEmpty());
    // Leaves in the middle of the walk. The map opened afterwards must not inherit the shut
    // buttons.
    game.Tap("Home");
    game.Wait(1);
    OpenMap();
    game.Choose("Level3");
    EXPECT_THAT(game.Popups(), ElementsAre("StartGamePopup"));
}

TEST_F(LevelMap, StarsAreSummedAndTheCounterFollows) {
    for (const auto& [level, stars] : {std::pair{1, 3}, {2, 1}, {4, 2}}) game.Set(StarSystem::LevelKey(level), stars);
    OpenMapAt(4);
    // 3 + 1 = 4: the two stars stored for level 4 are left out, as it is the next level. The
    // explicit range from 2 to 4 below does count them, 1 + 0 + 2 = 3.
    EXPECT_EQ(The<BuyStarBar>()->numStarsText->text, "4");
    EXPECT_EQ(StarSystem::TotalStars(0, 0), 4);
    EXPECT_EQ(StarSystem::TotalStars(2, 4), 3);
    EXPECT_EQ(StarSystem::TotalStars(5, 5), -1);

    PuzzleMatchManager::Instance->starsSystem->BuyStars(1200);
    // The bar shows the amount handed in, with a thousands separator, and not that amount on top
    // of the 4 from before.
    EXPECT_EQ(The<BuyStarBar>()->numStarsText->text, "1,200");
}

TEST_F(LevelMap, AfterTheLastLevelOpensAtItWithTheAvatarOnIt) {
    constexpr int LAST = MapLayout::LEVEL_COUNT;
    WalkTo(LAST + 1);
    game.Settle();
    EXPECT_THAT(game.Popups(), IsEmpty()) << "no level comes after the last";
    EXPECT_THAT(game.Controls(), Contains("Level" + std::to_string(LAST)));
    const Vec2 button = ButtonOf(LAST)->object->Position();
    const Ref<LevelAvatar> avatar = The<LevelAvatar>();
    EXPECT_TRUE(avatar->floating);
    EXPECT_NEAR(avatar->object->Position().x, button.x, 0.01);
    // The avatar floats half a unit above the button, so its height gets a wider tolerance than
    // its x.
    EXPECT_NEAR(avatar->object->Position().y, button.y + 0.5, 0.1);
    EXPECT_TRUE(The<LevelScene>()->scrollRect->interactable);
    game.Choose("Level" + std::to_string(LAST));
    EXPECT_THAT(PopupTexts(), Contains("Level " + std::to_string(LAST)));
}

TEST_F(LevelMap, TheStartPopupShowsEveryGoalOfALevelOfManyInsideItsFrame) {
    Level level = SmallLevel(5, 99);
    level.id = 1;
    level.goals.clear();
    for (int goal = 0; goal < 6; ++goal) {
        auto candies = std::make_shared<CollectCandyGoal>();
        candies->candyType = CandyColor::Blue;
        // Amounts from 1 to 6 keep the six goals of one colour distinct. With the snail goal they
        // make the seven cards expected below.
        candies->amount = goal + 1;
        level.goals.push_back(candies);
    }
    level.goals.push_back(std::make_shared<CollectSnailGoal>());
    level.tiles[0] = std::make_shared<SnailTile>();
    game.AddLevel(level);
    OpenMapAt(2);
    game.Choose("Level1");
    ASSERT_THAT(game.Popups(), ElementsAre("StartGamePopup"));

    const Ref<Object> row = The<StartGamePopup>()->itemHolder;
    const Rect frame = row->Parent()->WorldRect();
    const std::vector<Ref<StartGoalItem>> cards = row->AllInChildren<StartGoalItem>();
    ASSERT_EQ(cards.size(), 7u);
    for (const Ref<StartGoalItem> card : cards) {
        const Rect rect = card->object->WorldRect();
        // Both rectangles are upright, so two opposite corners inside the frame mean the whole
        // card is inside.
        EXPECT_TRUE(frame.Contains(rect.min) && frame.Contains(rect.max)) << card->object->name;
    }
}
