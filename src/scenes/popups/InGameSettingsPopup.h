#pragma once

#include "foundation/Forward.h"
#include "platform/objects/Object.h"
#include "platform/tween/Ease.h"

#include <array>

namespace Cordale::Game::Popups {

/// The pause panel: four buttons that fly out of the pause button over a darkened screen. It is part of its scene, not
/// a stacked popup, and its object is off while it is hidden.
class InGameSettingsPopup : public Component {
public:
    float AnimationDuration = 0.5f;
    float backGroundMaxAlpha = 0.5f;
    Ease animationEase = Ease::InOutBounce;
    /// The panel's children; the home screen's copy has no replay button.
    Ref<Object> exitButton, musicButton, soundButton, replayButton;
    /// Where the buttons fly from and back to.
    Ref<Object> hideTranform;
    Color TranslateColor = WHITE.WithAlpha(0);
    Ref<Image> backgroundImage;
    Color startColor = BLACK.WithAlpha(0);
    /// Makes the exit button quit the app.
    bool isHomeSetting = false;

    bool IsShown() const { return isShow; }
    void Togge();
    void Show();
    void Hide();
    /// Flies a button out to an anchored position.
    void ShowOneButton(Ref<Object> button, Vec2 position);
    void ShowSpriteButtons();

    void OnMusicButtonClicked();
    void OnSoundButtonClicked();
    void OnExitButtonClicked();
    void OnBackgroundButtonClicked() { Togge(); }

private:
    void OnCreate() override;
    void OnFirstRun() override { ShowSpriteButtons(); }
    void OnDeactivate() override { isShow = false; }
    std::array<Ref<Object>, 4> Buttons() const { return {exitButton, musicButton, soundButton, replayButton}; }
    void TintBackground(Color color);
    void HideOneButton(Ref<Object> button);

    /// Anchored, so that they hold when the window changes shape.
    std::array<Vec2, 4> appearPositions{};
    bool isShow = false;
};

} // namespace Cordale::Game::Popups

/// The pause panel's replay button.
class ReplayGameButton : public Component {
public:
    Ref<InGameSettingsPopup> settingPopup;

    /// Restarts the level, perhaps after an interstitial.
    void RestartGame();
    void DoReset();
};
