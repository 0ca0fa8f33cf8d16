#pragma once

#include "modes/frog/FrogPower.h"
#include "platform/objects/Template.h"
#include "platform/tween/Ease.h"

#include <vector>

/// Opens the picture of the frog's happy ending from its middle.
class FrogBackgroundMask : public Component {
public:
    float expanDuration = 1;
    float FadeDuration = 2;
    Ref<Object> maskTranform;
    Ref<Image> frogBgImage;
    Ease easeType = Ease::InBounce, fadeEase = Ease::InBounce;

    void Hide();
    void Show();

private:
    void OnCreate() override { Hide(); }
};

/// The frog's panel on the display, with the celebration of its win. It hides itself on other levels.
class FrogModeController : public Component {
public:
    static inline Ref<FrogModeController> Instance;

    Ref<Object> frogTopUI;
    Ref<Text> frogStepText;
    Ref<FrogPower> frogPower;
    Template glowPrefab, fireworkPrefab, impactPrefab;
    /// Where the glow of the win flies.
    Ref<Object> targetPosition;
    Ref<FrogBackgroundMask> frogMask;
    Ref<Canvas> powerBarCanvas;
    /// Where the frog's candies fly.
    Ref<Object> collectTransform;

    /// Also cuts a celebration short.
    /// Switches the mode and its panel on or off for the chosen level.
    void ShowIfLevelHasFrog() const;
    void Reset();
    void DisplayStep(int step);
    /// Celebrates from the prize's place, and holds the bonus round back meanwhile.
    void OnWin(Vec2 position);
    void HightlightPowerBar(bool highlight);

private:
    void OnCreate() override;

    Routine Celebrate(Vec2 position);
    void RevealEnding();
    Ref<Object> ShowEffect(const Template& effect, Vec2 position);

    std::vector<Ref<Object>> effects;
    RoutineHandle ending;
};
