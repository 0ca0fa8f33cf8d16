/*
 * Runs the built `playtest` and `toffee-trail` programs through the shell and judges them by exit
 * status, output and errors. `Programs::Run` feeds a script to one program, waits for its end and
 * returns what it wrote, and `Result::With` picks answers from the output, which has one JSON
 * object a line. Runs within a test share a temporary folder, so a later run can find the data an
 * earlier one stored. `RunningCopy` instead keeps a playtest alive on a pipe, so that others meet
 * a data folder in use.
 */
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <thread>

using nlohmann::json;
using testing::Contains;
using testing::HasSubstr;

namespace {

// The five `state` lines give the answers that the first test reads by index: at the start, with
// the level's popup open, in the level, after the bot has played, and after Next. Adding a `state`
// shifts those indexes.
constexpr const char* MAIN_ROAD = R"(
    state
    settle
    tap Play
    settle
    tap Level1
    settle
    state
    tap Play
    settle
    state
    bot
    state
    tap Next
    settle
    state
)";

/// Runs the built programs as a user would, from a folder that is not theirs.
struct Programs : testing::Test {
    struct Result {
        int status = 0;
        std::string output, errors;

        /// The lines that have this member.
        std::vector<json> With(const char* member) const {
            std::vector<json> answers;
            std::istringstream lines(output);
            for (std::string line; std::getline(lines, line);) {
                // A member that is null still counts, as `contains` asks only for the key. The
                // banner test needs this to see that a banner has gone. A line that is not JSON
                // throws and fails the test.
                if (const json answer = json::parse(line); answer.contains(member)) answers.push_back(answer);
            }
            return answers;
        }
    };

    Result Run(const std::string& program, const std::string& flags, std::string_view input = {},
               const std::string& environment = {}) const {
        // Written even when there is no script, so the program meets the end of its input at once
        // instead of waiting on the terminal.
        Files::Write(folder.Path() / "input", input);
        // The display variables are removed so that no window opens on the desktop of whoever runs
        // the tests. `environment` comes after the removals and can therefore set one of them
        // again. Flags go in unquoted, so a value with a space needs its own quotes.
        const int status = std::system(fmt::format("cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER {} "
                                                   "'{}' {} <input >output 2>errors",
                                                   folder.Path().string(), environment,
                                                   (Folders::OfProgram() / program).string(), flags)
                                           .c_str());
        // The next run overwrites both files, so they are read into the result here.
        return {WEXITSTATUS(status), Files::Read(folder.Path() / "output").value(),
                Files::Read(folder.Path() / "errors").value()};
    }

    // A new fixture is made for each test, so no test sees the data of another.
    TemporaryFolder folder;
};

TEST_F(Programs, AScriptWalksTheMainRoadAndItsProgressOutlivesTheProcess) {
    const Result road = Run("playtest", "--data-dir 'my data'", MAIN_ROAD);
    EXPECT_EQ(road.status, 0) << road.errors;
    EXPECT_THAT(road.With("error"), testing::IsEmpty());
    const std::vector<json> states = road.With("scene");
    ASSERT_EQ(states.size(), 5);
    EXPECT_EQ(states[0]["scene"], "LoadingScene");
    EXPECT_THAT(states[1]["popups"], Contains("StartGamePopup"));
    EXPECT_EQ(states[2]["scene"], "GameScene");
    EXPECT_THAT(states[3]["popups"], Contains("WinPopup"));
    EXPECT_THAT(states[3]["events"], Contains("WIN_LEVEL_001"));
    EXPECT_THAT(states[3]["sounds"], Contains("LevelComplete"));
    EXPECT_EQ(states[4]["scene"], "LevelScene");

    // A second process on the same data folder, so these values can come only from what the first
    // one stored. Winning level 1 makes level 2 the next, and a key that was never stored answers
    // null.
    const auto stored =
        Run("playtest", "--data-dir 'my data'", "get next_level\nget level_score_1\nget none").With("value");
    ASSERT_EQ(stored.size(), 3);
    EXPECT_EQ(stored[0]["value"], 2);
    EXPECT_EQ(stored[1]["value"], states[3]["score"]);
    EXPECT_TRUE(stored[2]["value"].is_null());
}

TEST_F(Programs, OneSeedGivesOneGameDrawnOrNot) {
    const auto states = [this](int seed, const char* between) {
        const std::string script = fmt::format("level 8\n{0}\nstate\nwait 9\n{0}\nbot\nstate", between);
        return Run("playtest", fmt::format("--seed {}", seed), script).With("scene");
    };
    const auto undrawn = states(7, "");
    EXPECT_EQ(undrawn.size(), 2);
    // Taking a picture at both places must not use up any random numbers or otherwise alter play,
    // so the two runs have to agree in every member of both states.
    EXPECT_EQ(undrawn, states(7, "shot picture.png"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "picture.png"));
    // Shows that the seed has an effect; without this, a game that ignored it would pass the
    // checks above.
    EXPECT_NE(undrawn, states(8, ""));
}

TEST_F(Programs, AWrongCommandOrLevelIsAnsweredAndPlayGoesOn) {
    Files::Write(folder.Path() / "mine/Levels/3.json", R"({"width": "wide"})");
    const Result result =
        Run("playtest", "--resources mine", "dance\nwait\nwait -1\nswap 0 0 1 0\ntap Nothing\nbot\nlevel 3\nlevel 1");
    // All eight commands are answered, and seven of them with an error. Only the final `level 1`
    // succeeds, so the last error belongs to `level 3`, whose file has a word for its width.
    EXPECT_EQ(result.With("ok").size(), 8);
    ASSERT_EQ(result.With("error").size(), 7);
    EXPECT_THAT(result.With("error").back()["error"].get<std::string>(), HasSubstr("Levels/3.json: width"));
    EXPECT_THAT(result.errors, HasSubstr("Levels/3.json: width"));
    // The same broken level 3 lies in the range asked for here, and now it decides the exit
    // status.
    EXPECT_EQ(Run("playtest", "--resources mine --levels 2-3").status, 1);
}

TEST_F(Programs, AWrongFlagOrNoDisplayGetsOneLine) {
    // Status 2 stands for flags that are refused. The last case has a valid flag and gets 1,
    // because `Run` has taken the display away and the game cannot start.
    const std::vector<std::tuple<const char*, const char*, int>> cases{{"playtest", "--bogus", 2},
                                                                       {"playtest", "--levels 5-1", 2},
                                                                       {"playtest", "--now 2030-02-30T00:00:00", 2},
                                                                       {"toffee-trail", "--size 540", 2},
                                                                       {"toffee-trail", "--seed -1", 2},
                                                                       {"toffee-trail", "--scene Nowhere", 2},
                                                                       {"toffee-trail", "--data-dir ''", 2},
                                                                       {"playtest", "--data-dir ''", 2},
                                                                       {"toffee-trail", "--data-dir d", 1}};
    for (const auto& [program, flags, status] : cases) {
        const Result result = Run(program, flags);
        EXPECT_EQ(result.status, status) << flags;
        EXPECT_EQ(std::ranges::count(result.errors, '\n'), 1) << result.errors;
    }
}

/// A playtest that has started its game on the folder "data", and reads on until it is ended.
class RunningCopy {
public:
    // The program's input is the pipe from `popen`, so it stays alive, waiting for more, for as
    // long as `input` is open.
    explicit RunningCopy(const std::filesystem::path& folder)
        : started(folder / "first-output"),
          input(popen(fmt::format("cd '{}' && '{}' --data-dir data >first-output 2>first-errors", folder.string(),
                                  (Folders::OfProgram() / "playtest").string())
                          .c_str(),
                      "w")) {
        Tell("state");
        // Its game holds the folder once it has answered.
        for (int look = 0; look < 6000 && Files::Read(started).value_or("").empty(); ++look) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    // Two owners of one pipe would both close it.
    RunningCopy(const RunningCopy&) = delete;
    RunningCopy& operator=(const RunningCopy&) = delete;
    ~RunningCopy() { End(); }

    void Tell(const std::string& line) const {
        std::fputs((line + "\n").c_str(), input);
        // Without the flush the line could stay in this process's buffer and the copy would not
        // see it.
        std::fflush(input);
    }
    // Closing the pipe ends the copy's input, and `pclose` waits for it to exit. The exchange
    // leaves null behind, so the destructor does nothing after an explicit call, and a second call
    // gives -1.
    int End() { return input ? WEXITSTATUS(pclose(std::exchange(input, nullptr))) : -1; }

private:
    std::filesystem::path started;
    FILE* input;
};

TEST_F(Programs, ASecondCopyOnTheSameDataFolderEndsAtOnceAndNamesTheFolder) {
    RunningCopy first(folder.Path());
    const std::string inUse = "another copy is already running on the data folder " + (folder.Path() / "data").string();
    // The offscreen driver lets the game do without a display. A missing one also ends with status
    // 1 and would hide the reason tested here.
    const Result game = Run("toffee-trail", "--data-dir data", {}, "SDL_VIDEODRIVER=offscreen");
    EXPECT_EQ(game.status, 1);
    EXPECT_THAT(game.errors, HasSubstr("toffee-trail: " + inUse + "\n"));
    const Result playtest = Run("playtest", "--data-dir data", "state\nlevel 1\nstate\n");
    EXPECT_EQ(playtest.status, 1);
    EXPECT_THAT(playtest.errors, HasSubstr("playtest: " + inUse + "\n"));
    // Three commands were sent, but the failed start is the one error reported.
    ASSERT_EQ(playtest.With("error").size(), 1) << "nothing is tried after the start has failed";
    EXPECT_EQ(playtest.With("error")[0]["error"], inUse);

    first.Tell("state");
    // The copy must have exited before the next run, which needs the folder to itself.
    EXPECT_EQ(first.End(), 0);
    EXPECT_EQ(Run("playtest", "--data-dir data", "state\n").status, 0) << "the folder is free again";
}

TEST_F(Programs, AFolderThatCannotBeWrittenIsNoSecondCopyAndTheBannerSaysWhy) {
    Files::Write(folder.Path() / "not a folder", "");
    // The pause waits for the writing thread, which is not held to game time.
    const Result result =
        Run("playtest", "--data-dir 'not a folder'", "settle\npause\nresume\nwait 0.1\nstate\nwait 8\nstate\n");
    EXPECT_EQ(result.status, 0) << result.errors;
    // Both states are found although the second has a null banner.
    const std::vector<json> states = result.With("banner");
    ASSERT_EQ(states.size(), 2);
    EXPECT_EQ(states[0]["scene"], "HomeScene");
    EXPECT_THAT(states[0]["banner"].get<std::string>(),
                testing::StartsWith("Progress cannot be saved. Something else"));
    EXPECT_THAT(states[0]["banner"].get<std::string>(), HasSubstr("not a folder."));
    // By now the eight seconds of game time are over, and the banner has left by itself.
    EXPECT_TRUE(states[1]["banner"].is_null());
}

} // namespace
