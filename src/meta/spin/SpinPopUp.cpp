/*
 * Turns a prize wheel and passes the player on to the reward popup. Free, video and coin clicks
 * all lead to one Spin routine, which turns the wheel to the angle SpinManager gives and then
 * opens that popup. Two flags follow a spin: spinning covers the turning alone, while the
 * manager's isSpinning stays set until the reward popup closes or the spin fails. IsBusy reads the
 * second, so no new spin can start before the reward has been seen.
 */
#include "meta/spin/SpinPopUp.h"

#include "board/model/manager/PuzzleMatchManager.h"
#include "foundation/Counting.h"
#include "foundation/RandomPicks.h"
#include "foundation/sound/SoundPlayer.h"
#include "meta/rewards/RewardPopup.h"
#include "meta/spin/SpinManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/draw/Text.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Image.h"
#include "scenes/controls/AnimatedButton.h"
#include "scenes/map/LevelScene.h"
#include "services/MyFirebase.h"
#include "services/RemoteConfigController.h"
#include "services/ads/AdsGameManager.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* COIN_SPINS_KEY = "usingSpinCoinNumber";
/// Keeps the price of a damaged profile from overflowing.
constexpr int MOST_COIN_SPINS = 1'000'000;

// In degrees of the wheel.
constexpr float PEG_SPACING = 45;
// Counted to either side of a peg's centre, so a peg touches the needle over 14 of every 45
// degrees.
constexpr float PEG_REACH = 7;

} // namespace

// A kicked needle swings out until it is past AngleMax, turns back and rests once MyZ is 0 or
// more. At 100 degrees a second the way out to -20 takes about 0.2 seconds. A kick on the way back
// sends it out again.
void WheelPick::OnFrame() {
    if (MyZ >= 0 && direction > 0) return;
    MyZ += RotateVelocity * direction * Time::Delta();
    object->SetRotation(MyZ);
    if (MyZ < AngleMax) direction = 1;
}

// With the default prices the upper limit gives 100 + 1,000,000 * 50 = 50,000,100 coins, which
// still fits an int.
int SpinPopUp::usedCoinForSpin() { return Prefs::GetIntWithin(COIN_SPINS_KEY, 0, MOST_COIN_SPINS); }
void SpinPopUp::SetUsedCoinForSpin(int count) { Prefs::SetInt(COIN_SPINS_KEY, count); }

void SpinPopUp::OnActivate() {
    RewardPopup::OnRewardPopupClosed.Subscribe(this, [this] {
        // Copies the flag instead of clearing it, so a reward popup that closes while the wheel
        // turns does not unlock the buttons.
        spinManager->isSpinning = spinning;
        if (!spinning) CheckAndDisplay();
    });
    SpinManager::OnDailyRewarded.Subscribe(this, &SpinPopUp::CheckAndDisplay);
    SpinManager::OnDailyTick.Subscribe(this, [this](const std::string& countdown) { timeText->text = countdown; });
    spinManager = SpinManager::instance;
}

void SpinPopUp::OnDeactivate() {
    RewardPopup::OnRewardPopupClosed.Unsubscribe(this);
    SpinManager::OnDailyRewarded.Unsubscribe(this);
    SpinManager::OnDailyTick.Unsubscribe(this);
}

void SpinPopUp::OnFirstRun() {
    Popup::OnFirstRun();
    CheckAndDisplay();
    const std::vector<SpinItem>& slots = spinManager->SpinData.SpinItem();
    // There must be an image for each slot, as at() throws when the list is too short.
    for (size_t slot = 0; slot < slots.size(); ++slot) rewardImages.at(slot)->sprite = Sprite(slots[slot].icon);
}

void SpinPopUp::CheckAndDisplay() {
    DisplayPriceForSpin();
    const bool isFree = SpinManager::CanSpin();
    // Free goes before video, and the countdown stands in when neither is possible, so exactly one
    // of the three objects below is active.
    const bool forVideo = !isFree && SpinManager::CanVideo();
    spinningSpriteGo->SetActive(false);
    freeSpinButton->object->SetActive(isFree);
    adsSpinButton->object->SetActive(forVideo);
    countDownSpriteGo->SetActive(!isFree && !forVideo);
}

void SpinPopUp::DisplayPriceForSpin() { priceSpinText->text = std::to_string(CoinForSpin()); }

bool SpinPopUp::IsBusy() const { return leaving || spinManager->isSpinning; }

void SpinPopUp::FreeSpinClick() {
    if (IsBusy() || !SpinManager::CanSpin()) return;
    MyFirebase::Instance->SendLogEvent(MyFirebase::SPIN_FREE);
    SpinManager::SetVideoCount(0);
    SpinManager::SetCanSpin(false);
    Start(Spin());
    SpinManager::ResetDailyCounterTime();
}

void SpinPopUp::VideoButtonClick() {
    if (IsBusy() || !AdsGameManager::Instance->IsVideoReady()) return;
    AdsGameManager::Instance->ShowVideo(WhileAlive(this, [this](bool isRewarded) {
        // Checked again because the popup may have begun to close since the click.
        if (isRewarded && !IsBusy()) OnVideoCompleted();
    }));
}

void SpinPopUp::OnVideoCompleted() {
    MyFirebase::Instance->SendLogEvent(MyFirebase::WATHCH_VIDEO_FOR_SPIN);
    SpinManager::SetVideoCount(SaturatingSum(SpinManager::videoCount(), 1));
    Start(Spin());
}

void SpinPopUp::UseCoinSpinClick() {
    if (IsBusy()) return;
    if (CoinsSystem::Coin() < CoinForSpin()) return OfferShop();
    MyFirebase::Instance->SendLogEvent(MyFirebase::SPIN_WITH);
    // Pays before the count goes up, because the count sets the price. With 2 coin spins used this
    // one costs 100 + 2 * 50 = 200, and the next costs 250.
    PuzzleMatchManager::Instance->coinsSystem->SpendCoins(CoinForSpin());
    SetUsedCoinForSpin(usedCoinForSpin() + 1);
    Start(Spin());
}

void SpinPopUp::OfferShop() {
    const auto pointAtButton = [this] {
        // Reads the coins anew, so the button shakes only if the player can now pay.
        if (CoinsSystem::Coin() >= CoinForSpin()) useCoinButton->Get<Animator>()->SetTrigger("Shake");
    };
    spinManager->levelScene->OpenPopupSpecial("Popups/ShopPopup", {}, true, true, WhileAlive(this, pointAtButton));
}

Routine SpinPopUp::Spin() {
    StartSpinning();
    try {
        co_await TurnToDrawnSlot();
        OnSpinCompleted();
    } catch (...) {
        // Otherwise the close button would stay shut for good.
        StopSpinning();
        throw;
    }
}

void SpinPopUp::StartSpinning() {
    spinManager->isSpinning = spinning = true;
    spinningSpriteGo->SetActive(true);
    timeText->text.clear();
    closeButton->interactable = false;
}

void SpinPopUp::StopSpinning() {
    spinManager->isSpinning = spinning = false;
    closeButton->interactable = true;
    CheckAndDisplay();
}

Routine SpinPopUp::TurnToDrawnSlot() {
    // Drops whole turns but keeps the place: a wheel left at 1845 starts from 45. The turn is then
    // the distance from there to the drawn angle.
    const float start = std::fmod(wheelObj->Rotation(), 360.f);
    const float turn = spinManager->GetAngleForSpin() - start;
    const Curve curve = ExtensionUtil::PickARandom(animationCurves);
    // The sound's length sets the length of the turn, so both end together.
    const float duration = SoundPlayer::Instance->GetSoundTime(SoundName::SpinWheel);
    SoundPlayer::Instance->PlayOneShot(SoundName::SpinWheel);

    int pivotCount = 0;
    float timer = 0;
    while (timer < duration) {
        wheelObj->SetRotation(start + turn * curve.Evaluate(timer / duration));
        timer += Time::Delta();
        co_await NextFrame();
        KickNeedle(wheelObj->Rotation(), pivotCount);
    }
    // The last step of the loop falls short of the full duration, so the exact end is set here.
    wheelObj->SetRotation(start + turn);
    // The manager's flag stays set on purpose: the handler in OnActivate clears it when the reward
    // popup closes.
    spinning = false;
}

void SpinPopUp::KickNeedle(float wheelAngle, int& pivotCount) const {
    const float pastPeg = wheelAngle - (static_cast<float>(pivotCount) + 0.5f) * PEG_SPACING;
    if (pastPeg > -PEG_REACH) wheelPick->Kick();
    if (pastPeg > PEG_REACH) ++pivotCount;
}

void SpinPopUp::OnSpinCompleted() {
    SpinManager::OnSpinCompleted();
    const auto show = [this](Ref<RewardPopup> popup) {
        const SpinRewardData reward = spinManager->GetRewardData();
        popup->OnOpen({reward});
        // The button takes presses again, but OnCloseButtonPressed still refuses them until the
        // reward popup has closed.
        closeButton->interactable = true;
        SoundPlayer::Instance->PlayOneShot(reward.isNone ? SoundName::SpinUnlucky : SoundName::SpinReward);
    };
    spinManager->levelScene->OpenPopupSpecial<RewardPopup>(RewardPopup::PATH, WhileAlive(this, show), true, true);
}

void SpinPopUp::OnCloseButtonPressed() {
    if (IsBusy()) return;
    Close();
    if (SpinManager::CanSpin()) spinManager->AnimationShake();
}

void SpinPopUp::Close() {
    // A second call does nothing, and IsBusy holds from here on, so no spin starts while an
    // interstitial is up.
    if (std::exchange(leaving, true)) return;
    const float chance = RemoteConfigController::Instance->GetData<AdsData>().percentAdsPressMapSpinClose;
    AdsGameManager::Instance->ShowInterstitialWithPercentAndCheckLastTimeShow(
        chance, WhileAlive(this, [this] { Popup::Close(); }));
}
