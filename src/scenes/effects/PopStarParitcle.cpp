/*
 * Plays the pop sound at once and starts the particles a tenth of a second behind it.
 */
#include "scenes/effects/PopStarParitcle.h"

#include "foundation/TaskUtil.h"
#include "foundation/sound/SoundPlayer.h"
#include "platform/draw/Particles.h"

void PopStarParitcle::PlayPopStar() {
    constexpr float SOUND_LEAD = 0.1f;
    SoundPlayer::Instance->PlayOneShot(popSoundName);
    TaskUtil::Schedule(
        this, [this] { ps->Play(); }, SOUND_LEAD);
}
