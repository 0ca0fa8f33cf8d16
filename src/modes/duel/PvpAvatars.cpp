/*
 * Plays the duel characters' clips and gives the crab and goal icon the opponent's skin. A
 * reaction queues no idle loop itself, so further ones are refused until SetIdle or AddIdle has
 * brought the loop back.
 */
#include "modes/duel/PvpAvatars.h"

#include "foundation/sound/SoundPlayer.h"
#include "modes/duel/MicroCua.h"
#include "platform/animation/Rig.h"
#include "platform/core/Random.h"
#include "platform/ui/Image.h"

void PvpAvatar::SetIdle() { Get<Rig>()->Play(idle, Repeat::Loop); }

void PvpAvatar::AddIdle() {
    // Once an ending has begun, idle must not be queued behind it.
    if (!IsIdling() && !hasFinished) Get<Rig>()->Queue(idle, Repeat::Loop);
}

void PvpAvatar::Win() { Finish(win, Repeat::Loop); }

bool PvpAvatar::IsIdling() const { return Get<Rig>()->CurrentClip() == idle; }

bool PvpAvatar::React(const std::string& clip) {
    if (!IsIdling()) return false;
    Get<Rig>()->Play(clip);
    return true;
}

void PvpAvatar::Finish(const std::string& clip, Repeat repeat) {
    // The exchange sets the flag and returns its old value, so the first ending stays and later
    // calls do nothing.
    if (!std::exchange(hasFinished, true)) Get<Rig>()->Play(clip, repeat);
}

void PvpBossAnimation::OnCreate() {
    // The index is kept because the crab and the goal icon look up their skins by it.
    skinIndex = Random::Range(0, static_cast<int>(skins.size()));
    Get<Rig>()->SetSkin(skins.at(skinIndex));
    Instance = this;
}

void PvpBossAnimation::OnFirstRun() {
    if (MicroCua::Instance) MicroCua::Instance->SetSkin(skins.at(skinIndex));
}

void PvpBossAnimation::Lose() { Finish(lose, Repeat::Once); }

void PvpPlayerAnimation::Lose() { Finish(lose, Repeat::Loop); }

void PvpPlayerAnimation::PlayerCollect() {
    // A refused reaction stays silent too.
    if (React(playerCollect)) SoundPlayer::Instance->PlayOneShot(SoundName::PvpGirlCollect);
}

void GoalPvpSkin::OnCreate() {
    const Ref<PvpBossAnimation> opponent = PvpBossAnimation::Instance;
    render->sprite = skins.at(opponent ? opponent->skinIndex : 0);
}
