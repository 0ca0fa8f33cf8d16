#include "platform/core/Random.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Resources.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

using testing::HasSubstr;

namespace {

/// Gives the writing thread ample time.
bool ReachesDisk(const TestEngine& game, const std::string& key) {
    for (int look = 0; look < 4000; ++look) {
        if (Files::Read(game.DataFolder() / "prefs.json").value_or("").find(key) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

TEST(Prefs, KeepTheirValuesAndKindsAcrossGames) {
    TestEngine game;
    Prefs::SetInt("int", -7);
    Prefs::SetFloat("float", 2.5f);
    Prefs::SetString("text", "ä \"q\"\n");
    game.Restart();
    EXPECT_EQ(Prefs::GetInt("int"), -7);
    EXPECT_EQ(Prefs::GetFloat("float"), 2.5f);
    EXPECT_EQ(Prefs::GetString("text"), "ä \"q\"\n");
    EXPECT_EQ(Prefs::GetInt("float", 9), 9);
    EXPECT_EQ(Prefs::GetInt("text", 9), 9);
    EXPECT_FALSE(Prefs::HasKey("absent"));
}

TEST(Prefs, ReachTheDiskOnTime) {
    TestEngine game;
    Prefs::SetFloat("lazy", 1.5f);
    game.Wait(29);
    EXPECT_FALSE(std::filesystem::exists(game.DataFolder() / "prefs.json"));
    game.Wait(1.1f);
    EXPECT_TRUE(ReachesDisk(game, "lazy"));

    Prefs::SetInt("prompt", 1);
    game.Wait(1);
    EXPECT_TRUE(ReachesDisk(game, "prompt"));

    Prefs::SetFloat("asked", 1);
    Prefs::Save();
    game.Frames();
    EXPECT_TRUE(ReachesDisk(game, "asked"));

    Prefs::SetFloat("paused", 1);
    game->SetPaused(true);
    EXPECT_THAT(Files::Read(game.DataFolder() / "prefs.json").value_or(""), HasSubstr("paused"));
}

TEST(Prefs, AnUnreadableFileIsMovedAsideAndReported) {
    for (const char* text : {"", "{\"a\": 1", "[1]", "{\"a\": 99999999999}"}) {
        TestEngine game;
        testing::internal::CaptureStderr();
        game.Restart([&] { Files::Write(game.DataFolder() / "prefs.json", text); });
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("prefs.json"));
        EXPECT_EQ(Files::Read(game.DataFolder() / "prefs.json.unreadable"), text);
        EXPECT_FALSE(Prefs::HasKey("a"));
    }
}

TEST(Prefs, AnUnwritableFolderIsMentionedOnceAndPlayGoesOn) {
    TestEngine game([](EngineSetup& setup) { setup.dataFolder = "/dev/null/data"; });
    testing::internal::CaptureStderr();
    for (int coins = 1; coins <= 3; ++coins) {
        Prefs::SetInt("coins", coins);
        Prefs::Flush();
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said, testing::StartsWith("Cannot save"));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1);
    EXPECT_EQ(Prefs::GetInt("coins"), 3);
}

constexpr int KEY_COUNT = 500;

[[noreturn]] void SaveForever(const EngineSetup& setup, int savedOnce) {
    const Engine engine(setup);
    for (int round = 1;; ++round) {
        for (int key = 0; key < KEY_COUNT; ++key) Prefs::SetInt(std::to_string(key), round);
        Prefs::Flush();
        if (round == 1) close(savedOnce);
    }
}

TEST(Prefs, AKillWhileSavingLeavesTheOldOrTheNewWhole) {
    const TemporaryFolder folder;
    const EngineSetup setup{.dataFolder = folder.Path()};
    RandomSource moments(1);
    for (int kills = 0; kills < 40; ++kills) {
        std::array<int, 2> savedOnce{};
        ASSERT_EQ(pipe(savedOnce.data()), 0);
        const pid_t saver = fork();
        if (saver == 0) SaveForever(setup, savedOnce[1]);
        close(savedOnce[1]);
        char nothing = 0;
        EXPECT_EQ(read(savedOnce[0], &nothing, 1), 0);
        close(savedOnce[0]);
        usleep(moments.Range(0, 20'000));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        const Engine engine(setup);
        ASSERT_GT(Prefs::GetInt("0"), 0);
        for (int key = 1; key < KEY_COUNT; ++key) ASSERT_EQ(Prefs::GetInt(std::to_string(key)), Prefs::GetInt("0"));
    }
}

TEST(Resources, AreListedInNumberOrderAndNeverFoundOutsideTheirFolders) {
    const TestEngine game;
    for (const char* path : {"Steps/10", "Steps/2", "Steps/1", "../secret"}) game.AddResource(path, "{}");
    EXPECT_THAT(Resources::List("Steps"), testing::ElementsAre("Steps/1", "Steps/2", "Steps/10"));
    EXPECT_FALSE(Resources::Exists("../secret"));
    EXPECT_THROW(Resources::LoadText("Steps/3"), std::runtime_error);
}

} // namespace
