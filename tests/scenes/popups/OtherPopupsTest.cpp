/*
 * Opens popups directly on the current scene and checks what they leave behind in the preferences,
 * the popup list and the active scene.
 */
#include "scenes/ScreensTest.h"

#include "platform/ui/Controls.h"
#include "scenes/popups/SettingsPopup.h"

using OtherPopups = ScreensTest;

TEST_F(OtherPopups, SettingsStoreOnlyWhatIsSaved) {
    game.Set("avatar_selected", 1);
    game.Settle();
    Scene()->OpenPopup("Popups/SettingsPopup");
    game.Settle();
    const Rect music = The<SettingsPopup>()->musicSlider->object->WorldRect();
    // Drags from the middle of the slider to its lower left corner, which turns the music down to
    // nothing.
    game.Drag(music.Center(), music.min);

    game.Choose("Help");
    EXPECT_THAT(PopupTexts(), Contains("Do you need help?"));
    game.Choose("Ok");
    // Still 1 after the drag and a detour through the help popup: the slider's new value is stored
    // only by Save.
    EXPECT_EQ(Prefs::GetInt("music_enabled"), 1);

    game.Choose("Save");
    EXPECT_THAT(game.Popups(), IsEmpty());
    EXPECT_EQ(Prefs::GetInt("sound_enabled"), 1);
    EXPECT_EQ(Prefs::GetInt("music_enabled"), 0);
    EXPECT_EQ(Prefs::GetInt("avatar_selected"), 1);
}

TEST_F(OtherPopups, TheExitAndLoadingPopupsWorkWhenOpened) {
    game.Settle();
    Scene()->OpenPopup("Popups/LoadingPopup");
    game.Wait(1);
    EXPECT_THAT(game.Popups(), ElementsAre("LoadingPopup"));
    Scene()->CloseCurrentPopup();

    // Staying comes first, because leaving replaces the home scene.
    for (const std::string answer : {"Stay", "Leave"}) {
        Scene()->OpenPopup("Popups/ExitGamePopup");
        game.Settle();
        game.Choose(answer);
        EXPECT_EQ(SceneLoader::ActiveName(), answer == "Stay" ? "HomeScene" : "LevelScene");
        EXPECT_THAT(game.Popups(), IsEmpty());
    }
}
