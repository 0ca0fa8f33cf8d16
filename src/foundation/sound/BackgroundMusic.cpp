#include "foundation/sound/BackgroundMusic.h"

#include "foundation/GameSetting.h"
#include "foundation/Singleton.h"
#include "platform/storage/Prefs.h"

namespace Cordale::Core {

void BackgroundMusic::OnCreate() {
    if (!ClaimInstance(instance, this)) return;
    audioSource = Get<AudioSource>();
    SetVolume(MaxMapVolume);
}

void BackgroundMusic::OnFirstRun() {
    audioSource->SetMuted(Prefs::GetInt(GameSetting::MUSIC_PLAYERPREF_KEY) == GameSetting::OFF);
    audioSource->Play();
}

void BackgroundMusic::ReduceBackgroundMusicToZero() {
    // An earlier fade left running could not be stopped any more, and would silence the next track.
    KillTweenVolume();
    volumeTween =
        Tweens::Value(this, Volume(), 0, FruitPartySoundReduceTime, [this](float volume) { SetVolume(volume); });
}

} // namespace Cordale::Core
