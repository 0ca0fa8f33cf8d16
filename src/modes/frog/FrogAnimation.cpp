/*
 * Maps the frog's moves to rig clips. Moves play at once, while the two Add methods queue a loop,
 * so a caller starts the move first and then queues what follows it.
 */
#include "modes/frog/FrogAnimation.h"

#include "modes/Skins.h"
#include "platform/animation/Rig.h"

void FrogAnimation::OnActivate() {
    // A hop to the left may have left the rig mirrored.
    Get<Rig>()->flipX = false;
    Get<Rig>()->Play(idle, Repeat::Loop);
}

void FrogAnimation::MoveUp() { Get<Rig>()->Play(moveup); }

void FrogAnimation::MoveDown() { Get<Rig>()->Play(movedown); }

void FrogAnimation::MoveLeft() {
    // Both sideways hops share one clip, mirrored for the left.
    Get<Rig>()->flipX = true;
    Get<Rig>()->Play(moveside);
}

void FrogAnimation::MoveRight() {
    Get<Rig>()->flipX = false;
    Get<Rig>()->Play(moveside);
}

void FrogAnimation::AddIdleAnimation() { Get<Rig>()->Queue(idle, Repeat::Loop); }

void FrogAnimation::AddWinAnimation() { Get<Rig>()->Queue(win, Repeat::Loop); }

void FrogAnimation::Nono() {
    Get<Rig>()->Play(nonono);
    AddIdleAnimation();
}

void FrogAnimation::SetSkin(CandyColor shownColor) { Get<Rig>()->SetSkin(CreatureSkin(shownColor)); }
