#pragma once

#include "foundation/Forward.h"
#include "platform/audio/Audio.h"

#include <map>
#include <string>
#include <vector>

namespace Cordale::Core {

/// Chooses the music and keeps the sound and music switches. It can also play clips through the pool of `SoundFx` on
/// its own object, though the game's effects go through `SoundPlayer`.
class SoundManager : public Component {
public:
    static inline Ref<SoundManager> instance;

    Ref<BackgroundMusic> bgMusic;

    /// Restores the scene's volume; a track that is already playing is not restarted.
    void SetBackgroundMusic(const AudioClip& clip);
    void ToggleSound();
    void ToggleMusic();
    void SetSoundEnabled(bool on);
    void SetMusicEnabled(bool on);

    void PlaySound(const AudioClip& clip, bool loop = false);
    /// These two take the name of a clip that has been given to `AddSounds`.
    void PlaySound1(const std::string& soundName, bool loop = false);
    void StopSound(const std::string& soundName);
    void AddSounds(const std::vector<AudioClip>& clips);
    void RemoveSounds(const std::vector<AudioClip>& clips);

private:
    void OnCreate() override;

    Ref<ObjectPool> soundPool;
    Ref<AudioSource> bgAudio;
    std::map<std::string, AudioClip> nameToSound;
};

/// A pooled audio source that returns to its pool when its clip is over.
class SoundFx : public Component {
public:
    void Play(const AudioClip& clip, bool loop = false);
    void DisableSoundFx();
};

/// Lets controls play and stop sounds by name.
class PlaySound : public Component {
public:
    static void Play(const std::string& soundName);
    /// Looping by name is not offered: this plays nothing.
    static void PlayLooped(const std::string& /*soundName*/) {}
    static void Stop(const std::string& soundName);
};

} // namespace Cordale::Core

/// Lists the clips of the game's sound folder when it is created.
class PlayOneShotController : public Component {
public:
    struct SoundConfig {
        float Volume = 1;
        std::string Name;
        AudioClip clip;
    };
    std::vector<SoundConfig> sounds;

private:
    void OnCreate() override;
};
