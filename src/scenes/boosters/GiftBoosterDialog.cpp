/*
 * Presents a gift, stores it when it is claimed and sends its picture to the booster's button. The
 * claim starts the fade of the dialog and the flight together. Both end in `ClaimGift`, which may
 * run twice because it adds no stock and only unlocks and refreshes the button.
 */
#include "scenes/boosters/GiftBoosterDialog.h"

#include "foundation/GameSetting.h"
#include "platform/draw/Text.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scenes/GameScene.h"
#include "scenes/boosters/BuyBoosterButton.h"
#include "scenes/hud/GameUi.h"

namespace {

constexpr float FADE_IN_SECONDS = 0.25f;
constexpr float FADE_OUT_SECONDS = 0.2f;
constexpr float MoveBoosterDuration = 0.25f;

} // namespace

// Asks the stored flag itself, because extra moves count as unlocked even without it.
bool GiftBoosterDialog::HasBeenClaimed(BoosterType booster) {
    return Prefs::GetInt(GameSetting::UNLOCK_PLAYERPREF_KEY + NameOf(booster)) == GameSetting::ON;
}

void GiftBoosterDialog::Show(const BoosterLevel& boosterLevel) {
    object->SetActive(true);
    currentBooster = boosterLevel;
    boosterImage->sprite = boosterLevel.boosterSprite;
    featureImage->sprite = boosterLevel.featureSprite;
    numberBoosterText->text = "+" + std::to_string(boosterLevel.giftNumber);
    Tweens::Fade(backgroundImage, GameSetting::AlphaBackgroundDialog, FADE_IN_SECONDS).SetEase(Ease::InOutSine);
}

void GiftBoosterDialog::OnClaimClick() {
    // Nothing sets the flag back, so one dialog object gives one gift however often the button is
    // tapped.
    if (isClamed) return;
    isClamed = true;
    // Both are stored now, so that leaving during the flight neither loses the gift nor gives it twice.
    GameSetting::AddMoreBoosterNumber(currentBooster.boosterType, currentBooster.giftNumber);
    GameSetting::UnLockBooster(currentBooster.boosterType);
    FadeAway();
    FlyToButton();
}

void GiftBoosterDialog::FadeAway() {
    // A claim within the first 0.25 seconds finds the fade-in still running, and it would pull
    // against the fade-out.
    Tweens::KillAll(backgroundImage);
    Tweens::Fade(backgroundImage, 0, FADE_OUT_SECONDS);
    Tweens::Fade(fxImage, 0, FADE_OUT_SECONDS);
    Tweens::Fade(captions, 0, FADE_OUT_SECONDS);
    Tweens::Scale(claimButton, 0, FADE_OUT_SECONDS).SetEase(Ease::InBack).OnComplete(this, [this] {
        ClaimGift();
        claimButton->SetActive(false);
    });
}

void GiftBoosterDialog::FlyToButton() {
    const Ref<Object> picture = boosterImage->object;
    picture->SetParent(boosterCanvar);
    // The move takes 0.25 seconds and the shrinking waits for 0.2, so the picture covers most of
    // its way at full size.
    Tweens::Scale(picture, 0, MoveBoosterDuration).SetDelay(FADE_OUT_SECONDS);
    Tweens::Move(picture, BoosterButton()->Position(), MoveBoosterDuration).OnComplete(this, [this] {
        object->SetActive(false);
        OnBoosterClamed.Raise(currentBooster);
        ClaimGift();
    });
}

void GiftBoosterDialog::ClaimGift() {
    const Ref<BuyBoosterButton> button = BoosterButton();
    // `BoosterBar` may have hidden this button for the level, and its pop-in would then not be
    // seen.
    button->object->SetActive(true);
    button->UnlockBooster();
}

Ref<BuyBoosterButton> GiftBoosterDialog::BoosterButton() const {
    return GameScene::Instance->gameUi->GetBoosterButton(currentBooster.boosterType);
}
