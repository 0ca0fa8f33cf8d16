/*
 * Walks the road a player takes from the loading screen over the map into a level and back, and
 * checks what a restart keeps. The other tests look at the joints of that road: two scene changes
 * asked for at once, a fade, and a game closed during the bonus round. They use the `ScreensTest`
 * fixture under another name, so its helpers and its quiet ad settings apply.
 */
#include "scenes/ScreensTest.h"

#include "foundation/GameSetting.h"
#include "foundation/sound/BackgroundMusic.h"
#include "foundation/sound/SoundManager.h"
#include "scenes/flow/LoadingScene.h"
#include "scenes/flow/Transition.h"
#include "scenes/map/LevelButton.h"
#include "scenes/map/LevelScene.h"
#include "scenes/map/StarSystem.h"

using MainRoad = ScreensTest;

TEST_F(MainRoad, LeadsThroughTheFirstLevelAndKeepsItsResult) {
    game.Wait(1);
    EXPECT_EQ(SceneLoader::ActiveName(), "LoadingScene");
    OpenMap();
    // Level 2 is not open before level 1 has been won, so choosing it brings no popup.
    game.Choose("Level2");
    EXPECT_THAT(game.Popups(), IsEmpty());
    game.Choose("Level1");
    EXPECT_THAT(PopupTexts(), AllOf(Contains("Level 1"), Not(Contains("Best score"))));
    // The second tap comes 0.05 s after the first, while that one is still being answered, and
    // must not keep the level from opening.
    DoubleTap("Play", 0.05);
    EXPECT_THAT(game.TakeEvents(), testing::IsSupersetOf({"OPEN_HOME_SCENE", "OPEN_MAP_SCENE", "OPEN_LEVEL_001"}));

    ASSERT_EQ(game.LetBotPlay(), Outcome::Won);
    game.Settle();
    const std::string score = std::to_string(game.Board()->gameState.score);
    const int stars = StarSystem::StarsOfLevel(1);
    EXPECT_GT(stars, 0);
    EXPECT_THAT(PopupTexts(), Contains(": " + score).Times(2));

    game.Choose("Next");
    EXPECT_THAT(PopupTexts(), Contains("Level 2"));
    const Vec2 secondLevel = The<LevelScene>()->GetLevelButton(2)->Position();
    // The avatar stands half a unit above the button of its level.
    EXPECT_LT(glm::distance(The<LevelAvatar>()->Position(), secondLevel + Vec2(0, 0.5f)), 0.2f);

    game.Restart();
    OpenMap();
    EXPECT_THAT(game.Popups(), IsEmpty());
    EXPECT_EQ(GameSetting::NextLevel(), 2);
    EXPECT_EQ(StarSystem::TotalStars(), stars);
    game.Choose("Level1");
    EXPECT_THAT(PopupTexts(), Contains(score));
}

TEST_F(MainRoad, LoadsTheFirstOfTwoScenesAndSetsItsVolume) {
    OpenMap();
    const Ref<BackgroundMusic> music = SoundManager::instance->bgMusic;
    LoadingScene::instance->LoadScene("HomeScene");
    // This request comes while the first change is under way and is dropped. The volume below
    // already belongs to the first scene, before that scene is active.
    LoadingScene::instance->LoadScene("GameScene");
    EXPECT_EQ(music->Volume(), 0);
    game.Settle();
    EXPECT_EQ(SceneLoader::ActiveName(), "HomeScene");
    EXPECT_EQ(*GameSetting::LastSceneName, "LevelScene");

    LoadingScene::instance->LoadScene("LevelScene");
    EXPECT_EQ(music->Volume(), music->MaxMapVolume);
    game.Settle();
    game.Play(SmallLevel(5, 99));
    EXPECT_EQ(music->Volume(), music->MaxGameVolume);
}

TEST_F(MainRoad, AFadeChangesSceneHalfWayAndClearsUp) {
    game.Settle();
    Transition::LoadLevel("LevelScene", 1, BLACK);
    // The fade takes 1 s and changes scene near 0.5 s: 0.4 s is still before the change, and 1.2 s
    // is after the end.
    game.Wait(0.4);
    EXPECT_EQ(SceneLoader::ActiveName(), "HomeScene");
    game.Wait(0.8);
    EXPECT_EQ(SceneLoader::ActiveName(), "LevelScene");
    EXPECT_FALSE(Object::Find("Transition"));
}

TEST_F(MainRoad, ClosingTheGameDuringTheBonusRoundKeepsTheStarsEarnedSoFar) {
    Level level = SketchLevel({"B B G", "R Y B", "O P R"});
    // The swap below lines up three B in the top row, which meets this goal in one move.
    level.goals[0]->As<CollectCandyGoal>()->amount = 3;
    level.score1 = 100;
    game.Play(level);
    game.Swap({2, 1}, {2, 0});
    // Stops at the first frame that reports completion, or after 600 frames. The restart follows
    // without settling, so the star and the score must have been stored by then.
    for (int frame = 0; frame < 600 && !game.Board()->isComplete; ++frame) game.RunFrame();
    game.Restart();
    EXPECT_EQ(StarSystem::StarsOfLevel(level.id), 1);
    EXPECT_GT(HighScoreManager::GetScore(level.id), 0);
}
