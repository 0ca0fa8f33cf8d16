#pragma once

#include "foundation/Callbacks.h"
#include "foundation/Forward.h"
#include "platform/core/Event.h"
#include "platform/draw/Sprite.h"
#include "platform/objects/Object.h"
#include "platform/tween/Tween.h"

#include <string>
#include <vector>

/// Which variant of the talk panel is shown; all but the first carry a picture of what is being introduced.
enum class IntroductType { Normal, Frog, Teleport, MovingFloor };

/// The tutorial's talk panel: it slides in over a dimmed screen, types its text, and offers Next and Skip.
class TutorialDialog : public Component {
public:
    enum class MoveWay { Top, Bottom };
    enum class StateButton { None, Skip, Next };

    static inline Ref<TutorialDialog> Instance;
    /// Raised at most once for each arrival of the panel.
    static inline Event<> OnNextButtonCallback;
    static inline Event<> OnSkipButtonCalback;

    /// In the order of `IntroductType`; the first child of each carries its text.
    std::vector<Ref<Object>> goalTutorialDialogs;
    Ref<AnimatedButton> skipButton, nextButton;
    Ref<Object> tapToContinueText;
    Ref<Image> fadeImage;
    Ref<Image> avatarGirl;
    /// The portrait's poses, shown in turn.
    std::vector<Sprite> stateGirls;
    Ref<Object> hideTopPos, hideBottomPos, topPos, midPos, bottomPos;
    float FadeInDuration = 0.5f;
    float FadeOutDuration = 0.5f;
    Ease inEase = Ease::InSine;
    Ease outEase = Ease::InSine;
    float endFadeAlpha = 0.6f;

    /// Slides in from one side to the height of `endTransform`. Does nothing more than choose the variant while no
    /// tutorial is running.
    void Show(const std::string& talk, StateButton state, MoveWay goIn, Ref<Object> endTransform,
              CallBack showCompletion = {}, IntroductType introductType = IntroductType::Normal);
    /// Always leaves downwards.
    void Hide(CallBack onComplete = {});
    /// Types another text without moving the panel.
    void Talk(std::string something);
    void NextGirlAnimationState();
    void ShowButton(StateButton state);
    void FadeImage(Ref<Image> img, float alpha, float duration, CallBack onComplete = {});
    void OnNextButtonClicked();
    void OnSkipButtonClicked();
    void TestShowFromTop();

private:
    void OnCreate() override;
    void OnDestroy() override;
    Routine Type(std::string text);

    Ref<Text> talkText;
    RoutineHandle talkRoutine;
    size_t avatarGirlIndex = 0;
    bool canTapToContinue = false;
    bool allowTapToNext = false;
};
