/*
 * Opens and folds away a panel of settings buttons, which fly between a common hiding point and
 * their own places. `OnCreate` records those places before anything moves them, `Show` sends the
 * buttons there, and `Hide` brings them back and switches the panel off once they have faded.
 * `isShow` changes as soon as a direction is chosen, so a toggle halfway through turns the motion
 * round. The replay button restarts the level by way of an ad.
 */
#include "scenes/popups/InGameSettingsPopup.h"

#include "foundation/GameSetting.h"
#include "foundation/sound/SoundManager.h"
#include "platform/Engine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "scenes/GameScene.h"
#include "scenes/controls/AnimatedButton.h"
#include "scenes/controls/SpriteSwapper.h"
#include "services/MyFirebase.h"
#include "services/RemoteConfigController.h"
#include "services/ads/AdsGameManager.h"

namespace {

// Movement and scale run on the button and the fade on its group, so both must be cleared. One of
// those fades switches the whole panel off when it completes, and left running it would do so just
// after a quick reopening.
void StopAnimating(Ref<Object> button) {
    Tweens::KillAll(button);
    Tweens::KillAll(button->Get<CanvasGroup>());
}

} // namespace

void InGameSettingsPopup::OnCreate() {
    // The index ties a button to its recorded place, so `Buttons()` must keep its order, and empty
    // entries are skipped but still counted.
    const auto buttons = Buttons();
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i]) appearPositions[i] = buttons[i]->AnchoredPosition();
    }
}

void InGameSettingsPopup::Togge() {
    if (isShow) {
        Hide();
    } else {
        Show();
    }
}

void InGameSettingsPopup::Show() {
    isShow = true;
    backgroundImage->color = startColor;
    TintBackground(BLACK.WithAlpha(backGroundMaxAlpha));
    object->SetActive(true);
    Get<CanvasGroup>()->blocksPointer = true;

    const auto buttons = Buttons();
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i]) ShowOneButton(buttons[i], appearPositions[i]);
    }
}

void InGameSettingsPopup::ShowOneButton(Ref<Object> button, Vec2 position) {
    StopAnimating(button);
    // The start is a world position shared by all buttons, while the goal is the anchored position
    // recorded for this one.
    button->SetPosition(hideTranform->Position());
    button->SetScale(0);
    // The group does the fading, so that the glyph fades with its button.
    button->Get<Image>()->color = TranslateColor.WithAlpha(1);
    button->Get<CanvasGroup>()->alpha = TranslateColor.a;

    Tweens::AnchoredMove(button, position, AnimationDuration).SetEase(animationEase);
    Tweens::Scale(button, 1, AnimationDuration);
    Tweens::Fade(button->Get<CanvasGroup>(), 1, AnimationDuration);
}

void InGameSettingsPopup::Hide() {
    // Hiding a panel that is already hidden or on its way out does nothing, so the animation is
    // not started over.
    if (!std::exchange(isShow, false)) return;
    // Presses are refused from here on, while the buttons are still visible and shrinking. `Show`
    // allows them again.
    Get<CanvasGroup>()->blocksPointer = false;
    TintBackground(startColor);
    for (const Ref<Object> button : Buttons()) {
        if (button) HideOneButton(button);
    }
}

void InGameSettingsPopup::HideOneButton(Ref<Object> button) {
    StopAnimating(button);
    Tweens::Move(button, hideTranform->Position(), AnimationDuration).SetEase(animationEase);
    Tweens::Scale(button, 0, AnimationDuration);
    const Tween fade = Tweens::Fade(button->Get<CanvasGroup>(), 0, AnimationDuration);
    // All the fades last equally long, so one button can stand for the rest. It has to be one that
    // `Buttons()` returns, or the panel would stay active after hiding.
    if (button == soundButton) fade.OnComplete(this, [this] { object->SetActive(false); });
}

void InGameSettingsPopup::TintBackground(Color color) {
    // An earlier tint still running would pull the background towards its own colour at the same
    // time.
    Tweens::KillAll(backgroundImage);
    Tweens::Tint(backgroundImage, color, AnimationDuration).SetEase(Ease::InOutSine);
}

// Takes both states from the settings and not from the buttons, so the pictures agree with what is
// stored after each toggle.
void InGameSettingsPopup::ShowSpriteButtons() {
    soundButton->GetInChildren<SpriteSwapper>(Search::All)->SetEnabled(GameSetting::SounOn());
    musicButton->GetInChildren<SpriteSwapper>(Search::All)->SetEnabled(GameSetting::MusicOn());
}

void InGameSettingsPopup::OnMusicButtonClicked() {
    SoundManager::instance->ToggleMusic();
    ShowSpriteButtons();
}

void InGameSettingsPopup::OnSoundButtonClicked() {
    SoundManager::instance->ToggleSound();
    ShowSpriteButtons();
}

void InGameSettingsPopup::OnExitButtonClicked() {
    // The same panel serves two places: on the home screen leaving quits the program, and in a
    // level it first asks by popup.
    if (isHomeSetting) {
        App::Quit();
    } else {
        GameScene::Instance->OpenPopup("Popups/BackHomePopup");
    }
}

void ReplayGameButton::RestartGame() {
    MyFirebase::Instance->SendLogEvent(MyFirebase::BUTTON_REPLAY);
    const float percent = RemoteConfigController::Instance->GetData<AdsData>().percentAdsPressReplayGameButton;
    // The level may end beneath the ad, and then its ending goes on.
    AdsGameManager::Instance->ShowInterstitialWithPercent(percent,
                                                          Get<AnimatedButton>()->WhileShown([this] { DoReset(); }));
}

void ReplayGameButton::DoReset() {
    settingPopup->object->SetActive(false);
    GameScene::Instance->RestartGame();
    Get<AnimatedButton>()->CancleBlockInput();
}
