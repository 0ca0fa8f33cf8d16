/*
 * Drives the monkey's clips and sounds. A gesture plays once and falls back to the idle loop,
 * while the death clip queues nothing after it.
 */
#include "board/model/pieces/CandyMonkey.h"

#include "board/model/level/GameState.h"
#include "foundation/sound/SoundPlayer.h"
#include "platform/animation/Rig.h"

#include <cctype>

namespace Cordale::Game::Common {

void CandyMonkey::UpdateGameState(GameState& state) { state.AddMoneyCandy(color); }

void CandyMonkey::DontClickMe() {
    // Asking again during the refusal neither restarts the clip nor repeats the sound.
    if (skeAni->CurrentClip() != noAni) Gesture(SoundName::MonkeyDelineMatch, noAni);
}

void CandyMonkey::SetSkin(CandyColor shownColor) {
    color = shownColor;
    std::string skin = NameOf(color);
    // The rig's skins begin in lower case: a colour named Blue wears `blue`.
    skin.front() = static_cast<char>(std::tolower(skin.front()));
    skeAni->SetSkin(skin);
}

void CandyMonkey::Dead() {
    dead = true;
    skeAni->Play(dieAni);
    skeAni->sorting.SetOrder(LEAVING_ORDER);
}

void CandyMonkey::MoveAnimation() { Gesture(SoundName::MonkeyJump, upAni); }

void CandyMonkey::OnActivate() {
    Candy::OnActivate();
    dead = false;
    moveRight = true;
    skeAni->Play(idleAni, Repeat::Loop);
}

void CandyMonkey::Gesture(const char* sound, const std::string& clip) {
    SoundPlayer::Instance->PlayOneShot(sound);
    skeAni->Play(clip);
    skeAni->Queue(idleAni, Repeat::Loop);
}

} // namespace Cordale::Game::Common
