#include "playtest/WinWatcher.h"

#include "scenes/GameScene.h"
#include "scenes/ScreensTest.h"
#include "scenes/flow/LoadingScene.h"

namespace {

/// Makes the swap that wins `ScreensTest::SmallLevel(5, 3)`, and runs until the level's ending begins.
void WinTheLevel(TestGame& game) {
    constexpr int MOST_FRAMES = 600;
    game.Swap({2, 1}, {2, 0});
    for (int frame = 0; frame < MOST_FRAMES && !GameScene::Instance->gameFinished; ++frame) game.RunFrame();
    ASSERT_TRUE(GameScene::Instance->gameFinished);
}

/// Replays the level at the end of the frame in which it is won, where nothing but the record tells of the win.
Routine ReplayOnTheWin() {
    do {
        co_await EndOfFrame();
    } while (!GameScene::Instance->gameFinished);
    GameScene::Instance->RestartGame();
}

/// What happens to a level once it has been won, and how many of its wins went without their popup.
struct AfterTheWin {
    std::string name;
    std::function<void(TestGame&)> happening;
    int unshown;
};

class WinWatching : public ScreensTest, public testing::WithParamInterface<AfterTheWin> {};

TEST_P(WinWatching, CountsTheWinsThatEndWithoutTheirPopup) {
    game.Play(SmallLevel(5, 3));
    WinWatcher wins(game, TestGame::FIXTURE_LEVEL);
    WinTheLevel(game);
    GetParam().happening(game);
    game.Settle();
    EXPECT_EQ(wins.Unshown(), GetParam().unshown);
}

INSTANTIATE_TEST_SUITE_P(
    Ending, WinWatching,
    testing::Values(AfterTheWin{"ShowsThePopup", [](TestGame&) {}, 0},
                    AfterTheWin{"IsLeftAfterThePopup",
                                [](TestGame& game) {
                                    game.Settle();
                                    game.Choose("Next");
                                },
                                0},
                    AfterTheWin{"IsReplayedBeforeThePopup", [](TestGame&) { GameScene::Instance->RestartGame(); }, 1},
                    AfterTheWin{"IsReplayedTwiceBeforeThePopup",
                                [](TestGame& game) {
                                    GameScene::Instance->RestartGame();
                                    game.Settle();
                                    WinTheLevel(game);
                                    GameScene::Instance->RestartGame();
                                },
                                2},
                    AfterTheWin{"IsLeftBeforeThePopup",
                                [](TestGame&) { LoadingScene::instance->LoadScene("LevelScene"); }, 1}),
    [](const testing::TestParamInfo<AfterTheWin>& after) { return after.param.name; });

using WinRecordWatching = ScreensTest;

TEST_F(WinRecordWatching, CountsALevelReplayedInTheFrameOfItsFirstWin) {
    game.Play(SmallLevel(5, 3));
    WinWatcher wins(game, TestGame::FIXTURE_LEVEL);
    GameScene::Instance->Start(ReplayOnTheWin());
    game.Swap({2, 1}, {2, 0});
    game.Settle();
    EXPECT_EQ(wins.Unshown(), 1);
}

} // namespace
