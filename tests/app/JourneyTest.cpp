// The game as a whole. Both tests are kept short for everyday runs; the environment lengthens them:
//
//     JOURNEY_LEVELS=200 KILLS=200 build/game_tests --gtest_filter='Journey.*'

#include "board/model/manager/CoinsSystem.h"
#include "foundation/GameSetting.h"
#include "scenes/map/StarSystem.h"
#include "support/TestGame.h"
#include "support/Traveller.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <deque>
#include <fstream>

namespace {

// The fallback serves only a variable that is not set. One that is set to something other than a
// number makes `std::stoi` throw, which fails the test.
int FromEnvironment(const char* variable, int fallback) {
    const char* value = std::getenv(variable);
    return value ? std::stoi(value) : fallback;
}

// The first two numbers in `statm` are the total and the resident size, both in pages. With pages
// of 4096 bytes, 25000 resident pages give 102.4.
double ResidentMegabytes() {
    double allPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

TEST(Journey, ANewPlayerTravelsTheCampaignByPointerAlone) {
    constexpr int STAGE = 20;
    const int lastLevel = FromEnvironment("JOURNEY_LEVELS", STAGE);
    TestGame game;
    Traveller traveller(game, 1);
    // Plays in whole stages of twenty levels, so a JOURNEY_LEVELS of 50 ends at level 40.
    for (int level = STAGE; level <= lastLevel; level += STAGE) {
        traveller.WinThrough(level);
        game.TakeSounds();
        game.TakeEvents();
        fmt::print("level {}: {} retries, {} quests, {} boxes, {} spins, {} stars, {:.1f} MB\n", level,
                   traveller.retries, traveller.quests, traveller.boxes, traveller.spins, StarSystem::TotalStars(),
                   ResidentMegabytes());
    }
    EXPECT_GT(traveller.quests, 0);
    EXPECT_GT(traveller.spins, 0);
}

/// Progress that only ever grows, as the traveller buys nothing.
std::array<int, 4> Progress() {
    // `Strike` writes these in this order and `ExpectProgressKept` reads them back by position, so
    // the order has to be the same in both processes.
    return {GameSetting::NextLevel(), StarSystem::TotalStars(), CoinsSystem::Coin(), HighScoreManager::GetScore(1)};
}

/// At its moment it notes the progress, lets the game go on in real time for two seconds, and kills the process.
class Killer : public Component {
public:
    Routine Strike(float moment, std::filesystem::path note) {
        co_await Seconds(moment);
        {
            // The inner block closes the file, and so flushes it, before the kill, which would
            // lose buffered text.
            std::ofstream out(note);
            for (const int value : Progress()) out << value << ' ';
        }
        // Frames may run faster than the clock. Sleeping for the length of each one gives threads
        // that write files the two seconds in real time too.
        for (const double end = Time::Now() + 2; Time::Now() < end;) {
            usleep(static_cast<useconds_t>(Time::Delta() * 1e6));
            co_await NextFrame();
        }
        raise(SIGKILL);
    }
};

[[noreturn]] void TravelUntilKilled(TestGame& game, int seed) {
    constexpr float LATEST_MOMENT = 400;
    game.Start();
    const auto killer = Object::Create("Killer")->Add<Killer>();
    killer->object->KeepAcrossScenes();
    killer->Start(killer->Strike(RandomSource(seed).Range(0.f, LATEST_MOMENT), game.root.Path() / "progress"));
    Errors::Contain([&] { Traveller(game, seed).WinThrough(200); });
    // Reached only if the journey ends before the kill. The parent then sees an ordinary exit
    // instead of SIGKILL and fails the test. `_exit` skips the exit handlers copied from the
    // parent.
    _exit(1);
}

void ExpectProgressKept(TestGame& game) {
    game.Settle();
    EXPECT_FALSE(std::filesystem::exists(game.DataFolder() / "prefs.json.unreadable"));
    std::ifstream note(game.root.Path() / "progress");
    for (const int now : Progress()) {
        int before = 0;
        ASSERT_TRUE(note >> before);
        EXPECT_GE(now, before);
    }
    game.Choose("Play");
    EXPECT_EQ(Errors::Count(), 0);
    game.Quit();
}

TEST(Journey, AKilledGameStartsAgainWithAllProgressOlderThanTwoSeconds) {
    constexpr int AT_ONCE = 10;
    for (int first = 0; first < FromEnvironment("KILLS", AT_ONCE); first += AT_ONCE) {
        // A deque never moves its elements when it grows at the end, so references to earlier
        // games stay valid.
        std::deque<TestGame> games;
        for (int seed = first; seed < first + AT_ONCE; ++seed) {
            TestGame& game = games.emplace_back(seed);
            // The child never returns from this call, so only the parent goes on with the loop.
            if (fork() == 0) TravelUntilKilled(game, seed);
        }
        // `wait` gives -1 once no child is left, so all of them are dead before their folders are
        // opened again.
        for (int status = 0; wait(&status) > 0;) EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        for (TestGame& game : games) ExpectProgressKept(game);
    }
}

} // namespace
