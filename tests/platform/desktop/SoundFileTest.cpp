#include "platform/desktop/SoundFile.h"

#include "support/TestEngine.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <optional>

namespace {

constexpr int RATE = 8000;
constexpr sf_count_t FRAMES = 2 * RATE;
const std::string NAME = "Sounds/Test.ogg";

constexpr int FLAC = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
constexpr int OGG = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
constexpr int WAV = SF_FORMAT_WAV | SF_FORMAT_PCM_16;

/// Two seconds of a tone in each channel, with noise that makes an Ogg file long enough to be cut between its pages,
/// as the bytes of a file of `format`.
std::string Made(const std::filesystem::path& file, int format) {
    std::filesystem::create_directories(file.parent_path());
    SF_INFO info{.samplerate = RATE, .channels = 2, .format = format};
    std::vector<short> samples(FRAMES * 2);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<short>(8000 * std::sin(0.05 * i) + (i * 7919 % 4001) - 2000);
    SNDFILE* written = sf_open(file.c_str(), SFM_WRITE, &info);
    // Every frame of an MP3 file of a constant rate has the same size, which is how a reader guesses its length.
    int constant = SF_BITRATE_MODE_CONSTANT;
    if ((format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG)
        sf_command(written, SFC_SET_BITRATE_MODE, &constant, sizeof(int));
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

/// The rate that the header of a WAV file claims, and the bytes a second that go with it.
void ClaimRate(std::string& wav, uint32_t rate) {
    const size_t at = wav.find("fmt ") + 8;
    const uint32_t bytes = rate * 4;
    std::memcpy(&wav[at + 4], &rate, 4);
    std::memcpy(&wav[at + 8], &bytes, 4);
}

struct Damage {
    int format;
    const char* change;
    std::function<void(std::string& file)> damage;
    /// What the file is refused for, or nothing when it plays.
    std::optional<std::string> fault;
};

const std::vector<Damage> DAMAGES{
    {FLAC, "whole", [](std::string&) {}, std::nullopt},
    {FLAC, "cut in half", [](std::string& flac) { flac.resize(flac.size() / 2); }, std::nullopt},
    // What a header claims bounds nothing: the samples decoded are counted.
    {FLAC, "claims six hours", [](std::string& flac) { Claim(flac, uint64_t(1) << 30); }, std::nullopt},
    {FLAC, "claims the most it can", [](std::string& flac) { Claim(flac, (uint64_t(1) << 36) - 1); }, std::nullopt},
    // Which is how FLAC leaves the number out.
    {FLAC, "claims nothing", [](std::string& flac) { Claim(flac, 0); }, std::nullopt},
    {FLAC, "cut in its header", [](std::string& flac) { flac.resize(30); },
     "Sounds/Test.ogg: it is missing or no mono or stereo sound"},
    {FLAC, "cut after its header", [](std::string& flac) { flac.resize(8 + 34 + 100); },
     "Sounds/Test.ogg: none of its sound decodes"},
    {FLAC, "no sound", [](std::string& flac) { flac = "not a sound"; },
     "Sounds/Test.ogg: it is missing or no mono or stereo sound"},
    {OGG, "whole", [](std::string&) {}, std::nullopt},
    // In its last page, which holds the length.
    {OGG, "cut at three quarters", [](std::string& ogg) { ogg.resize(ogg.size() * 3 / 4); }, std::nullopt},
    {OGG, "cut in its header", [](std::string& ogg) { ogg.resize(100); },
     "Sounds/Test.ogg: it is missing or no mono or stereo sound"},
    {WAV, "whole", [](std::string&) {}, std::nullopt},
    {WAV, "cut in half", [](std::string& wav) { wav.resize(wav.size() / 2); }, std::nullopt},
    {WAV, "claims a hundred times its rate", [](std::string& wav) { ClaimRate(wav, 100 * RATE); },
     "Sounds/Test.ogg: its header claims 800000 samples a second, over 192000"},
};

/// Decodes the file as a clip kept whole, and again as a stream.
std::optional<std::string> Decode(size_t& wholeSamples, size_t& streamedSamples) {
    try {
        wholeSamples = SoundFile(NAME, SoundFile::Find(NAME)).ReadRest().size();
        SoundFile stream(NAME, SoundFile::Find(NAME));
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
    const std::map<int, std::string> made{{FLAC, Made(game.DataFolder() / "made.flac", FLAC)},
                                          {OGG, Made(game.DataFolder() / "made.ogg", OGG)},
                                          {WAV, Made(game.DataFolder() / "made.wav", WAV)}};
    for (const Damage& damage : DAMAGES) {
        const std::string& whole = made.at(damage.format);
        std::string damaged = whole;
        damage.damage(damaged);
        const std::string change = fmt::format("{:x} {}", damage.format, damage.change);
        Files::Write(game.ResourceFolder() / NAME, damaged);
        size_t kept = 0, streamed = 0;
        EXPECT_EQ(Decode(kept, streamed), damage.fault) << change;
        if (damage.fault) continue;
        EXPECT_EQ(streamed, kept) << change;
        if (damaged.size() == whole.size()) {
            EXPECT_EQ(kept, FRAMES * 2) << change;
        } else {
            EXPECT_GT(kept, FRAMES / 4) << change;
            EXPECT_LT(kept, FRAMES * 2) << change;
        }
    }
}

/// An ID3 tag that holds a picture of `bytes`, put before the file as a tagged MP3 file has it.
std::string Tagged(const std::string& mp3, size_t bytes) {
    const auto bigEndian = [](size_t number, int bitsPerByte) {
        std::string four(4, '\0');
        for (int byte = 0; byte < 4; ++byte) {
            four[byte] = static_cast<char>((number >> (bitsPerByte * (3 - byte))) & ((1U << bitsPerByte) - 1));
        }
        return four;
    };
    const std::string picture = std::string("\0image/png\0\3\0", 13) + std::string(bytes, 'p');
    const std::string frame = "APIC" + bigEndian(picture.size(), 8) + std::string(2, '\0') + picture;
    return std::string("ID3\3\0\0", 6) + bigEndian(frame.size(), 7) + frame + mp3;
}

/// The MP3 file without its first frame, in which the encoder gives the length. A reader then guesses the length from
/// the size of the file.
std::string Untimed(const std::string& mp3) { return mp3.substr(mp3.find(mp3.substr(0, 4), 4)); }

/// What the header claims, and every sample of the file, as a clip of `seconds` kept whole and as a stream.
struct Decoded {
    sf_count_t claimed = 0;
    std::vector<short> whole;
    std::vector<short> streamed;
};

Decoded DecodeAll(const std::filesystem::path& file, double seconds) {
    Decoded decoded;
    SF_INFO info{};
    SNDFILE* opened = sf_open(file.c_str(), SFM_READ, &info);
    sf_close(opened);
    decoded.claimed = info.frames;
    decoded.whole = SoundFile(NAME, SoundFile::Find(NAME), seconds).ReadRest();
    SoundFile stream(NAME, SoundFile::Find(NAME), seconds);
    for (auto piece = stream.Read(1000, false); !piece.empty(); piece = stream.Read(1000, false)) {
        decoded.streamed.insert(decoded.streamed.end(), piece.begin(), piece.end());
    }
    return decoded;
}

TEST(SoundFile, ATuneIsBoundByTheSamplesDecodedNotByWhatItsHeaderGuesses) {
    const TestEngine game;
    const std::filesystem::path file = game.ResourceFolder() / NAME;
    // The length of an MP3 file without a length in its first frame is guessed from the file's size, and a
    // cover picture in its tag makes the file of two seconds seem to last over five minutes.
    const std::string mp3 = Untimed(Made(game.DataFolder() / "made.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III));
    Files::Write(file, mp3);
    const Decoded plain = DecodeAll(file, SoundFile::LONGEST_SECONDS);
    Files::Write(file, Tagged(mp3, mp3.size() * 200));
    const Decoded tagged = DecodeAll(file, SoundFile::LONGEST_SECONDS);
    ASSERT_GT(tagged.claimed, sf_count_t{SoundFile::LONGEST_SECONDS} * RATE);
    EXPECT_GE(plain.whole.size(), FRAMES * 2);
    EXPECT_EQ(tagged.whole, plain.whole);
    EXPECT_EQ(tagged.streamed, plain.whole);

    // A sound that does last longer is decoded for five minutes, to the sample.
    constexpr int SLOW = 100;
    SF_INFO info{.samplerate = SLOW, .channels = 1, .format = WAV};
    SNDFILE* written = sf_open(file.c_str(), SFM_WRITE, &info);
    const std::vector<short> samples((SoundFile::LONGEST_SECONDS + 1) * SLOW, 1000);
    sf_writef_short(written, samples.data(), std::ssize(samples));
    sf_close(written);
    const Decoded longer = DecodeAll(file, 1e9);
    EXPECT_EQ(longer.claimed, std::ssize(samples));
    EXPECT_EQ(longer.whole.size(), SoundFile::LONGEST_SECONDS * SLOW);
    EXPECT_EQ(longer.streamed.size(), SoundFile::LONGEST_SECONDS * SLOW);
}

TEST(SoundFile, ASoundIsDecodedNoFurtherThanItsLengthOfUseAndLoopsThere) {
    const TestEngine game;
    // Lengths are given to the millisecond, so a sound may run that much longer.
    const std::vector<std::pair<double, sf_count_t>> lengths{{0.5, RATE / 2 + RATE / 1000},
                                                             {0, RATE / 1000},
                                                             {-1, RATE / 1000},
                                                             {NAN, RATE / 1000},
                                                             {3, FRAMES},
                                                             {1e9, FRAMES}};
    for (const int format : {FLAC, OGG, WAV}) {
        Files::Write(game.ResourceFolder() / NAME, Made(game.DataFolder() / "made", format));
        for (const auto& [seconds, frames] : lengths) {
            const std::string change = fmt::format("{:x} for {} s", format, seconds);
            EXPECT_EQ(SoundFile(NAME, SoundFile::Find(NAME), seconds).ReadRest().size(), frames * 2) << change;
            SoundFile loop(NAME, SoundFile::Find(NAME), seconds);
            const auto first = loop.Read(1, true);
            const std::vector<short> start(first.begin(), first.end());
            for (sf_count_t read = 1, more = 1; read < frames && more > 0; read += more) {
                more = std::ssize(loop.Read(frames - read, true)) / 2;
            }
            EXPECT_THAT(loop.Read(1, true), testing::ElementsAreArray(start)) << change;
        }
    }
}

TEST(SoundFile, ALoopingStreamBeginsAgainAtItsEnd) {
    const TestEngine game;
    Files::Write(game.ResourceFolder() / NAME, Made(game.DataFolder() / "made.flac", FLAC));
    SoundFile stream(NAME, SoundFile::Find(NAME));
    size_t samples = 0;
    for (int piece = 0; piece < 100; ++piece) samples += stream.Read(SoundFile::FRAMES_PER_PIECE, true).size();
    EXPECT_EQ(samples, 100 * SoundFile::FRAMES_PER_PIECE * 2);
}

} // namespace
