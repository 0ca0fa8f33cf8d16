/*
 * Tests sound at two levels. The first tests check what an AudioSource asks of its output, and how
 * the index of clips is read, without any device. The others open real speakers through OpenAL,
 * whose wave driver records into a file, and measure how much sound arrives. Those run in child
 * processes that report through their exit code, and have to set OpenAL's environment variables
 * before OpenSpeakers is called.
 */
#include "platform/audio/Audio.h"

#include "platform/desktop/Speakers.h"
#include "support/TestEngine.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sndfile.h>

#include <array>
#include <cmath>
#include <ctime>
#include <thread>

namespace {

// An output that makes no sound and writes each call down as a line of text.
class Notebook : public AudioOutput {
public:
    Voice Play(const AudioClip& clip, float volume, float pitch, bool /*loop*/) override {
        lines.push_back(fmt::format("play {} {} {}", clip.name, volume, pitch));
        // The voice is the number of the line that started it, so the first clip played is voice
        // 1.
        return static_cast<Voice>(lines.size());
    }
    void SetVolume(Voice voice, float volume) override { lines.push_back(fmt::format("volume {} {}", voice, volume)); }
    void Stop(Voice voice) override { lines.push_back(fmt::format("stop {}", voice)); }
    void SetPaused(bool /*paused*/) override {}

    std::vector<std::string> lines;
};

// "MusicBox" begins like "Music" on purpose: LoadAll("Music") has to go by the whole folder name
// and find only the tune.
constexpr std::string_view INDEX = R"({"clips": [{"name": "Music/Tune", "file": "Music/Tune.ogg", "length": 2},
                                                 {"name": "MusicBox/Ping", "file": "Ping.ogg", "length": 1}]})";

TEST(Audio, SourceTellsTheOutputOfVolumeMutingAndItsEnd) {
    const auto notebook = std::make_shared<Notebook>();
    const TestEngine game([&](EngineSetup& setup) { setup.audio = notebook; });
    game.AddResource("sounds", INDEX);
    const auto source = Object::Create("Source")->Add<AudioSource>();
    source->clip = AudioClip::Load("Music/Tune");
    source->SetVolume(0.5f);
    source->Play();
    // A one-shot multiplies its own volume by the source's: 0.5 * 0.5 = 0.25.
    source->PlayOneShot(AudioClip::Load("MusicBox/Ping"), 0.5f);
    source->SetMuted(true);
    // Nothing is played while the source is muted, so this leaves no line.
    source->PlayOneShot(source->clip);
    source->object->SetActive(false);
    // Muting and stopping reach only voice 1, the source's own clip, and not the one-shot.
    EXPECT_THAT(notebook->lines, testing::ElementsAre("play Tune 0.5 1", "play Ping 0.25 1", "volume 1 0", "stop 1"));
}

TEST(Audio, SilentGameKnowsItsClipsAndWhenTheyEnd) {
    TestEngine game;
    game.AddResource("sounds", INDEX);
    ASSERT_EQ(AudioClip::LoadAll("Music").size(), 1U);
    const auto source = Object::Create("Source")->Add<AudioSource>();
    source->clip = AudioClip::Load("Music/Tune");
    // Twice the pitch plays the two seconds in one, so the clip still runs at 0.9 and has ended at
    // 1.1.
    source->pitch = 2;
    source->Play();
    game.Wait(0.9f);
    EXPECT_TRUE(source->IsPlaying());
    game.Wait(0.2f);
    EXPECT_FALSE(source->IsPlaying());

    EXPECT_FALSE(AudioClip::Load("Music/Missing"));
    game.expectedErrors = 1;
}

TEST(Audio, AClipOfTheIndexThatDoesNotReadIsLeftOutAloneWithANotice) {
    const std::vector<std::pair<std::string, std::string>> damages{
        {"5", "sounds.json: clips[1]: expected an object; the clip is left out"},
        {R"({"name": "Sounds/Long", "file": "Long.ogg", "length": "long"})",
         "sounds.json: clips[1].length: expected a number; the clip is left out"},
        {R"({"name": ["Sounds/Long"]})", "sounds.json: clips[1].name: expected a text; the clip is left out"},
    };
    for (const auto& [damage, notice] : damages) {
        const TestEngine game;
        // The damaged entry stands between two good ones, which shows that reading goes on after
        // it. Doubled braces are how fmt writes a single one. The last clip has no length and has
        // to load all the same.
        game.AddResource("sounds", fmt::format(R"({{"clips": [{{"name": "Music/Tune", "file": "Tune.ogg", "length": 2}},
                                                           {}, {{"name": "MusicBox/Ping", "file": "Ping.ogg"}}]}})",
                                               damage));
        // Capturing starts before the first Load, which is what reads the index and prints the
        // notice.
        testing::internal::CaptureStderr();
        EXPECT_EQ(AudioClip::Load("Music/Tune").length, 2) << damage;
        EXPECT_TRUE(AudioClip::Load("MusicBox/Ping")) << damage;
        // Asked for twice, the clip left out is silent, told of once and no error.
        EXPECT_FALSE(AudioClip::Load("Sounds/Long")) << damage;
        EXPECT_FALSE(AudioClip::Load("Sounds/Long")) << damage;
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  notice + "\nsounds.json has no sound \"Sounds/Long\"; it may be one of the clips left out, and stays "
                           "silent\n")
            << damage;
    }
}

/// OpenAL reads its settings once in a process, so each of these tests runs in a child.
class SpeakersDeathTest : public testing::Test {
protected:
    // In this style the child starts the test program anew instead of going on from a fork, so it
    // inherits neither threads nor an OpenAL that has already read its settings.
    SpeakersDeathTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(SpeakersDeathTest, NoDeviceMeansSilence) {
    const auto open = [] {
        setenv("ALSOFT_DRIVERS", "none", 1);
        // _Exit leaves without running destructors or the rest of the test program, so the code
        // reaches the parent as it is.
        std::_Exit(OpenSpeakers() ? 1 : 0);
    };
    EXPECT_EXIT(open(), testing::ExitedWithCode(0), "");
}

/// The default device, made to write what it plays into a wave file in real time.
class Recording {
public:
    // Has to be made before OpenSpeakers, which is when the settings are read.
    explicit Recording(const TestEngine& game) : file(game.DataFolder() / "out.wav") {
        const auto settings = game.DataFolder() / "openal.conf";
        // One channel of one byte per sample makes a byte of the file one sample, so bytes divided
        // by the rate are seconds. Dithering would add noise to silence and make it count as
        // sound.
        Files::Write(settings, fmt::format("drivers=wave\nfrequency={}\nchannels=mono\nsample-type=uint8\n"
                                           "dither=false\n[wave]\nfile={}\n",
                                           BYTES_PER_SECOND, file.string()));
        setenv("ALSOFT_CONF", settings.c_str(), 1);
        // This variable would take precedence over the drivers line of the file.
        unsetenv("ALSOFT_DRIVERS");
    }

    /// Silence not counted.
    float SoundingSeconds() const {
        // Unsigned 8-bit samples rest in the middle of their range, at 128. The wave header is
        // counted as sound too, but its few bytes hardly matter.
        constexpr char SILENCE = '\x80';
        // The driver may not have written the file yet, which counts as no sound.
        const std::string bytes = Files::Read(file).value_or("");
        return static_cast<float>(std::ssize(bytes) - std::count(bytes.begin(), bytes.end(), SILENCE)) /
               BYTES_PER_SECOND;
    }

private:
    static constexpr int BYTES_PER_SECOND = 44100;
    std::filesystem::path file;
};

/// Plays a clip until `seconds` of sound have come out.
bool IsHeard(std::string_view folder, bool loop, float seconds) {
    const TestEngine game;
    const Recording recording(game);
    const auto speakers = OpenSpeakers();
    speakers->Play(AudioClip::LoadAll(folder).at(0), 1, 1, loop);
    // Gives up after 300 waits of 0.1 seconds, half a minute. Real time has to pass, because the
    // device plays at its own pace.
    for (int attempt = 0; attempt < 300; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (recording.SoundingSeconds() > seconds) return true;
    }
    return false;
}

TEST_F(SpeakersDeathTest, EffectsSoundAndMusicStreamsPastItsFirstBuffers) {
    // Each call starts a child of its own. An effect need only be heard at all, while the music
    // has to go on for over a second, which takes more than the buffers filled at the start.
    EXPECT_EXIT(std::_Exit(IsHeard("Sounds/Game", false, 0.02f) ? 0 : 1), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(std::_Exit(IsHeard("Music", true, 1.2f) ? 0 : 1), testing::ExitedWithCode(0), "");
}

constexpr std::string_view CLICK = R"({"clips": [{"name": "Sounds/Click", "file": "Click.ogg", "length": 0.05}]})";

// Processor time of the calling thread alone. Decoding on another thread, or a busy machine that
// keeps this one waiting, does not add to it.
std::chrono::nanoseconds ThreadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

/// Nearly five minutes of a tone, a long tune for a file that should hold a click.
void WriteLongTone(const std::filesystem::path& file) {
    constexpr int RATE = 44100;
    // The format comes from here and not from the file's name, so the sound is wave data even
    // under the name Click.ogg.
    SF_INFO info{.samplerate = RATE, .channels = 2, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    std::vector<short> second(2 * RATE);
    for (int frame = 0; frame < RATE; ++frame) {
        // Two channels lie side by side, so a frame fills two neighbouring values. A step of 0.05
        // radians at 44100 frames a second is a tone of about 350 Hz.
        second[2 * frame] = second[2 * frame + 1] = static_cast<short>(8000 * std::sin(0.05 * frame));
    }
    std::filesystem::create_directories(file.parent_path());
    SNDFILE* written = sf_open(file.c_str(), SFM_WRITE, &info);
    // The same second is written 299 times, which keeps memory small for a file of about 53 MB.
    for (int seconds = 0; seconds < 299; ++seconds) sf_writef_short(written, second.data(), RATE);
    sf_close(written);
}

TEST_F(SpeakersDeathTest, ALongFileInPlaceOfAClickStallsNoFrameAndSoundsOnlyAsLongAsTheClick) {
    const auto play = [] {
        const TestEngine game;
        game.AddResource("sounds", CLICK);
        WriteLongTone(game.ResourceFolder() / "Click.ogg");
        const Recording recording(game);
        const auto speakers = OpenSpeakers();
        const auto before = ThreadTime();
        speakers->Play(AudioClip::Load("Sounds/Click"), 1, 1, false);
        // Only the call to Play is measured, since that is what a frame of the game would have to
        // wait for.
        const auto frame = std::chrono::duration<double>(ThreadTime() - before).count();
        // Long enough for over a second of the tone to be recorded if it were not cut at the
        // length that the index gives.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        const float sounded = recording.SoundingSeconds();
        std::fputs(fmt::format("{:.3f} s in the frame, {:.3f} s sounded", frame, sounded).c_str(), stderr);
        // The click lasts 0.05 seconds by the index. The lower limit asks for some sound at all,
        // and the upper one leaves room for whole buffers.
        std::_Exit(frame < 0.01 && sounded > 0.02f && sounded < 0.2f ? 0 : 1);
    };
    EXPECT_EXIT(play(), testing::ExitedWithCode(0), "");
}

/// A sum over each byte of an Ogg page, the field of the sum being zero.
uint32_t OggChecksum(std::string_view page) {
    // Built once, on the first call: what each possible top byte does to the sum over eight
    // shifts.
    static const auto TABLE = [] {
        std::array<uint32_t, 256> table{};
        for (uint32_t byte = 0; byte < 256; ++byte) {
            uint32_t sum = byte << 24;
            for (int bit = 0; bit < 8; ++bit) sum = (sum & 0x80000000U) != 0 ? (sum << 1) ^ 0x04C11DB7U : sum << 1;
            table[byte] = sum;
        }
        return table;
    }();
    uint32_t sum = 0;
    // The byte has to be unsigned, since a negative char would spread its sign over the upper bits
    // and index outside the table.
    for (const unsigned char byte : page) sum = (sum << 8) ^ TABLE[(sum >> 24) ^ byte];
    return sum;
}

/// The headers of an Ogg Vorbis file followed by pages of one-byte packets that hold no sound, which the decoder
/// works through one by one: over 60 MB, the most that a file of the game's own may hold.
std::string EmptyPackets(const std::filesystem::path& made) {
    SF_INFO info{.samplerate = 44100, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    // A tenth of a second of silence. It is encoded only to obtain valid headers and is cut off
    // again below.
    std::vector<short> samples(4410);
    std::filesystem::create_directories(made.parent_path());
    SNDFILE* written = sf_open(made.c_str(), SFM_WRITE, &info);
    sf_writef_short(written, samples.data(), std::ssize(samples));
    sf_close(written);
    std::string file = Files::Read(made).value();
    // The identification page, then the one of comments and setup.
    size_t headers = 0;
    for (int page = 0; page < 2; ++page) {
        // The header of an Ogg page has 27 bytes, the last of which counts the segments. One
        // length byte for each segment follows, and then the contents.
        const size_t lacing = headers + 27;
        const auto segments = static_cast<unsigned char>(file[lacing - 1]);
        // Moves past the length bytes, after which the loop adds each length. At its end `headers`
        // is where the next page begins.
        headers = lacing + segments;
        for (size_t segment = 0; segment < segments; ++segment)
            headers += static_cast<unsigned char>(file[lacing + segment]);
    }
    file.resize(headers);
    // The serial number of the stream, at byte 14 of its first page. Pages with another number
    // would not belong to the same sound.
    const std::string serial = file.substr(14, 4);
    // Numbers 0 and 1 are the header pages, so 114,998 pages follow. Each has 27 + 255 + 255 = 537
    // bytes, which makes nearly 62 MB and over 29 million packets.
    constexpr uint32_t PAGES = 115'000;
    for (uint32_t sequence = 2; sequence < PAGES; ++sequence) {
        // The position in samples at the end of a page. Only the last page has one, which makes
        // the file claim a second of sound.
        const int64_t granule = sequence + 1 == PAGES ? 44100 : 0;
        std::string page = "OggS";
        page += '\0';
        // The flag 4 marks the last page of the stream.
        page += sequence + 1 == PAGES ? '\4' : '\0';
        page.append(reinterpret_cast<const char*>(&granule), 8);
        page += serial;
        // Ogg stores numbers with the lowest byte first, which is how they lie in memory on a
        // little-endian machine.
        page.append(reinterpret_cast<const char*>(&sequence), 4);
        // Room for the checksum, which is computed with these four bytes at zero and then put
        // here, at byte 22.
        page.append(4, '\0');
        // 255 segments, the most that a page can have. A length below 255 ends a packet, so each
        // length of 1 makes a packet of its own.
        page += '\xFF';
        page.append(255, '\1');
        // The lowest bit of a Vorbis audio packet is 0, so a packet of the byte 1 is not audio.
        page.append(255, '\1');
        const uint32_t sum = OggChecksum(page);
        page.replace(22, 4, reinterpret_cast<const char*>(&sum), 4);
        file += page;
    }
    return file;
}

TEST_F(SpeakersDeathTest, QuittingDuringALongDecodeIsPrompt) {
    const auto quit = [] {
        const TestEngine game;
        game.AddResource("sounds", CLICK);
        // Building the file takes a while, so it is done before the clock starts.
        Files::Write(game.ResourceFolder() / "Click.ogg", EmptyPackets(game.DataFolder() / "made.ogg"));
        const Recording recording(game);
        auto speakers = OpenSpeakers();
        const auto before = std::chrono::steady_clock::now();
        speakers->Play(AudioClip::Load("Sounds/Click"), 1, 1, false);
        // Lets the decoder get well into the file, so that the speakers are closed while it is at
        // work.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        speakers.reset();
        // Includes the 0.1 seconds of sleep, which leaves 0.4 for starting the clip and for
        // closing the speakers.
        const auto quitting = std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
        std::fputs(fmt::format("{:.3f} s to quit", quitting).c_str(), stderr);
        std::_Exit(quitting < 0.5 ? 0 : 1);
    };
    EXPECT_EXIT(quit(), testing::ExitedWithCode(0), "");
}

} // namespace
