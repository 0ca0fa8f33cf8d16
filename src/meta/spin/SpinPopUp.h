#pragma once

#include "platform/tween/Ease.h"
#include "scenes/Popup.h"

#include <vector>

class SpinManager;

/// The wheel's needle, which swings aside when a peg kicks it and then comes back.
class WheelPick : public Component {
public:
    float AngleMax = -20;
    float RotateVelocity = 100;

    void Kick() { direction = -1; }

private:
    void OnFrame() override;

    float direction = 1;
    float MyZ = 0;
};

/// The wheel, and the three ways to spin it: for free, for a video and for coins.
class SpinPopUp : public Popup {
public:
    static constexpr const char* PATH = "Popups/SpinPopUp";

    Ref<Object> wheelObj;
    Ref<WheelPick> wheelPick;
    /// One for each slot, in order.
    std::vector<Ref<Image>> rewardImages;
    /// The share of the turn over the share of the time; each spin takes one of them.
    std::vector<Curve> animationCurves;
    Ref<AnimatedButton> closeButton, freeSpinButton, adsSpinButton, useCoinButton;
    Ref<Text> timeText, priceSpinText;
    /// These cover the free and the video button: while neither can be used, and while the wheel turns.
    Ref<Object> countDownSpriteGo, spinningSpriteGo;
    int StartCoinForSpin = 100;
    int IncreamentCoinForSpin = 50;

    /// Coin spins since the free spin last became available.
    static int usedCoinForSpin();
    static void SetUsedCoinForSpin(int count);
    int CoinForSpin() const { return StartCoinForSpin + usedCoinForSpin() * IncreamentCoinForSpin; }

    void CheckAndDisplay();
    void DisplayPriceForSpin();
    void ResetUseCoin() { DisplayPriceForSpin(); }
    void FreeSpinClick();
    void VideoButtonClick();
    void UseCoinSpinClick();
    void OnCloseButtonPressed();
    /// May show an interstitial first.
    void Close() override;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFirstRun() override;

    /// Two buttons tapped together both click, a moment later; only the first may count.
    bool IsBusy() const;
    void OnVideoCompleted();
    void OfferShop();
    Routine Spin();
    void StartSpinning();
    /// For a spin that failed: the popup takes presses again.
    void StopSpinning();
    Routine TurnToDrawnSlot();
    void KickNeedle(float wheelAngle, int& pivotCount) const;
    void OnSpinCompleted();

    Ref<SpinManager> spinManager;
    bool spinning = false;
    bool leaving = false;
};
