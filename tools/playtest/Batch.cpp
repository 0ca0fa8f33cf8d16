/*
 * Plays levels with the bot, one child process for each pair of level and seed, and prints one
 * JSON line per play. RunBatch waits for a free place and lets Workers fork a child, which runs
 * PlayOnce and writes its report to a file in a folder shared with the parent. The parent collects
 * ended children and prints their reports in the order in which the plays were started, whatever
 * order they end in.
 */
#include "playtest/Batch.h"

#include "board/engine/GameBoard.h"
#include "foundation/GameSetting.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Prefs.h"
#include "playtest/Bot.h"
#include "playtest/WinWatcher.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>

namespace {

/// A play that takes this long is caught in a loop within one frame.
constexpr unsigned LONGEST_WALL_SECONDS = 900;

void FillPurse(Playthrough& game) {
    game.Set(GameSetting::COIN_PLAYERPREF_KEY, 5000);
    for (const auto booster :
         {BoosterType::Shovel, BoosterType::Bulldozer, BoosterType::ExtraMoves, BoosterType::Blender}) {
        GameSetting::UnLockBooster(booster);
        GameSetting::SetBoosterNumber(booster, 3);
    }
}

/// Keeps the moves that were left before the bonus round spent them.
class MovesWatcher : public Component {
public:
    explicit MovesWatcher(int& movesLeft) : moves(movesLeft) {}

private:
    void OnFrame() override {
        const Ref<GameBoard> board = GameBoard::Instance;
        // Copied in each frame until the bonus round begins, so the last value written is the one
        // from before it.
        if (board && !board->CurrentlyAwarding()) moves = board->currentLimit;
    }

    int& moves;
};

void Play(Playthrough& game, bool chaos, PlayReport& report) {
    game.Start();
    if (chaos) FillPurse(game);
    game.EnterLevel(report.level);
    Object::Create("MovesWatcher")->Add<MovesWatcher>(report.moves);
    WinWatcher wins(game, report.level);
    Bot bot(game, report.seed);
    report.result = (chaos ? bot.PlayChaotically() : bot.PlayLevel()) == Outcome::Won ? "won" : "lost";
    // Throwing here makes PlayOnce replace the "won" or "lost" set above with "error", so a
    // finished play can still count as a failure.
    if (Errors::Count() > 0) throw std::runtime_error("the game reported errors");
    report.winsWithoutPopup = wins.Unshown();
    if (report.winsWithoutPopup > 0) throw std::runtime_error("the level was won without its win popup");
}

/// The plays under way, each in a child process that leaves its report in a file.
class Workers {
public:
    Workers(const PlaythroughOptions& playOptions, bool playChaotically)
        : options(playOptions), chaos(playChaotically) {}

    void Start(int level, int seed) {
        const size_t index = plays.size();
        // Recorded before the fork, so that the child's copy of the list holds its own level and
        // seed.
        plays.push_back({.level = level, .seed = seed});
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("cannot start another process");
        // The child must not come back from this call, or it would go on with the parent's loop
        // and start plays itself.
        if (child == 0) PlayAndExit(index);
        running[child] = index;
    }

    void WaitUntilFewerThan(size_t count) {
        while (running.size() >= count) {
            int status = 0;
            const auto ended = running.find(wait(&status));
            // wait can return a process that is not in the map, or -1; neither frees a place, so
            // the loop waits again.
            if (ended == running.end()) continue;
            Collect(ended->second, status);
            running.erase(ended);
        }
    }

    bool allSound = true;

private:
    std::filesystem::path ReportFile(size_t index) const { return folder.Path() / std::to_string(index); }

    [[noreturn]] void PlayAndExit(size_t index) const {
        // The bot's own limits count game time and steps, which stand still within one frame. By
        // default the alarm signal ends the process, which then leaves no report.
        alarm(LONGEST_WALL_SECONDS);
        const PlayReport report = PlayOnce(options, plays[index].level, plays[index].seed, chaos);
        Files::Write(ReportFile(index), report.ToJson());
        // std::exit does not unwind the stack, so the child's copy of the shared folder object is
        // not destroyed and the report stays for the parent to read.
        std::exit(report.IsFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }

    void Collect(size_t index, int status) {
        // Zero means a normal exit with success. A failed play and a child ended by a signal both
        // give something else, and one of them is enough to fail the batch.
        allSound &= status == 0;
        // Printed only when the child left no report, as a written one is taken as it stands. The
        // result is then still the initial "error".
        plays[index].error = fmt::format("the process ended with status {}", status);
        lines[index] = Files::Read(ReportFile(index)).value_or(plays[index].ToJson());
        // If play 2 ends first, its line is kept. When 0 ends, 0 is printed and the loop stops at
        // the missing 1; when 1 ends, 1 and 2 follow.
        for (; lines.contains(printed); ++printed) fmt::print("{}\n", lines.extract(printed).mapped());
        // A child would inherit what is still buffered and print it again.
        std::fflush(stdout);
    }

    const PlaythroughOptions& options;
    bool chaos;
    TemporaryFolder folder;
    std::vector<PlayReport> plays;
    std::map<pid_t, size_t> running;
    std::map<size_t, std::string> lines;
    size_t printed = 0;
};

} // namespace

std::string PlayReport::ToJson() const {
    const auto rounded = [](double seconds) { return std::round(seconds * 1000) / 1000; };
    nlohmann::ordered_json json{{"level", level},
                                {"seed", seed},
                                {"result", result},
                                {"moves", moves},
                                {"score", score},
                                {"stars", stars},
                                {"game_seconds", rounded(gameSeconds)},
                                {"wall_seconds", rounded(wallSeconds)}};
    if (!error.empty()) json["error"] = error;
    if (winsWithoutPopup > 0) json["wins_without_popup"] = winsWithoutPopup;
    // An error text may hold bytes that are not valid UTF-8. They are replaced, where the default
    // would throw, and the indent of -1 keeps the report on one line.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

PlayReport PlayOnce(PlaythroughOptions options, int level, int seed, bool chaos) {
    const auto began = std::chrono::steady_clock::now();
    // Locals go in reverse order: first the game, then the report that MovesWatcher writes into,
    // then this folder with the game's data. Keep the three declarations in this order.
    const TemporaryFolder profile;
    options.launch.dataFolder = profile.Path();
    options.launch.seed = seed;
    PlayReport report{.level = level, .seed = seed};
    Playthrough game(std::move(options));
    try {
        Play(game, chaos, report);
    } catch (const Stuck&) {
        report.result = "stuck";
    } catch (const std::exception& error) {
        report.result = "error";
        report.error = error.what();
    }
    // The bot may have left the level, and then there is no board and the score stays 0.
    if (const Ref<GameBoard> board = game.Board()) report.score = board->gameState.score;
    report.stars = Prefs::GetInt(fmt::format("level_stars_{}", level));
    report.gameSeconds = Time::Now();
    report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return report;
}

bool RunBatch(const PlaythroughOptions& options, const Batch& batch) {
    Workers workers(options, batch.chaos);
    for (const int level : batch.levels) {
        for (const int seed : batch.seeds) {
            workers.WaitUntilFewerThan(batch.jobs);
            workers.Start(level, seed);
        }
    }
    workers.WaitUntilFewerThan(1);
    return workers.allSound;
}
