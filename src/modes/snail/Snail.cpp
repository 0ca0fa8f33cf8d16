/*
 * Keeps a snail's state on the board, plays its clips, and walks a collected snail about the
 * display. SnailMode reads the flags and the counter of Snail to decide its turn, and Snail passes
 * what should be seen on to SnailAnimation. Once a collected snail has landed, UISnail takes over
 * with a walk that starts itself again after each leg.
 */
#include "modes/snail/Snail.h"

#include "foundation/RandomPicks.h"
#include "foundation/sound/SoundPlayer.h"
#include "meta/quests/QuestSystem.h"
#include "modes/Skins.h"
#include "platform/animation/Rig.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"

#include <cmath>

void SnailAnimation::OnActivate() {
    SetFlipX(false);
    Get<Rig>()->Play(idleAni, Repeat::Loop);
}

void SnailAnimation::SetSkin(CandyColor shownColor) { Get<Rig>()->SetSkin(CreatureSkin(shownColor)); }

void SnailAnimation::SetFlipX(bool flip) { Get<Rig>()->flipX = flip; }

void SnailAnimation::DoWaitAnimationThenJump() { Get<Rig>()->Play(waitJump, Repeat::Loop); }

void SnailAnimation::DoMoveAnimation() {
    Get<Rig>()->Play(moveAni);
    Get<Rig>()->Queue(idleAni, Repeat::Loop);
}

void SnailAnimation::DoDelineSwapAnimation() {
    Get<Rig>()->Play(laclacAni);
    Get<Rig>()->Queue(idleAni, Repeat::Loop);
}

void SnailAnimation::DoWinAnimation() { Get<Rig>()->Play(winAnimation, Repeat::Loop); }

void Snail::OnActivate() {
    Tile::OnActivate();
    // Cleared on every activation, so that an object switched on again does not bring an old count
    // or a collected mark into play.
    NoMoveCounter = 0;
    moveTriggered = false;
    isCollected = false;
}

void Snail::SetSkin(CandyColor shownColor) {
    color = shownColor;
    snailAni->SetSkin(shownColor);
}

void Snail::TriggerMove() {
    // A second match before the snails' turn must not start the waiting clip over.
    // SnailMode::Climb clears the flag, after which the snail can be woken again.
    if (moveTriggered) return;
    moveTriggered = true;
    snailAni->DoWaitAnimationThenJump();
}

// SnailMode::Climb calls this when the snail was woken but the cell above cannot be swapped with.
// The snail stays where it is.
void Snail::Delince() {
    SoundPlayer::Instance->PlayOneShot(SoundName::snailNoMove);
    snailAni->DoDelineSwapAnimation();
}

void UISnail::Init() {
    QuestSystem::Instance().TriggerEvent(QuestEvent::CollectSnail, 1);
    StartMove();
}

void UISnail::StartMove() {
    constexpr float REST = 1;
    // The end is drawn afresh for each leg, so it can be the one where the snail already stands.
    // The way is then 0 and the move takes no time, and another draw follows after the rest.
    const float target = Random::Value() > 0.5f ? -Range : Range;
    const float way = target - Position().x;
    skeletonAnimation->flipX = way > 0;
    skeletonAnimation->Play(ExtensionUtil::PickARandom(moveAnimations), Repeat::Loop);
    // Dividing by the velocity keeps the pace equal for any distance: from -5 to 5 at velocity 5
    // takes 2 seconds, after 1 second of rest. Completion calls StartMove again, so the walk goes
    // on until StopMove kills the tween.
    Tweens::MoveX(object, target, std::abs(way) / velocity).SetDelay(REST).OnComplete(this, [this] { StartMove(); });
}

void UISnail::StopMove() { Tweens::KillAll(object); }

void UISnail::TestFlipFalse() { skeletonAnimation->flipX = false; }

void UISnail::TestFlipTrue() { skeletonAnimation->flipX = true; }

void UISnail::Print() const { Log::Info(skeletonAnimation->flipX ? "Mirrored" : "Not mirrored"); }
