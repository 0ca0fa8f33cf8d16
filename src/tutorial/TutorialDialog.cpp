/*
 * Slides the talk panel in and out, types its text one character per frame and turns button clicks
 * into events. Show picks the variant and its text field, starts the typing, the dimming and the
 * slide, and arms the controls when the slide is done; Hide takes the controls away and reports
 * when the panel has slid out. Two flags guard Next: allowTapToNext drops clicks during the slide,
 * and canTapToContinue is used up by the first click after it.
 */
#include "tutorial/TutorialDialog.h"

#include "platform/draw/Text.h"
#include "platform/ui/Image.h"
#include "scenes/controls/AnimatedButton.h"
#include "tutorial/TutorialController.h"

namespace {

// UTF-8 bytes after the first of a character have the form 10xxxxxx. For the two bytes C3 A9, C3 &
// C0 gives C0 (a new character) and A9 & C0 gives 80 (a continuation).
bool ContinuesCharacter(char utf8Byte) { return (static_cast<unsigned char>(utf8Byte) & 0xc0U) == 0x80U; }

} // namespace

void TutorialDialog::OnCreate() {
    Instance = this;
    skipButton->onClick.Subscribe(this, &TutorialDialog::OnSkipButtonClicked);
    nextButton->onClick.Subscribe(this, &TutorialDialog::OnNextButtonClicked);
    skipButton->object->SetActive(false);
}

void TutorialDialog::OnDestroy() {
    // The events are static and outlive the panel, so their subscribers are dropped with it.
    OnNextButtonCallback.Clear();
    OnSkipButtonCalback.Clear();
}

void TutorialDialog::Show(const std::string& talk, StateButton state, MoveWay goIn, Ref<Object> endTransform,
                          CallBack showCompletion, IntroductType introductType) {
    const Ref<Object> variant = goalTutorialDialogs.at(static_cast<size_t>(introductType));
    for (const auto each : goalTutorialDialogs) each->SetActive(each == variant);
    allowTapToNext = false;
    if (!TutorialController::Instance->isTutorialing) return;

    // Must be set before Talk, because typing writes into the field of the chosen variant.
    talkText = variant->Child(0)->Get<Text>();
    NextGirlAnimationState();
    Talk(talk);
    fadeImage->SetAlpha(0);
    fadeImage->object->SetActive(true);
    FadeImage(fadeImage, endFadeAlpha, FadeInDuration);
    ShowButton(state);

    SetPosition((goIn == MoveWay::Bottom ? hideBottomPos : hideTopPos)->Position());
    Tweens::KillAll(object);
    Tweens::MoveY(object, endTransform->Position().y, FadeInDuration)
        .SetEase(inEase)
        .OnComplete(this, [this, showCompletion = std::move(showCompletion)] {
            canTapToContinue = true;
            skipButton->object->SetActive(true);
            allowTapToNext = true;
            if (showCompletion) showCompletion();
        });
}

void TutorialDialog::Hide(CallBack onComplete) {
    skipButton->object->SetActive(false);
    ShowButton(StateButton::None);
    fadeImage->object->SetActive(false);
    // A panel still sliding in would otherwise arm its controls after it has been sent away.
    Tweens::KillAll(object);
    Tweens::MoveY(object, hideBottomPos->Position().y, FadeOutDuration)
        .SetEase(outEase)
        .OnComplete(this, std::move(onComplete));
}

void TutorialDialog::Talk(std::string something) {
    talkRoutine.Stop();
    talkRoutine = Start(Type(std::move(something)));
}

// Takes the text by value, as the coroutine can outlive the caller's string.
Routine TutorialDialog::Type(std::string text) {
    talkText->text.clear();
    for (const char byte : text) {
        // Waits before the first byte of a character, so no frame shows half of one; five
        // characters take four waits.
        if (!talkText->text.empty() && !ContinuesCharacter(byte)) co_await NextFrame();
        talkText->text += byte;
    }
}

void TutorialDialog::NextGirlAnimationState() {
    avatarGirl->sprite = stateGirls.at(avatarGirlIndex);
    avatarGirlIndex = (avatarGirlIndex + 1) % stateGirls.size();
}

// Skip is treated like None here; the Skip button itself is switched by Show and Hide.
void TutorialDialog::ShowButton(StateButton state) {
    nextButton->object->SetActive(state == StateButton::Next);
    tapToContinueText->SetActive(state == StateButton::Next);
}

void TutorialDialog::FadeImage(Ref<Image> img, float alpha, float duration, CallBack onComplete) {
    Tweens::Fade(img, alpha, duration).OnComplete(this, std::move(onComplete));
}

void TutorialDialog::OnNextButtonClicked() {
    if (!allowTapToNext) return;
    ShowButton(StateButton::None);
    if (std::exchange(canTapToContinue, false)) OnNextButtonCallback.Raise();
}

void TutorialDialog::OnSkipButtonClicked() {
    ShowButton(StateButton::None);
    canTapToContinue = false;
    OnSkipButtonCalback.Raise();
}

void TutorialDialog::TestShowFromTop() { Show("Show from top", StateButton::Next, MoveWay::Top, midPos); }
