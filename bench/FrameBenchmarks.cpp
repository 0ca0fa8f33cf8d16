// What single frames of the real game cost. Each benchmark plays once and reports through its counters, in
// milliseconds unless they are counts; docs/performance.md has the goals.

#include "MeasuredGame.h"
#include "board/engine/GameBoard.h"
#include "foundation/FileUtils.h"
#include "platform/core/Screen.h"
#include "platform/desktop/Pictures.h"
#include "platform/storage/Files.h"
#include "playtest/Bot.h"
#include "support/LoopbackServer.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>

namespace {

using Frames = std::vector<FrameCost>;
using Drawing = MeasuredGame::Drawing;

constexpr int LEVEL_COUNT = 200;
constexpr int FULL_SIDE = 9;
constexpr double MEDIAN = 0.5, P99 = 0.99, MOST = 1;

// Sorts its own copy of the frames by the measure and takes the one at the rounded rank, without
// blending neighbours. Of 101 frames P99 takes index 99, the second largest; of 10 frames it takes
// lround(0.99 * 9) = 9, the largest. A measure may be a function or a pointer to a field, since
// std::invoke accepts both.
template <class Measure> double Percentile(Frames frames, double share, Measure measure) {
    // Without frames, size() - 1 would wrap round to a huge unsigned number and the index would
    // lie outside the list.
    if (frames.empty()) throw std::runtime_error("no frame was measured");
    std::ranges::sort(frames, {}, measure);
    return std::invoke(measure, frames[std::lround(share * static_cast<double>(frames.size() - 1))]);
}

double DrawingTime(const FrameCost& cost) { return cost.building + cost.submitting; }
// Leaves out the presenting of the picture, which EndFrame does after its last lap and counts only
// in elapsed.
double WholeTime(const FrameCost& cost) { return cost.logic + DrawingTime(cost); }

// Linux gives ru_maxrss in kilobytes. It is the highest the process has reached and never falls,
// so it includes whatever ran earlier in the same process.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void ReportDrawing(benchmark::State& state, const Frames& frames) {
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["build_median"] = Percentile(frames, MEDIAN, &FrameCost::building);
    state.counters["draw_median"] = Percentile(frames, MEDIAN, DrawingTime);
    state.counters["draw_p99"] = Percentile(frames, P99, DrawingTime);
    state.counters["calls_median"] = Percentile(frames, MEDIAN, &FrameCost::drawCalls);
    state.counters["calls_most"] = Percentile(frames, MOST, &FrameCost::drawCalls);
}

bool HasFullBoard(int number) {
    const auto level = FileUtils::LoadLevelFile(number);
    return level->width == FULL_SIDE && level->height == FULL_SIDE;
}

void OpenMap(MeasuredGame& game) {
    game.Settle();
    game.Tap("Play");
    game.Settle();
}

/// From the first level up to the last.
void ScrollMap(MeasuredGame& game) {
    constexpr int FRAMES = 900;
    constexpr float NOTCHES_A_FRAME = 0.5f;
    for (int frame = 0; frame < FRAMES; ++frame) {
        // Half a notch in each of 900 frames turns the wheel by 450 notches in all.
        Input::Feed({Input::Report::Kind::Wheel, Screen::WorldToWindow(Vec2(0)), NOTCHES_A_FRAME});
        game.RunFrame();
    }
    // Throws if the first level is still among the controls, so that the cost of a map standing
    // still is not reported as that of scrolling.
    if (std::ranges::count(game.Controls(), "Level1") > 0) throw std::runtime_error("the map did not scroll");
}

void BonusRoundLogic(benchmark::State& state) {
    Frames bonusFrames;
    for ([[maybe_unused]] const auto once : state) {
        for (int level = 1; level <= LEVEL_COUNT; ++level) {
            // The level's number is also the game's seed, so a level starts from the same seed in
            // every run.
            MeasuredGame game(Drawing::Off, level);
            game.Start();
            if (!HasFullBoard(level)) continue;
            game.EnterLevel(level);
            Bot(game, level).PlayLevel();
            std::ranges::copy_if(game.TakeFrames(), std::back_inserter(bonusFrames), &FrameCost::inBonusRound);
        }
    }
    state.counters["frames"] = static_cast<double>(bonusFrames.size());
    // Throws through Percentile when no level came to a bonus round.
    state.counters["logic_median"] = Percentile(bonusFrames, MEDIAN, &FrameCost::logic);
    state.counters["logic_p99"] = Percentile(bonusFrames, P99, &FrameCost::logic);
}

void DrawLevel(benchmark::State& state) {
    MeasuredGame game(Drawing::InWindow);
    game.EnterLevel(static_cast<int>(state.range()));
    // Drops the frames spent on starting and entering the level, so the report covers the play
    // alone.
    game.TakeFrames();
    for ([[maybe_unused]] const auto once : state) Bot(game, 1).PlayLevel();
    ReportDrawing(state, game.TakeFrames());
}

void DrawScrollingMap(benchmark::State& state) {
    MeasuredGame game(Drawing::InWindow);
    OpenMap(game);
    game.TakeFrames();
    for ([[maybe_unused]] const auto once : state) ScrollMap(game);
    ReportDrawing(state, game.TakeFrames());
}

/// The longest frame of each step of a tour through the scenes and their popups, and the memory that the tour takes.
void LongestFrames(benchmark::State& state) {
    MeasuredGame game(Drawing::InWindow);
    const auto note = [&](const std::string& step) {
        // Settling first books the frames that follow a tap or a change of scene under this step,
        // and taking them leaves an empty list for the next.
        game.Settle();
        const Frames frames = game.TakeFrames();
        // A counter that does not exist yet starts at 0, and steps of the same name share one: the
        // nine taps under popups report the longest frame among them all.
        state.counters[step] = std::max<double>(state.counters[step], Percentile(frames, MOST, WholeTime));
        state.counters["by_clock"] =
            std::max<double>(state.counters["by_clock"], Percentile(frames, MOST, &FrameCost::elapsed));
    };
    const auto tap = [&](const std::string& step, std::initializer_list<const char*> controls) {
        for (const char* control : controls) {
            game.Tap(control);
            note(step);
        }
    };
    for ([[maybe_unused]] const auto once : state) {
        // The driver compiles its shaders in the first frame, which counts towards the start of the process.
        game.RunFrame();
        game.TakeFrames();
        note("home");
        tap("popups", {"Settings", "Resume"});
        tap("map", {"Play"});
        tap("popups", {"Shop", "Close", "Stars", "Close", "Level1", "Close", "QuestTab"});
        for (const int level : {30, 75, 150, LEVEL_COUNT, 1}) {
            game.EnterLevel(level);
            note("level");
        }
        Bot(game, 1).PlayLevel();
        note("play");
    }
    state.counters["peak_MB"] = PeakMegabytes();
}

/// Home with another game on offer, whose icon is 4096 pixels square and whose name is 20,000 letters long: the longest
/// frame of each return to Home from the map, the icon's downloads, and what the frames on Home cost.
void HomeWithOtherGame(benchmark::State& state) {
    constexpr int SIDE = 4096, NAME_LETTERS = 20'000, RETURNS = 3, FRAMES_ON_HOME = 120;
    // Made before the game, so it is destroyed after it and can answer as long as the game lives.
    const LoopbackServer server(LoopbackServer::Answering(Pictures::EncodePng(Bitmap(Vec2i(SIDE))), 200));
    MeasuredGame game(Drawing::InWindow);
    Files::Write(game.DataFolder() / "services/remote_settings.json",
                 fmt::format(R"({{"MoreGame": {{"items": [{{"gameName": "{}", "gameUrl": "https://example.org",
                             "iconGameUrl": "{}/icon.png"}}]}}}})",
                             std::string(NAME_LETTERS, 'n'), server.Address()));
    for ([[maybe_unused]] const auto once : state) {
        game.Settle();
        for (int again = 0; again < RETURNS; ++again) {
            game.Tap("Play");
            game.Settle();
            // Drops the way to the map, so that only the return to Home is measured.
            game.TakeFrames();
            game.Tap("Home");
            game.Settle();
            state.counters["return_most"] =
                std::max<double>(state.counters["return_most"], Percentile(game.TakeFrames(), MOST, WholeTime));
        }
        // The list is empty after the last return, so the medians below see these 120 frames
        // alone.
        for (int frame = 0; frame < FRAMES_ON_HOME; ++frame) game.RunFrame();
        const Frames frames = game.TakeFrames();
        state.counters["home_median"] = Percentile(frames, MEDIAN, WholeTime);
        // Milliseconds a frame turned into frames a second: a median of 12.5 gives 80.
        state.counters["home_fps_by_clock"] = 1000 / Percentile(frames, MEDIAN, &FrameCost::elapsed);
    }
    state.counters["downloads"] = server.Requests();
}

// The tour is first, so that its peak of memory is its own.
BENCHMARK(LongestFrames)->Iterations(1)->Unit(benchmark::kSecond);
// A second iteration would begin with the game as the first left it, since the game is made
// outside the loop.
BENCHMARK(DrawLevel)->Arg(20)->Arg(150)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(DrawScrollingMap)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(HomeWithOtherGame)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BonusRoundLogic)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
