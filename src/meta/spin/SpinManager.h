#pragma once

#include "foundation/Forward.h"
#include "meta/rewards/SpinRewardData.h"
#include "meta/spin/SpinData.h"
#include "platform/core/Event.h"
#include "platform/objects/Object.h"

/// The wheel's button on the map. It counts down to the next free spin, draws the slot of each spin and pays it.
class SpinManager : public Component {
public:
    static inline Ref<SpinManager> instance;
    /// A free spin has just become available.
    static inline Event<> OnDailyRewarded;
    /// Raised once a second, with the countdown's text, while there is no free spin.
    static inline Event<const std::string&> OnDailyTick;

    Ref<LevelScene> levelScene;
    Ref<AnimatedButton> spinButton;
    Ref<Image> spinImage;
    Ref<Object> backgroundTimeImage;
    Ref<Text> timeText;
    Color activeColor, deactiveColor;
    ::SpinData SpinData;
    /// Whole turns added to every spin.
    int circleSpin = 3;
    /// The shake's reach and direction.
    Vec2 shakeVector{0};
    float shakeTime = 0.4f;
    /// Swings a second.
    int shakeVibrato = 15;
    int shakeLoop = 4;
    /// Degrees by which a swing may stray from the line of `shakeVector`.
    int randomness = 0;
    /// The rest before each shake.
    float timeForReset = 5;

    /// From the start of a spin until its reward popup has closed; the countdown waits meanwhile.
    bool isSpinning = false;

    static bool CanSpin();
    static void SetCanSpin(bool can);
    static bool CanVideo();
    /// Video spins since the last free one.
    static int videoCount();
    static void SetVideoCount(int count);
    static int SpinCount();
    static int64_t lastTimeFreeSpin();
    static void ResetDailyCounterTime();
    /// An index drawn by weight.
    static int RandomItem(const std::vector<float>& probs);

    /// Whether the wheel's data was accepted. A wheel that was refused keeps its button hidden.
    bool IsOffered() const { return SpinData.HasSlots(); }
    void OnSpinClick();
    /// Counts a spin and draws its slot. Tells the angle, in degrees, at which the wheel shows that slot.
    float GetAngleForSpin();
    /// Pays the slot that was drawn, once.
    static void OnSpinCompleted();
    SpinRewardData GetRewardData() const;
    void AnimationShake();

private:
    void OnCreate() override;
    void OnFirstRun() override;
    void HideButton();
    void Greet();
    Routine CountDown();
    void Tick();
    Routine Shake();
    void StopShaking();

    SpinItem currentRandomItem;
    RoutineHandle shaking;
    Vec2 buttonHome{0};
};
