/*
 * Plays one-shot effects by name from a map that `OnCreate` fills once. Both `PlayOneShot`
 * overloads ask `Admit`, which checks the sound switch, the name and the frame's share, while
 * `OnFrame` resets the counters behind that share. `GetSoundTime` reads the authored list
 * directly, so it answers even when sound is off.
 */
#include "foundation/sound/SoundPlayer.h"

#include "foundation/GameSetting.h"
#include "foundation/Singleton.h"
#include "platform/core/Durations.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"

#include <fmt/format.h>

#include <algorithm>

namespace {
// Applies to each of the two counted names separately: a third `ActiveStriped` in a frame is
// dropped, while two `ActiveWrapped` can still play.
constexpr int MOST_BLASTS_A_FRAME = 2;
}

void SoundPlayer::OnCreate() {
    if (!ClaimInstance(Instance, this)) return;
    for (const SoundDataItem& item : soundData.sounds) {
        // Items without a clip are left out and so count as unknown names. Of two items with the
        // same name the first is kept.
        if (item.audioClip) clipDic.emplace(item.soundName, item);
    }
}

void SoundPlayer::OnFrame() {
    HorizontalSoundNumber = 0;
    WrappedSoundNumber = 0;
}

const SoundDataItem* SoundPlayer::Admit(std::string_view soundName) {
    if (Prefs::GetInt(GameSetting::SOUND_PLAYERPREF_KEY) != GameSetting::ON) return nullptr;
    const auto found = clipDic.find(soundName);
    if (found == clipDic.end()) return nullptr;
    // The name is compared first, so other sounds do not raise the counter. Requests made while
    // sound is off have already returned and use up no share.
    if (soundName == SoundName::ActiveStriped && ++HorizontalSoundNumber > MOST_BLASTS_A_FRAME) return nullptr;
    if (soundName == SoundName::ActiveWrapped && ++WrappedSoundNumber > MOST_BLASTS_A_FRAME) return nullptr;
    // The pointer stays valid because the map is not changed after `OnCreate`.
    return &found->second;
}

void SoundPlayer::PlayOneShot(std::string_view soundName) {
    if (const SoundDataItem* item = Admit(soundName)) audioSource->PlayOneShot(item->audioClip, item->volume);
}

void SoundPlayer::PlayOneShot(std::string_view soundName, float volume, float pitch) {
    const SoundDataItem* item = Admit(soundName);
    if (!item) return;
    // The pitch belongs to the shared source, so it is swapped for this call only; left in place,
    // it would carry over to later sounds. The given volume replaces the item's own.
    const float usualPitch = std::exchange(audioSource->pitch, pitch);
    audioSource->PlayOneShot(item->audioClip, volume);
    audioSource->pitch = usualPitch;
}

float SoundPlayer::GetSoundTime(std::string_view soundName) const {
    const auto item = std::ranges::find(soundData.sounds, soundName, &SoundDataItem::soundName);
    // The wheel spins for as long, with Close covered.
    if (item != soundData.sounds.end()) {
        return Durations::FromFile(item->audioClip.length, fmt::format("sounds.json: {}", item->audioClip.name));
    }
    Log::Warning("SOUNDPLAYER Get sound time: invalidate sound: " + std::string(soundName));
    return 0;
}
