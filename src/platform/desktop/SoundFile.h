#pragma once

#include <sndfile.h>

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

/// A sound resource, decoded a piece at a time into 16-bit samples, interleaved when it is stereo. Its header is
/// believed only within bounds, and a file cut short gives what comes before the cut.
class SoundFile {
public:
    /// A sound that does not read; `what` names its file.
    class Fault : public std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// The longest sound that a header may claim. The game's tunes last about a minute.
    static constexpr int LONGEST_SECONDS = 5 * 60;
    /// What one piece holds at most.
    static constexpr sf_count_t FRAMES_PER_PIECE = 8192;

    /// Throws `Fault` when the file is missing, no mono or stereo sound, or when its header claims no samples or more
    /// than `LONGEST_SECONDS` of them.
    explicit SoundFile(const std::string& name);

    const std::string& Name() const { return name; }
    int Channels() const { return info.channels; }
    int SampleRate() const { return info.samplerate; }

    /// Up to `frames` more, at most `FRAMES_PER_PIECE`; good until the next call. Fewer at the end of the sound,
    /// none once it has ended, except that a looping sound begins again.
    std::span<const short> Read(sf_count_t frames, bool loop);
    /// Whatever is left of the sound, read piece by piece. Throws `Fault` when none of it decodes.
    std::vector<short> ReadRest();

private:
    sf_count_t ReadInto(short* samples, sf_count_t frames);
    [[noreturn]] void Fail(std::string_view fault) const;

    std::string name;
    SF_INFO info{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file{nullptr, sf_close};
    std::vector<short> piece;
};
