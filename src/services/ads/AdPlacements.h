#pragma once

// Small components that put ads into a screen without the screen knowing of them.

#include "foundation/Callbacks.h"
#include "foundation/Forward.h"
#include "platform/objects/Object.h"

/// Offers an interstitial, with the chance of its `type`, before a change of scene or another step.
class AdsGameLoading : public Component {
public:
    enum class AdsShowType { ClosePopUpWin, ClosePopUpFail, ClickPlayButton };

    AdsShowType type = AdsShowType::ClosePopUpWin;
    Ref<SceneTransition> sceneTransition;

    void LoadSceneWithAds();
    /// Runs `callback` in place of the change of scene.
    void LoadSceneWithAdsVer2(const CallBack& callback) const;

private:
    void OnFirstRun() override { loadScene = false; }
    void OnFrame() override;
    float Percent() const;

    bool loadScene = false;
};

/// Hides any banner that loads while it exists. It moves its object, so give it an empty one of its own.
class HideBannerAtLoadingScene : public Component {
private:
    void OnFirstRun() override;
};

class ShowBannerAtStartScene : public Component {
private:
    void OnFirstRun() override;
};

/// Fades a button and puts it out of use if no rewarded video is ready at the moment it appears.
class CheckingExistVideoRewardButton : public Component {
public:
    float disableAlpha = 0.7f;
    Ref<CanvasGroup> canvasGroup;
    Ref<AnimatedButton> aniButton;

private:
    void OnActivate() override;
};
