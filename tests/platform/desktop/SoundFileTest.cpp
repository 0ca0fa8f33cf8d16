#include "platform/desktop/SoundFile.h"

#include "support/TestEngine.h"

#include <gmock/gmock.h>

#include <cmath>
#include <optional>

namespace {

using testing::HasSubstr;

constexpr int RATE = 8000;
constexpr sf_count_t FRAMES = 2 * RATE;

/// Two seconds of a tone in each channel, as a FLAC file's bytes.
std::string Flac(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    SF_INFO info{.samplerate = RATE, .channels = 2, .format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16};
    std::vector<short> samples(FRAMES * 2);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<short>(8000 * std::sin(0.05 * i));
    SNDFILE* written = sf_open(file.c_str(), SFM_WRITE, &info);
    EXPECT_EQ(sf_writef_short(written, samples.data(), FRAMES), FRAMES);
    sf_close(written);
    return Files::Read(file).value();
}

/// The number of samples that the header of a FLAC file claims: 36 bits from the fourteenth byte of its first block.
void Claim(std::string& flac, uint64_t frames) {
    constexpr size_t AT = 8 + 13;
    flac[AT] = static_cast<char>((flac[AT] & 0xF0) | ((frames >> 32) & 0x0F));
    for (size_t byte = 0; byte < 4; ++byte) flac[AT + 1 + byte] = static_cast<char>(frames >> (24 - 8 * byte));
}

struct Damage {
    const char* change;
    std::function<void(std::string& flac)> damage;
    /// What the file is refused for, or nothing when it plays.
    std::optional<std::string> fault;
};

const std::vector<Damage> DAMAGES{
    {"whole", [](std::string&) {}, std::nullopt},
    {"cut in half", [](std::string& flac) { flac.resize(flac.size() / 2); }, std::nullopt},
    {"claims six hours", [](std::string& flac) { Claim(flac, uint64_t(1) << 30); },
     "Sounds/Test.flac: its header claims 1073741824 samples, over 300 s"},
    {"claims the most it can", [](std::string& flac) { Claim(flac, (uint64_t(1) << 36) - 1); },
     "Sounds/Test.flac: its header claims 68719476735 samples, over 300 s"},
    {"claims nothing", [](std::string& flac) { Claim(flac, 0); }, "Sounds/Test.flac: its header claims no samples"},
    {"cut in its header", [](std::string& flac) { flac.resize(30); },
     "Sounds/Test.flac: it is missing or no mono or stereo sound"},
    {"cut after its header", [](std::string& flac) { flac.resize(8 + 34 + 100); },
     "Sounds/Test.flac: none of its sound decodes"},
    {"no sound", [](std::string& flac) { flac = "not a sound"; },
     "Sounds/Test.flac: it is missing or no mono or stereo sound"},
};

/// Decodes the file as a clip kept whole, and again as a stream.
std::optional<std::string> Decode(const std::string& name, size_t& wholeSamples, size_t& streamedSamples) {
    try {
        wholeSamples = SoundFile(name).ReadRest().size();
        SoundFile stream(name);
        for (auto piece = stream.Read(1000, false); !piece.empty(); piece = stream.Read(1000, false)) {
            streamedSamples += piece.size();
        }
        return std::nullopt;
    } catch (const SoundFile::Fault& fault) {
        return fault.what();
    }
}

TEST(SoundFile, AHeaderIsBelievedWithinBoundsAndACutFileGivesWhatComesBeforeTheCut) {
    const TestEngine game;
    const std::string flac = Flac(game.DataFolder() / "made.flac");
    for (const Damage& damage : DAMAGES) {
        std::string damaged = flac;
        damage.damage(damaged);
        Files::Write(game.ResourceFolder() / "Sounds/Test.flac", damaged);
        size_t whole = 0, streamed = 0;
        EXPECT_EQ(Decode("Sounds/Test.flac", whole, streamed), damage.fault) << damage.change;
        if (damage.fault) continue;
        EXPECT_EQ(streamed, whole) << damage.change;
        if (damaged.size() == flac.size()) {
            EXPECT_EQ(whole, FRAMES * 2) << damage.change;
        } else {
            EXPECT_GT(whole, FRAMES / 4) << damage.change;
            EXPECT_LT(whole, FRAMES * 2) << damage.change;
        }
    }
}

TEST(SoundFile, ALoopingStreamBeginsAgainAtItsEnd) {
    const TestEngine game;
    Files::Write(game.ResourceFolder() / "Sounds/Test.flac", Flac(game.DataFolder() / "made.flac"));
    SoundFile stream("Sounds/Test.flac");
    size_t samples = 0;
    for (int piece = 0; piece < 100; ++piece) samples += stream.Read(SoundFile::FRAMES_PER_PIECE, true).size();
    EXPECT_EQ(samples, 100 * SoundFile::FRAMES_PER_PIECE * 2);
}

} // namespace
