#include "platform/desktop/SoundFile.h"

#include "platform/storage/Files.h"
#include "platform/storage/Resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace {

/// Opened as every file of the game's own is; none when it is missing.
std::optional<Files::OpenFile> OpenShipped(const std::string& name) try {
    const auto path = Resources::FindFile(name);
    return path ? Files::OpenFile::Open(*path) : std::nullopt;
} catch (const std::exception& fault) {
    throw SoundFile::Fault(fmt::format("{}: {}", name, fault.what()));
}

} // namespace

SoundFile::SoundFile(const std::string& name) : name(name) {
    // The decoder closes the descriptor, also when it cannot open the sound.
    if (auto opened = OpenShipped(name)) file.reset(sf_open_fd(opened->Release(), SFM_READ, &info, SF_TRUE));
    if (!file || info.channels < 1 || info.channels > 2) Fail("it is missing or no mono or stereo sound");
    // A header that leaves the number out reads as the largest one.
    if (info.samplerate <= 0 || info.frames <= 0 || info.frames == SF_COUNT_MAX) Fail("its header claims no samples");
    if (info.frames / info.samplerate >= LONGEST_SECONDS) {
        Fail(fmt::format("its header claims {} samples, over {} s", info.frames, LONGEST_SECONDS));
    }
    piece.resize(FRAMES_PER_PIECE * info.channels);
}

std::span<const short> SoundFile::Read(sf_count_t frames, bool loop) {
    frames = std::clamp<sf_count_t>(frames, 0, FRAMES_PER_PIECE);
    sf_count_t read = ReadInto(piece.data(), frames);
    if (loop && read < frames && sf_seek(file.get(), 0, SEEK_SET) == 0) {
        read += ReadInto(&piece[read * info.channels], frames - read);
    }
    return {piece.data(), static_cast<size_t>(read * info.channels)};
}

std::vector<short> SoundFile::ReadRest() {
    std::vector<short> samples;
    // No further than the header claims, however much the decoder would give.
    for (auto next = Read(FRAMES_PER_PIECE, false); !next.empty() && std::ssize(samples) < info.frames * info.channels;
         next = Read(FRAMES_PER_PIECE, false)) {
        samples.insert(samples.end(), next.begin(), next.end());
    }
    if (samples.empty()) Fail("none of its sound decodes");
    return samples;
}

sf_count_t SoundFile::ReadInto(short* samples, sf_count_t frames) {
    return std::max<sf_count_t>(sf_readf_short(file.get(), samples, frames), 0);
}

void SoundFile::Fail(std::string_view fault) const { throw Fault(fmt::format("{}: {}", name, fault)); }
