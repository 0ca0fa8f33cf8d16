/*
 * Reads the command line, then either carries out commands from standard input or, when --levels
 * named any, lets the bot play a batch. AddFlags ties the flags to the options and the batch,
 * which are filled in while ReadCommandLine runs, so the choice between the two can only be made
 * afterwards. The result of the chosen mode becomes the exit code, and an exception is logged and
 * ends in failure.
 */
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/storage/Folders.h"
#include "playtest/Batch.h"
#include "playtest/Protocol.h"

#include <CLI/CLI.hpp>

#include <iomanip>
#include <iostream>
#include <sstream>

namespace {

constexpr int LONGEST_RANGE = 1'000'000;

/// "7", "1-200" or several such with commas between.
std::vector<int> ParseNumbers(const std::string& flag, const std::string& text) {
    std::vector<int> numbers;
    std::istringstream in(text);
    do {
        int first = -1;
        in >> first;
        int last = first;
        // A peek at the end of the text would set the fail bit, so eof is asked first. A single
        // number is a range of one.
        if (!in.eof() && in.peek() == '-') in.ignore() >> last;
        if (in.fail() || first < 0 || last < first || last - first > LONGEST_RANGE) break;
        // Counting offsets keeps a range that ends at the largest int from overflowing.
        for (int offset = 0; offset <= last - first; ++offset) numbers.push_back(first + offset);
        if (in.eof()) return numbers;
    } while (in.get() == ',');
    throw CLI::ValidationError(flag, "expected numbers or ranges, such as 1-20,35");
}

LocalTime ParseTime(const std::string& text) {
    using namespace std::chrono;
    std::tm time{};
    std::istringstream in(text);
    in >> std::get_time(&time, "%Y-%m-%dT%H:%M:%S");
    const year_month_day date = year(time.tm_year + 1900) / (time.tm_mon + 1) / time.tm_mday;
    // The fail bit is read before peek, which can set it at the end of the text. The date check
    // refuses days such as 31 February.
    if (in.fail() || in.peek() != EOF || !date.ok()) {
        throw CLI::ValidationError("--now", "expected a time such as 2030-01-31T12:00:00");
    }
    return local_days(date) + hours(time.tm_hour) + minutes(time.tm_min) + seconds(time.tm_sec);
}

void AddFlags(CLI::App& app, PlaythroughOptions& options, Batch& batch) {
    const auto addNumbers = [&app](const std::string& flag, std::vector<int>& numbers, const std::string& help) {
        // Writes through a reference during parsing, so the batch must still exist then.
        const auto read = [flag, &numbers](const std::string& text) { numbers = ParseNumbers(flag, text); };
        return app.add_option_function<std::string>(flag, read, help)->option_text("A-B");
    };
    const auto setClock = [&options](const std::string& text) { options.now = ParseTime(text); };
    app.add_option("--fps", options.framesPerSecond, "Frames in a game second")->check(CLI::Range(10, 1000));
    app.add_option_function<std::string>("--now", setClock, "The device clock at the start")->option_text("TIME");
    auto* levels = addNumbers("--levels", batch.levels, "Let the bot play these levels instead of reading commands");
    addNumbers("--seeds", batch.seeds, "Each level with these seeds")->needs(levels);
    app.add_option("--jobs", batch.jobs, "Plays side by side")->check(CLI::Range(1, 256))->needs(levels);
    app.add_flag("--chaos", batch.chaos, "The bot also taps, drags and uses boosters at random")->needs(levels);
}

bool RunScript(PlaythroughOptions options) {
    // Declared before the game, so it is destroyed after it.
    const TemporaryFolder profile;
    if (options.launch.dataFolder.empty()) options.launch.dataFolder = profile.Path();
    Playthrough game(options);
    RunCommands(game, options.launch.seed, std::cin, std::cout);
    game.SetPaused(true);
    return Errors::Count() == 0;
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App app("Plays Toffee Trail without a window, by commands on standard input or by its bot.", "playtest");
    PlaythroughOptions options;
    Batch batch;
    AddFlags(app, options, batch);
    if (const auto status = ReadCommandLine(app, options.launch, argc, argv)) return *status;
    const bool sound = batch.levels.empty() ? RunScript(options) : RunBatch(options, batch);
    return sound ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    Log::Notice(std::string("playtest: ") + error.what());
    return EXIT_FAILURE;
}
