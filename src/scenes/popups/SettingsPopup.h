#pragma once

#include "scenes/Popup.h"

class Slider;

namespace Cordale::Game::Popups {

/// Lets the player choose an avatar and switch sound and music; nothing is stored until it is saved.
class SettingsPopup : public Popup {
public:
    /// Has one `Toggle` below it for each avatar.
    Ref<Object> avatarToggleGroup;
    Ref<Slider> soundSlider, musicSlider;

    void OnSaveButtonPressed();
    void OnCloseButtonPressed() { Close(); }
    void OnHelpButtonPressed();
    void OnInfoButtonPressed();
    void OnGirlAvatarSelected() { SelectAvatar(0); }
    void OnBoyAvatarSelected() { SelectAvatar(1); }
    void OnSoundSliderValueChanged();
    void OnMusicSliderValueChanged();

private:
    void OnFirstRun() override;
    void SelectAvatar(int avatar);
    void ShowAlert(const char* title, const char* text);

    int currentAvatar = 0;
    int currentSound = 0;
    int currentMusic = 0;
};

} // namespace Cordale::Game::Popups
