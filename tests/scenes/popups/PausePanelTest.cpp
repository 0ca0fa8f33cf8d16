#include "scenes/ScreensTest.h"

#include "foundation/GameSetting.h"
#include "platform/ui/Image.h"
#include "scenes/GameScene.h"
#include "scenes/popups/InGameSettingsPopup.h"

using PausePanel = ScreensTest;

namespace {

/// Runs frames until the level ends, for ten game seconds at most, and tells how many it ran.
int RunUntilTheEnding(TestGame& player) {
    constexpr int MOST_FRAMES = 600;
    int frames = 0;
    for (; !GameScene::Instance->gameFinished && frames < MOST_FRAMES; ++frames) player.RunFrame();
    return frames;
}

} // namespace

TEST_F(PausePanel, SwitchesMusicAndSoundAndQuitsFromHome) {
    game.Settle();
    game.Choose("Settings");
    for (const int expected : {0, 1}) {
        game.Choose("Music");
        EXPECT_EQ(Prefs::GetInt("music_enabled", -1), expected);
        EXPECT_EQ(Object::Find("Music")->FindChild("Glyph")->Get<Image>()->sprite.Name(),
                  expected ? "icons/MusicOn" : "icons/MusicOff");
    }
    game.Choose("Sound");
    EXPECT_EQ(Prefs::GetInt("sound_enabled", -1), 0);
    game.Choose("Exit");
    EXPECT_TRUE(App::WantsToQuit());
}

TEST_F(PausePanel, ReplaysAsOftenAsAsked) {
    game.Play(SmallLevel(5, 99));
    for (int replay = 0; replay < 2; ++replay) {
        MakeMatch();
        ASSERT_EQ(game.Board()->currentLimit, 4);
        game.Choose("Pause");
        game.Choose("Replay");
        EXPECT_EQ(game.Board()->currentLimit, 5);
        EXPECT_EQ(game.Board()->gameState.score, 0);
    }
}

TEST_F(PausePanel, StaysWhenShownAgainWhileHiding) {
    game.Play(SmallLevel(5, 99));
    game.Choose("Pause");
    const Ref<InGameSettingsPopup> panel = The<InGameSettingsPopup>();
    const Vec2 place = panel->exitButton->Position();
    panel->Togge();
    game.Wait(0.1);
    panel->Togge();
    game.Wait(1);
    EXPECT_THAT(game.Controls(), Contains("Exit"));
    EXPECT_EQ(panel->exitButton->Position(), place);
    game.Choose("Pause");
    EXPECT_THAT(game.Controls(), Not(Contains("Exit")));
}

TEST_F(PausePanel, AsksBeforeLeavingTheLevel) {
    game.Play(SmallLevel(5, 99));
    game.Choose("Pause");
    game.Choose("Exit");
    game.Choose("Stay");
    EXPECT_EQ(SceneLoader::ActiveName(), "GameScene");
    game.Choose("Exit");
    game.Choose("Leave");
    EXPECT_EQ(SceneLoader::ActiveName(), "LevelScene");
}

TEST_F(PausePanel, LeadsToTheShopAndBack) {
    game.Play(SmallLevel(5, 99));
    game.Choose("Pause");
    game.Choose("Shop");
    const int coins = CoinsSystem::Coin();
    WatchVideo();
    game.Wait(3);
    game.Choose("Close");
    EXPECT_EQ(CoinsSystem::Coin(), coins + 100);
    EXPECT_THAT(game.Controls(), Contains("Replay"));
}

TEST_F(PausePanel, MakesWayWhenTheLevelEndsBeneathIt) {
    game.Play(SmallLevel(5, 3));
    game.Swap({2, 1}, {2, 0});
    game.Tap("Pause");
    game.Wait(0.2);
    ASSERT_TRUE(The<InGameSettingsPopup>()->IsShown());
    game.Wait(3);
    EXPECT_THAT(game.Controls(), Not(Contains("Replay")));
    game.Settle();
    EXPECT_THAT(game.Popups(), ElementsAre("WinPopup"));
}

/// A tap on a control of the pause panel whose click is still under way when the level ends beneath the panel.
struct EndingRace {
    std::string control;
    /// The swap meets the goals, or else spends the last move.
    bool isWon;
};

class PausePanelRace : public ScreensTest, public testing::WithParamInterface<EndingRace> {
protected:
    /// Makes the last swap of the level, and pauses while its cascade plays on.
    static void PauseAfterTheLastSwap(TestGame& player) {
        player.Play(GetParam().isWon ? SmallLevel(5, 3) : SmallLevel(1, 99));
        player.Swap({2, 1}, {2, 0});
        player.Tap("Pause");
    }

    /// The frames from the pause to the ending, in a game of its own that plays the same.
    static int FramesToTheEnding() {
        TestGame probe;
        Prepare(probe);
        PauseAfterTheLastSwap(probe);
        return RunUntilTheEnding(probe);
    }

    static std::vector<bool> Switches() { return {GameSetting::MusicOn(), GameSetting::SounOn()}; }
};

TEST_P(PausePanelRace, TheEndingGoesOnToItsPopup) {
    const int ending = FramesToTheEnding();
    PauseAfterTheLastSwap(game);
    const std::vector<bool> switches = Switches();
    // The tap takes two frames: the press comes in the frame before the ending, and the release in the ending's own
    // frame, before the ending. The button would click 0.1 s later.
    for (int frame = 2; frame < ending; ++frame) game.RunFrame();
    ASSERT_FALSE(GameScene::Instance->gameFinished);
    game.Tap(GetParam().control);
    ASSERT_TRUE(GameScene::Instance->gameFinished);

    game.Settle();
    EXPECT_THAT(game.Popups(), ElementsAre(GetParam().isWon ? "WinPopup" : "NoMovesOrTimePopup"));
    EXPECT_EQ(Switches(), switches);
}

INSTANTIATE_TEST_SUITE_P(EveryControlOfThePanel, PausePanelRace,
                         testing::Values(EndingRace{"Replay", true}, EndingRace{"Replay", false},
                                         EndingRace{"Exit", true}, EndingRace{"Exit", false}, EndingRace{"Shop", true},
                                         EndingRace{"Music", true}, EndingRace{"Sound", false}),
                         [](const testing::TestParamInfo<EndingRace>& race) {
                             return race.param.control + (race.param.isWon ? "AsTheLevelIsWon" : "AsTheMovesRunOut");
                         });

TEST_F(PausePanel, AReplayWaitingForItsAdGivesWayToTheEnding) {
    Prepare(game, 100);
    game.Play(SmallLevel(5, 3));
    game.Swap({2, 1}, {2, 0});
    game.Tap("Pause");
    game.Wait(0.2);
    game.Tap("Replay");
    game.Wait(0.15);
    ASSERT_THAT(game.Controls(), Contains("AdClose"));
    ASSERT_FALSE(GameScene::Instance->gameFinished);
    RunUntilTheEnding(game);
    ASSERT_TRUE(GameScene::Instance->gameFinished);
    game.Choose("AdClose");
    EXPECT_THAT(game.Popups(), ElementsAre("WinPopup"));
}
