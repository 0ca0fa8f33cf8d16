/*
 * Turns the command line into LaunchOptions, or into an exit status when the program should end.
 * ReadCommandLine adds the flags and lets CLI11 parse them. The parsers of size and seed run
 * during that parse, so what they throw ends in the same catch as CLI11's own errors.
 */
#include "app/Launch.h"

#include "platform/core/Log.h"
#include "platform/objects/SceneLoader.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace {

constexpr int WRONG_FLAG_STATUS = 2;
constexpr int SMALLEST_SIDE = 100;
constexpr int LARGEST_SIDE = 8192;

/// The whole text as a number, or none.
template <class Number> std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, failure] = std::from_chars(text.begin(), text.end(), number);
    // from_chars stops at the first character that does not fit, so 12a parses as 12 but leaves
    // end before the text's end and gives none.
    return failure == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

Vec2i ParseSize(std::string_view text) {
    // 540x960 splits at index 3. Without an x the cut falls at the end, so the height is an empty
    // text.
    const size_t cross = std::min(text.find('x'), text.size());
    const Vec2i size(ParseNumber<int>(text.substr(0, cross)).value_or(0),
                     ParseNumber<int>(text.substr(std::min(cross + 1, text.size()))).value_or(0));
    // Parts that are missing or no number have become 0, which the clamp raises to 100, so this
    // one comparison refuses them along with sizes out of range.
    if (size != glm::clamp(size, SMALLEST_SIDE, LARGEST_SIDE)) {
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from 100 to 8192, such as 540x960");
    }
    return size;
}

uint64_t ParseSeed(std::string_view text) {
    const auto seed = ParseNumber<uint64_t>(text);
    if (!seed) throw CLI::ValidationError("--seed", "expected a whole number that is not negative");
    return *seed;
}

void AddFlags(CLI::App& app, LaunchOptions& options) {
    app.add_option("--data-dir", options.dataFolder, "Where progress is kept")
        ->option_text("DIR")
        ->check([](const std::string& folder) { return folder.empty() ? "expected the name of a folder" : ""; });
    app.add_option("--resources", options.extraResources, "Searched before the shipped resources")
        ->option_text("DIR")
        ->check(CLI::ExistingDirectory);
    app.add_option_function<std::string>(
           "--seed", [&](const std::string& text) { options.seed = ParseSeed(text); }, "Seed of the random source")
        ->option_text("N");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.windowSize = ParseSize(text); }, "Size of the window")
        ->option_text("WxH");
    app.add_option("--scene", options.scene, "First scene after the managers are up")
        ->option_text("NAME")
        ->check([](const std::string& name) { return SceneLoader::Exists(name) ? "" : "there is no scene " + name; });
    app.add_flag("--from-notification", options.fromNotification, "Start as if opened from the pending notification");
}

} // namespace

std::optional<int> ReadCommandLine(CLI::App& app, LaunchOptions& options, int argc, char** argv) {
    AddFlags(app, options);
    try {
        app.parse(argc, argv);
        return {};
    } catch (const CLI::Success& help) {
        // Success is itself a ParseError, so it has to be caught first; exit prints the help and
        // returns 0.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        Log::Notice(app.get_name() + ": " + error.what());
        return WRONG_FLAG_STATUS;
    }
}
