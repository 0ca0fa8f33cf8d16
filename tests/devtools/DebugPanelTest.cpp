/*
 * Drives the developer's debug panel through its buttons and checks the effect on the game:
 * settings, coins, quests, inbox, log and animations. DevScene::Use opens the panel and taps a
 * button in one go, while some tests call a tool's methods directly. The state is shared by the
 * whole game, so values are read before a cheat runs and compared after it.
 */
#include "board/model/manager/CoinsSystem.h"
#include "devtools/DevScene.h"
#include "devtools/demos/AnimationDemos.h"
#include "devtools/demos/DrawingDemos.h"
#include "devtools/demos/LanguageDemos.h"
#include "devtools/panel/Cheats.h"
#include "devtools/panel/DebugUI.h"
#include "devtools/panel/FPSDisplay.h"
#include "foundation/GameSetting.h"
#include "meta/inbox/MessengerSystem.h"
#include "meta/quests/QuestGroup.h"
#include "meta/quests/QuestManager.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/draw/Renderers.h"
#include "platform/objects/SceneLoader.h"

#include "support/LogLines.h"

#include <set>

namespace {

TEST(DebugPanel, OpensClosesAndShowsTheFrameTime) {
    DevScene game;
    game.Tap("Debug");
    EXPECT_THAT(game.Controls(), testing::Contains("CaptureLevelUtil.Cap"));
    game.Tap("Debug");
    EXPECT_FALSE(DevScene::The<DebugUI>()->Root->IsActive());

    // The scene starts in a much smaller window, so the size is set first to make the label's font
    // size comparable. One frame of 16.7 ms is 1000 / 60.
    Screen::SetWindowSize({1080, 1920});
    game.Wait(1);
    EXPECT_EQ(FPSDisplay::Instance->label->text, "16.7 ms (60 fps)");
    EXPECT_NEAR(FPSDisplay::Instance->label->style.size, 38, 0.01);
}

TEST(DebugPanel, CheatsActOnTheGameOnlyWhenAsked) {
    DevScene game;
    EXPECT_EQ(GameSetting::NextLevel(), 1);
    // Read before UnlockAll, which adds 10000 coins as well as opening the levels.
    const int coins = CoinsSystem::Coin();
    game.Use("UnlockAll");
    EXPECT_EQ(GameSetting::NextLevel(), 200);
    EXPECT_EQ(CoinsSystem::Coin(), coins + 10000);
    EXPECT_TRUE(GameSetting::IsBoosterUnlocked(BoosterType::Blender));

    game.Use("SetLimitMoveToOne.SetMoveToOne");
    EXPECT_EQ(game.Board()->currentLimit, 1);
    game.Use("TestMirror.TestStar");
    EXPECT_EQ(Prefs::GetInt("total_stars"), 10);
    // The quests are set up first so that the bug group has a quest in progress for the cheat to
    // advance. The cast below throws if that quest is of another type.
    QuestManager::Instance->Init();
    game.Use("TestMirror.TestQuest");
    const auto& quest = dynamic_cast<CollectQuest&>(*QuestManager::Instance->collectBugGroup->processingQuest);
    EXPECT_EQ(quest.CurrentCollectNumber(), 10);
    game.Use("SendEvent");
    EXPECT_THAT(game.TakeEvents(), testing::Contains("TEST_WRENHOLT"));
}

TEST(DebugPanel, FakeMessagesReachTheInbox) {
    DevScene game;
    // This event kind adds nothing to the inbox: the list below holds just the two messages that
    // follow.
    DevScene::The<TestMirror>()->PushMessenger(static_cast<MessengerEvent>(2));
    game.Use("BoxMessage");
    // The box message must leave the stored version alone; only the update message writes it.
    EXPECT_FALSE(Prefs::HasKey("gameversionkey"));
    game.Use("UpdateMessage");
    EXPECT_EQ(Prefs::GetString("gameversionkey"), "1.0");

    const auto& messages = MessengerSystem::Instance().GetAllMessager();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0].messengerName, "Box Messenger");
    EXPECT_EQ(messages[1].value, "99.0");

    // The button belongs to an object of this scene and is dimmed elsewhere, so the scene is
    // loaded before the tap.
    SceneLoader::Load("LevelScene");
    game.Wait(2);
    game.Use("LevelScene.TestMoveGiftBoxTest");
}

TEST(DebugPanel, EveryLitInspectorButtonWorks) {
    DevScene game;
    game.Wait(5);
    game.Use("Demos");
    // A set keeps its names sorted, so the expected list below must be in alphabetical order. A
    // class with several dimmed buttons appears once.
    std::set<std::string> dimmed;
    for (const ClickFunction& function : ClickFunction::All()) {
        // A function without a target in the scene is only noted, since a tap on it could do
        // nothing. The rest are tapped, except those of CaptureLevelUtil.
        if (!function.hasTarget()) {
            dimmed.insert(function.className);
        } else if (function.className != "CaptureLevelUtil") {
            game.Use(function.className + "." + function.attribute.methodName);
        }
    }
    // Gives what the buttons started time to run, so a failure that comes later still falls within
    // the test.
    game.Wait(4);
    EXPECT_THAT(dimmed, testing::ElementsAre("CaptureTileEditor", "FrogAnimation", "LevelScene", "UISnail"));
}

TEST(Demonstrations, DrawPlayFlyAndLog) {
    DevScene game;
    // The console shows, and the log stays off as the analytics manager left it.
    EXPECT_TRUE(DeveloperConsole::Instance->view->IsActive());
    EXPECT_FALSE(Log::IsEnabled());
    game.Use("Demos");
    game.Use("RelecttionDemo.Test");
    // The same button is tapped twice: with the log off nothing may reach the console, and once
    // LogLines exists the lines must appear.
    EXPECT_EQ(DeveloperConsole::Instance->text->text, "");
    const LogLines log;
    game.Use("RelecttionDemo.Test");
    EXPECT_EQ(DeveloperConsole::Instance->text->text, "index\nfrogName\nMove\nIClick_shapeClicked");

    const auto grid = DevScene::The<DrawBackground>();
    grid->linePadding = 1;
    grid->drawCellList[0] = false;
    grid->DrawBoard();
    const auto lines = grid->object->AllInChildren<LineRenderer>();
    ASSERT_EQ(lines.size(), 48);
    // The outline is closed by repeating its first corner, so a square of 12 by 12 takes five
    // points.
    EXPECT_EQ(lines[0]->points, (std::vector<Vec2>{{9, 11}, {21, 11}, {21, -1}, {9, -1}, {9, 11}}));

    const auto clips = DevScene::The<TestSpineAnimation>();
    EXPECT_THAT(clips->GetListAnimation(), testing::ElementsAre("idle3", "hit3", "idle2", "hit2", "idle1", "fly"));
    clips->LoadAnimations();
    ASSERT_EQ(clips->animationStores.size(), 6);
    clips->animationStores[5].Run();
    // ADD queues the clip behind the running one instead of replacing it. That is why "fly" is
    // still current here and "hit2" only at the end of the test, after the wait.
    clips->animationStores[3].RunType = RunAnimationType::ADD;
    clips->animationStores[3].Run();
    EXPECT_EQ(clips->skeAnimation->CurrentClip(), "fly");

    const Ref<Rig> blinking = DevScene::The<TestAni>()->graphic;
    // The loop runs on track 1, over the main track 0. The space key must clear it and start
    // "spawn" on track 0, even though the object is hidden.
    blinking->Play("eyeRoll", Repeat::Loop, 1);
    game.PressSpace();
    EXPECT_FALSE(blinking->object->IsActive());
    EXPECT_EQ(blinking->CurrentClip(1), "");
    EXPECT_EQ(blinking->CurrentClip(0), "spawn");

    const auto flight = DevScene::The<TestCollectMove>();
    flight->TestMove();
    game.Wait(3);
    EXPECT_LT(glm::distance(flight->moveObject->Position(), flight->endMove->Position()), 0.01f);
    EXPECT_EQ(clips->skeAnimation->CurrentClip(), "hit2");
}

} // namespace
