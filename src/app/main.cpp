#include "app/Launch.h"
#include "platform/core/Log.h"
#include "platform/desktop/FontFiles.h"
#include "platform/desktop/Speakers.h"
#include "platform/desktop/Web.h"
#include "platform/desktop/Window.h"
#include "platform/storage/Folders.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <exception>
#include <random>

namespace {

constexpr const char* TITLE = "Toffee Trail";
constexpr const char* PROGRAM = "toffee-trail";

int Play(int argc, char** argv) {
    LaunchOptions options{.dataFolder = Folders::UserData(PROGRAM), .seed = std::random_device()()};
    CLI::App commandLine(TITLE, PROGRAM);
    if (const std::optional<int> status = ReadCommandLine(commandLine, options, argc, argv)) return *status;

    Window window(TITLE, options.windowSize);
    const auto engine = LaunchGame(options, {.audio = OpenSpeakers(),
                                             .fonts = std::make_shared<FontFiles>(),
                                             .services = {.http = MakeCurlHttp(), .openBrowser = OpenSystemBrowser}});
    window.Run(*engine);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Play(argc, argv);
    } catch (const std::exception& error) {
        Log::Notice(error.what());
        return EXIT_FAILURE;
    }
}
