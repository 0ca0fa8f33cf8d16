#pragma once

#include <sndfile.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <vector>

/// A sound resource, decoded a piece at a time into 16-bit samples, interleaved when it is stereo. Its header is
/// believed only within bounds, a file cut short gives what comes before the cut, and it is decoded no further than
/// the length that the game uses it for, nor than `LONGEST_SECONDS`, as counted in the samples decoded. Find it on the
/// main thread; the rest may run on any one thread.
///
///     SoundFile file(clip.file, SoundFile::Find(clip.file), clip.length);
///     for (auto piece = file.Read(SoundFile::FRAMES_PER_PIECE, loop); !piece.empty(); piece = ...) ...
class SoundFile {
public:
    /// A sound that does not read; `what` names its file.
    class Fault : public std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// The longest that a sound is decoded, whatever its header claims. The game's tunes last about a minute.
    static constexpr int LONGEST_SECONDS = 5 * 60;
    /// The highest sample rate that any device plays; a header that claims more lies.
    static constexpr int HIGHEST_RATE = 192000;
    /// What one piece holds at most.
    static constexpr sf_count_t FRAMES_PER_PIECE = 8192;

    /// Where the resource `name` lies: none when it is missing. Main thread only, as the resource folders are. Throws
    /// `Fault`, naming it, when it cannot be looked for.
    static std::optional<std::filesystem::path> Find(const std::string& name);

    /// Opens the sound of `name`, found at `path`, to be decoded no further than `seconds` (as the game's index gives
    /// its length) or `LONGEST_SECONDS`. Throws `Fault` when the file is missing, no mono or stereo sound, or when its
    /// header claims no samples or a rate above `HIGHEST_RATE`. A header's number of samples may be a guess, as an MP3
    /// file's is from its size, tags and pictures included, so claiming more than `LONGEST_SECONDS` refuses nothing;
    /// and a header that leaves the number out, as one of a file cut short may, is read up to the cut. Once `stop` is
    /// asked, the decoder finds the file at its end, so that it soon gives up.
    SoundFile(std::string name, const std::optional<std::filesystem::path>& path, double seconds = LONGEST_SECONDS,
              std::stop_token stop = {});
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;
    ~SoundFile();

    const std::string& Name() const { return name; }
    int Channels() const { return info.channels; }
    int SampleRate() const { return info.samplerate; }

    /// Up to `frames` more, at most `FRAMES_PER_PIECE`; good until the next call. Fewer at the end of the sound,
    /// none once it has ended, except that a looping sound begins again. Throws `Fault` once decoding has taken more
    /// than `DecodingBudget::MOST_TIME`, from its start or from a loop's new beginning.
    std::span<const short> Read(sf_count_t frames, bool loop);
    /// Whatever is left of the sound, read piece by piece; none when `stop` is asked before it is done. Throws `Fault`
    /// when none of it decodes, and as `Read` does.
    std::vector<short> ReadRest();

private:
    /// The file's bytes as the decoder reads them, which also keeps its time and stop.
    class Source;

    void Open(const std::optional<std::filesystem::path>& path, std::stop_token stop);
    void ExpectHeader() const;
    void ExpectTimeLeft() const;
    sf_count_t ReadInto(short* samples, sf_count_t frames);
    bool BeginAgain();
    [[noreturn]] void Fail(std::string_view fault) const;

    std::string name;
    SF_INFO info{};
    /// Before the decoder, which reads it until it is closed.
    std::unique_ptr<Source> source;
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file{nullptr, sf_close};
    std::vector<short> piece;
    sf_count_t last = 0;
    sf_count_t position = 0;
};
