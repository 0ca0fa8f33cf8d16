#include "platform/desktop/SoundFile.h"

#include "platform/desktop/DecodingBudget.h"

#include "platform/storage/Files.h"
#include "platform/storage/Resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <unistd.h>

namespace {

/// The index gives lengths to the millisecond, so a sound may run that much past its listed length.
constexpr double LENGTH_PRECISION_SECONDS = 0.001;

/// Frames up to the length of use, which a negative or absent length leaves at none.
sf_count_t FramesOfUse(double seconds, int rate) {
    seconds = std::min(std::isnan(seconds) ? 0 : std::max(seconds, 0.0), double{SoundFile::LONGEST_SECONDS});
    return static_cast<sf_count_t>(std::ceil((seconds + LENGTH_PRECISION_SECONDS) * rate));
}

} // namespace

/// The decoder does its work between reads of the file, whatever the file holds, so a read that finds the time spent
/// or the stop asked can end the work at once: it gives nothing, as at the end of the file.
class SoundFile::Source {
public:
    Source(Files::OpenFile opened, std::stop_token stop)
        : budget(std::move(stop)), size(static_cast<sf_count_t>(opened.Size())), descriptor(opened.Release()) {}
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
    ~Source() { close(descriptor); }

    /// Counts the time of each call of the decoder.
    DecodingBudget budget;

    static SF_VIRTUAL_IO io;

private:
    static Source& Of(void* source) { return *static_cast<Source*>(source); }

    static sf_count_t Length(void* source) { return Of(source).size; }
    static sf_count_t Tell(void* source) { return Of(source).at; }
    static sf_count_t Write(const void* /*bytes*/, sf_count_t /*count*/, void* /*source*/) { return 0; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* source) {
        Source& self = Of(source);
        const sf_count_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? self.at : self.size;
        if (offset < -from || offset > SF_COUNT_MAX - from) return -1;
        return self.at = from + offset;
    }

    static sf_count_t Read(void* into, sf_count_t count, void* source) {
        Source& self = Of(source);
        // The call's own time is counted when it returns, so the decoding is then over time as well.
        if (self.budget.Ended()) return 0;
        ssize_t read = -1;
        do {
            read = pread(self.descriptor, into, static_cast<size_t>(std::max<sf_count_t>(count, 0)), self.at);
        } while (read < 0 && errno == EINTR);
        // A fault of the disk cuts the sound there, as the end of a file would.
        if (read <= 0) return 0;
        self.at += read;
        return read;
    }

    sf_count_t size;
    sf_count_t at = 0;
    int descriptor;
};

SF_VIRTUAL_IO SoundFile::Source::io{Length, Seek, Read, Write, Tell};

std::optional<std::filesystem::path> SoundFile::Find(const std::string& name) try {
    return Resources::FindFile(name);
} catch (const std::exception& fault) {
    throw Fault(fmt::format("{}: {}", name, fault.what()));
}

SoundFile::SoundFile(std::string soundName, const std::optional<std::filesystem::path>& path, double seconds,
                     std::stop_token stop)
    : name(std::move(soundName)) {
    Open(path, std::move(stop));
    ExpectHeader();
    last =
        std::min({info.frames, sf_count_t{LONGEST_SECONDS} * info.samplerate, FramesOfUse(seconds, info.samplerate)});
    piece.resize(FRAMES_PER_PIECE * info.channels);
}

SoundFile::~SoundFile() = default;

void SoundFile::Open(const std::optional<std::filesystem::path>& path, std::stop_token stop) {
    try {
        auto opened = path ? Files::OpenFile::Open(*path) : std::nullopt;
        if (!opened) Fail("it is missing or no mono or stereo sound");
        source = std::make_unique<Source>(std::move(*opened), std::move(stop));
    } catch (const Fault&) {
        throw;
    } catch (const std::exception& fault) {
        Fail(fault.what());
    }
    const DecodingBudget::Working opening(source->budget);
    file.reset(sf_open_virtual(&Source::io, SFM_READ, &info, source.get()));
}

void SoundFile::ExpectHeader() const {
    ExpectTimeLeft();
    if (!file || info.channels < 1 || info.channels > 2) Fail("it is missing or no mono or stereo sound");
    if (info.samplerate <= 0 || info.frames <= 0) Fail("its header claims no samples");
    if (info.samplerate > HIGHEST_RATE) {
        Fail(fmt::format("its header claims {} samples a second, over {}", info.samplerate, HIGHEST_RATE));
    }
}

void SoundFile::ExpectTimeLeft() const {
    if (source->budget.Ended() == DecodingBudget::End::OverTime) {
        Fail(fmt::format("its decoding takes over {} s", DecodingBudget::MOST_TIME.count() / 1000));
    }
}

std::span<const short> SoundFile::Read(sf_count_t frames, bool loop) {
    frames = std::clamp<sf_count_t>(frames, 0, FRAMES_PER_PIECE);
    sf_count_t read = ReadInto(piece.data(), frames);
    if (loop && read < frames && !source->budget.IsUnwanted() && BeginAgain()) {
        read += ReadInto(&piece[read * info.channels], frames - read);
    }
    return {piece.data(), static_cast<size_t>(read * info.channels)};
}

std::vector<short> SoundFile::ReadRest() {
    std::vector<short> samples;
    // Only a number that the header claims is worth making room for at once.
    if (info.frames != SF_COUNT_MAX) samples.reserve((last - position) * info.channels);
    for (auto next = Read(FRAMES_PER_PIECE, false); !next.empty(); next = Read(FRAMES_PER_PIECE, false)) {
        samples.insert(samples.end(), next.begin(), next.end());
    }
    if (source->budget.IsUnwanted()) return {};
    if (samples.empty()) Fail("none of its sound decodes");
    return samples;
}

sf_count_t SoundFile::ReadInto(short* samples, sf_count_t frames) {
    frames = std::min(frames, last - position);
    if (frames <= 0 || source->budget.IsUnwanted()) return 0;
    sf_count_t read = 0;
    {
        const DecodingBudget::Working decoding(source->budget);
        read = std::max<sf_count_t>(sf_readf_short(file.get(), samples, frames), 0);
    }
    ExpectTimeLeft();
    position += read;
    return read;
}

bool SoundFile::BeginAgain() {
    if (sf_seek(file.get(), 0, SEEK_SET) != 0) return false;
    position = 0;
    source->budget.Renew();
    return true;
}

void SoundFile::Fail(std::string_view fault) const { throw Fault(fmt::format("{}: {}", name, fault)); }
