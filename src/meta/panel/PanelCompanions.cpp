/*
 * Moves the panel's companions with tweens. One component slides buttons and tabs by fixed
 * distances, and so depends on Show and Hide taking turns; the other swings an arrow and can be
 * restarted at any moment.
 */
#include "meta/panel/PanelCompanions.h"

#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace {
const Vec2 SLIDE{500, 0};
const Vec2 TUCK{100, 0};
constexpr float COMPANION_SLIDE_SECONDS = 1;
constexpr float TUCK_SECONDS = 0.5f;
constexpr int ARROW_SWINGS = 14;
constexpr float ARROW_FADE_SECONDS = 0.5f;
} // namespace

void animator::OnFirstRun() {
    originQuestTabPos = questTab->LocalPosition();
    originMessenTabPos = messengeTab->LocalPosition();
}

void animator::Show() const {
    // Hide leaves the tabs 100 further out than they began: from 1000, Show brings one to 500, and
    // Hide takes it to 1000 and then 1100. The buttons need no reset, as their two moves cancel
    // out.
    questTab->SetLocalPosition(originQuestTabPos);
    messengeTab->SetLocalPosition(originMessenTabPos);
    for (const auto part : {questButton, messengeButton, questTab, messengeTab}) {
        Tweens::LocalMoveBy(part, -SLIDE, COMPANION_SLIDE_SECONDS);
    }
}

void animator::Hide() {
    for (const auto part : {questButton, messengeButton, questTab})
        Tweens::LocalMoveBy(part, SLIDE, COMPANION_SLIDE_SECONDS);
    Tweens::LocalMoveBy(messengeTab, SLIDE, COMPANION_SLIDE_SECONDS).OnComplete(this, [this] {
        for (const auto tab : {questTab, messengeTab}) Tweens::LocalMoveBy(tab, TUCK, TUCK_SECONDS);
    });
}

// Stops an earlier run first, then restores the alpha that its fade may have lowered. At the
// default 0.4 seconds, 14 swings last 5.6 seconds before the fade.
void ArrowMessenge::Run(Vec2 startPos, Vec2 endPos) {
    CloseAnim();
    arrow->object->SetAnchoredPosition(startPos);
    arrow->object->SetActive(true);
    arrow->SetAlpha(1);
    const auto fadeAway = [this] {
        Tweens::Fade(arrow, 0, ARROW_FADE_SECONDS).OnComplete(this, [this] { arrow->object->SetActive(false); });
    };
    Tweens::AnchoredMove(arrow->object, endPos, timeToMove)
        .SetLoops(ARROW_SWINGS, LoopType::Yoyo)
        .OnComplete(this, fadeAway);
}

void ArrowMessenge::CloseAnim() const {
    arrow->object->SetActive(false);
    // The swing is a tween of the object and the fade one of the image, so both must be stopped.
    Tweens::KillAll(arrow->object);
    Tweens::KillAll(arrow);
}
