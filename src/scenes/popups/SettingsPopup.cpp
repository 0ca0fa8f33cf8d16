/*
 * Loads the stored choices into the controls and keeps edits in members until the save button
 * hands them on. Leaving by the close button drops them.
 */
#include "scenes/popups/SettingsPopup.h"

#include "foundation/GameSetting.h"
#include "foundation/sound/SoundManager.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Controls.h"
#include "scenes/BaseScene.h"
#include "scenes/popups/AlertPopup.h"

#include <algorithm>

namespace {
constexpr const char* AVATAR_KEY = "avatar_selected";
}

void SettingsPopup::OnFirstRun() {
    Popup::OnFirstRun();
    const auto avatars = static_cast<int>(avatarToggleGroup->AllInChildren<Toggle>().size());
    // The stored choice is kept within the toggles that exist: two avatars allow 0 to 1. Without
    // toggles the upper bound would be -1, so it is raised to 0.
    SelectAvatar(Prefs::GetIntWithin(AVATAR_KEY, 0, std::max(avatars - 1, 0)));
    soundSlider->SetValue(static_cast<float>(Prefs::GetInt(GameSetting::SOUND_PLAYERPREF_KEY)));
    musicSlider->SetValue(static_cast<float>(Prefs::GetInt(GameSetting::MUSIC_PLAYERPREF_KEY)));
}

void SettingsPopup::SelectAvatar(int avatar) {
    currentAvatar = avatar;
    int index = 0;
    // The index is compared before it steps, so avatar 1 of two sets the toggles to off, on.
    for (const Ref<Toggle> toggle : avatarToggleGroup->AllInChildren<Toggle>()) toggle->SetOn(index++ == avatar);
}

// The cast cuts off the fraction, so 0.9 counts as 0.
void SettingsPopup::OnSoundSliderValueChanged() { currentSound = static_cast<int>(soundSlider->Value()); }

void SettingsPopup::OnMusicSliderValueChanged() { currentMusic = static_cast<int>(musicSlider->Value()); }

void SettingsPopup::OnSaveButtonPressed() {
    Prefs::SetInt(AVATAR_KEY, currentAvatar);
    // Just the exact `ON` value enables the sound; any other value turns it off.
    SoundManager::instance->SetSoundEnabled(currentSound == GameSetting::ON);
    SoundManager::instance->SetMusicEnabled(currentMusic == GameSetting::ON);
    Close();
}

void SettingsPopup::OnHelpButtonPressed() { ShowAlert("Help", "Do you need help?"); }

void SettingsPopup::OnInfoButtonPressed() { ShowAlert("About", "Made with sugar by the Toffee Trail team."); }

void SettingsPopup::ShowAlert(const char* title, const char* text) {
    // The callback keeps bare pointers, so the texts must outlive the opening of the alert. The
    // callers pass string literals, which last as long as the program.
    parentScene->OpenPopup<AlertPopup>("Popups/AlertPopup", [title, text](Ref<AlertPopup> alert) {
        alert->SetTitle(title);
        alert->SetText(text);
    });
}
