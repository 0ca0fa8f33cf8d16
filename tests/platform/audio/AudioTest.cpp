#include "platform/audio/Audio.h"

#include "platform/desktop/Speakers.h"
#include "support/TestEngine.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <thread>

namespace {

class Notebook : public AudioOutput {
public:
    Voice Play(const AudioClip& clip, float volume, float pitch, bool /*loop*/) override {
        lines.push_back(fmt::format("play {} {} {}", clip.name, volume, pitch));
        return static_cast<Voice>(lines.size());
    }
    void SetVolume(Voice voice, float volume) override { lines.push_back(fmt::format("volume {} {}", voice, volume)); }
    void Stop(Voice voice) override { lines.push_back(fmt::format("stop {}", voice)); }
    void SetPaused(bool /*paused*/) override {}

    std::vector<std::string> lines;
};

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
    source->PlayOneShot(AudioClip::Load("MusicBox/Ping"), 0.5f);
    source->SetMuted(true);
    source->PlayOneShot(source->clip);
    source->object->SetActive(false);
    EXPECT_THAT(notebook->lines, testing::ElementsAre("play Tune 0.5 1", "play Ping 0.25 1", "volume 1 0", "stop 1"));
}

TEST(Audio, SilentGameKnowsItsClipsAndWhenTheyEnd) {
    TestEngine game;
    game.AddResource("sounds", INDEX);
    ASSERT_EQ(AudioClip::LoadAll("Music").size(), 1U);
    const auto source = Object::Create("Source")->Add<AudioSource>();
    source->clip = AudioClip::Load("Music/Tune");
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
        game.AddResource("sounds", fmt::format(R"({{"clips": [{{"name": "Music/Tune", "file": "Tune.ogg", "length": 2}},
                                                           {}, {{"name": "MusicBox/Ping", "file": "Ping.ogg"}}]}})",
                                               damage));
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
    SpeakersDeathTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(SpeakersDeathTest, NoDeviceMeansSilence) {
    const auto open = [] {
        setenv("ALSOFT_DRIVERS", "none", 1);
        std::_Exit(OpenSpeakers() ? 1 : 0);
    };
    EXPECT_EXIT(open(), testing::ExitedWithCode(0), "");
}

/// Plays a clip into a wave file until `seconds` of sound, silence not counted, have come out.
bool IsHeard(std::string_view folder, bool loop, float seconds) {
    constexpr int BYTES_PER_SECOND = 44100;
    constexpr char SILENCE = '\x80';
    const TestEngine game;
    const auto settings = game.DataFolder() / "openal.conf";
    const auto recording = game.DataFolder() / "out.wav";
    Files::Write(settings, fmt::format("drivers=wave\nfrequency=44100\nchannels=mono\nsample-type=uint8\ndither=false\n"
                                       "[wave]\nfile={}\n",
                                       recording.string()));
    setenv("ALSOFT_CONF", settings.c_str(), 1);
    unsetenv("ALSOFT_DRIVERS");

    const auto speakers = OpenSpeakers();
    speakers->Play(AudioClip::LoadAll(folder).at(0), 1, 1, loop);
    for (int attempt = 0; attempt < 300; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const std::string bytes = Files::Read(recording).value_or("");
        const auto sounding = std::ssize(bytes) - std::count(bytes.begin(), bytes.end(), SILENCE);
        if (static_cast<float>(sounding) > seconds * BYTES_PER_SECOND) return true;
    }
    return false;
}

TEST_F(SpeakersDeathTest, EffectsSoundAndMusicStreamsPastItsFirstBuffers) {
    EXPECT_EXIT(std::_Exit(IsHeard("Sounds/Game", false, 0.02f) ? 0 : 1), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(std::_Exit(IsHeard("Music", true, 1.2f) ? 0 : 1), testing::ExitedWithCode(0), "");
}

} // namespace
