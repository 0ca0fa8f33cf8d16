#include "scenes/ScreensTest.h"

#include "platform/ui/Image.h"
#include "scenes/popups/InGameSettingsPopup.h"

using PausePanel = ScreensTest;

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
