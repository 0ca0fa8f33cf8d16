#pragma once

#include <AL/al.h>
#include <sndfile.h>

#include <memory>
#include <string>

/// A sound resource being decoded into OpenAL buffers.
class SoundFile {
public:
    /// Throws when the file is missing, or no mono or stereo sound.
    explicit SoundFile(const std::string& name);

    sf_count_t Frames() const { return info.frames; }
    /// Decodes up to `frames` more into `buffer`. False at the end, which a looping sound never reaches.
    bool Fill(ALuint buffer, sf_count_t frames, bool loop);

private:
    SF_INFO info{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file{nullptr, sf_close};
};
