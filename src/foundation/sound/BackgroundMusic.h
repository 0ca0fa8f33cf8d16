#pragma once

#include "foundation/Forward.h"
#include "platform/audio/Audio.h"
#include "platform/tween/Tween.h"

namespace Cordale::Core {

/// The one looping music source, on the object named "BackgroundMusic". Reach it as `SoundManager::instance->bgMusic`.
class BackgroundMusic : public Component {
public:
    float MaxMapVolume = 0.5f;
    float MaxGameVolume = 0.3f;
    float FruitPartySoundReduceTime = 3;

    float Volume() const { return audioSource->Volume(); }
    void SetVolume(float volume) { audioSource->SetVolume(volume); }
    /// Fades to silence until the next track is chosen.
    void ReduceBackgroundMusicToZero();
    void KillTweenVolume() { volumeTween.Kill(); }

private:
    static inline Ref<BackgroundMusic> instance;

    void OnCreate() override;
    void OnFirstRun() override;

    Ref<AudioSource> audioSource;
    Tween volumeTween;
};

} // namespace Cordale::Core
