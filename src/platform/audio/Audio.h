#pragma once

#include "platform/objects/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// A baked sound or tune. Its length is known without an audio device.
struct AudioClip {
    /// The clip at a path such as "Music/Home". A missing one is reported as an error and gives an empty clip.
    static AudioClip Load(std::string_view path);
    static std::vector<AudioClip> LoadAll(std::string_view folder);

    /// The last part of its path.
    std::string name;
    /// For `Resources::FindFile`.
    std::string file;
    float length = 0;

    explicit operator bool() const { return !file.empty(); }
    bool operator==(const AudioClip&) const = default;
};

/// Where sound goes: a device, a test's notebook, or nowhere.
class AudioOutput {
public:
    /// Names one playing of a clip; never 0.
    using Voice = int;

    virtual ~AudioOutput() = default;
    virtual Voice Play(const AudioClip& clip, float volume, float pitch, bool loop) = 0;
    /// These two ignore a voice that has ended.
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetPaused(bool paused) = 0;
};

/// Plays one clip that it can stop and fade, and any number of one-shot effects over it.
class AudioSource : public Component {
public:
    AudioClip clip;
    bool loop = false;
    /// Taken by each sound as it starts.
    float pitch = 1;

    /// Starts `clip` from its beginning.
    void Play();
    void StopPlaying();
    bool IsPlaying() const;
    void PlayOneShot(const AudioClip& effect, float effectVolume = 1) const;

    float Volume() const { return volume; }
    void SetVolume(float value);
    bool IsMuted() const { return muted; }
    void SetMuted(bool value);

private:
    void OnDeactivate() override { StopPlaying(); }
    float AudibleVolume() const { return muted ? 0 : volume; }

    float volume = 1;
    bool muted = false;
    AudioOutput::Voice voice = 0;
    double endsAt = 0;
};
