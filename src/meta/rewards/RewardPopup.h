#pragma once

#include "meta/rewards/SpinRewardData.h"
#include "platform/core/Event.h"
#include "scenes/Popup.h"

#include <vector>

/// Celebrates what the player has just received, one entry for each press of its button. It only shows: granting the
/// rewards is the business of whoever opens it.
class RewardPopup : public Popup {
public:
    static constexpr const char* PATH = "Popups/SpinRewardPopup";
    /// Raised once for every reward popup, when it has finished closing.
    static inline Event<> OnRewardPopupClosed;

    Ref<Image> rewardImage;
    Ref<Image> glowRewardImage;
    Ref<Text> rewardText;
    Ref<Object> effectRotate;
    Ref<Object> congratulationText;
    Ref<ParticleEmitter> fireWork;
    float congratulationScaleDuration = 1;

    /// Takes at least one entry.
    void OnOpen(std::vector<SpinRewardData> entries);
    void OnCloseButtonPressed();
    void CloseProgress() override;

private:
    void OnFrame() override;
    Routine Celebrate();
    Routine ShowNextEntry();
    void ShowEntry();
    void AwaitPress();

    std::vector<SpinRewardData> data;
    size_t rewardCount = 0;
    bool canClose = false;
    bool canAnim = false;
};
