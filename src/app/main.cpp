/*
 * Runs the desktop game from its command line to its exit status. Play reads the flags, opens the
 * window, launches the game and lets the window run the engine. A StartFault from the launch goes
 * to EndStart, which can show it in that same window, while other standard exceptions reach main
 * and end as one logged line.
 */
#include "app/Launch.h"
#include "app/StartFiles.h"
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
#include <string_view>

namespace {

constexpr const char* TITLE = "Toffee Trail";
constexpr const char* PROGRAM = "toffee-trail";

/// Nobody sees a window that the offscreen driver draws, so nobody would close it.
bool WindowCanBeSeen() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return !driver || std::string_view(driver) != "offscreen";
}

/// Tells of the fault on stderr and in the window, and waits for the window to be closed.
int EndStart(Window& window, const LaunchOptions& options, std::shared_ptr<FontFiles> fonts, const StartFault& fault) {
    Log::Notice(std::string(PROGRAM) + ": " + fault.what());
    // The temporary engine lives until Run returns, as the full expression ends only then.
    if (fault.drawable && WindowCanBeSeen()) window.Run(*ShowStartFault(options, std::move(fonts), fault));
    return EXIT_FAILURE;
}

int Play(int argc, char** argv) {
    // The seed is random unless --seed replaces it.
    LaunchOptions options{.dataFolder = Folders::UserData(PROGRAM), .seed = std::random_device()()};
    CLI::App commandLine(TITLE, PROGRAM);
    if (const std::optional<int> status = ReadCommandLine(commandLine, options, argc, argv)) return *status;

    // Opened only once the flags are read, since --size sets its size and --help needs no window.
    Window window(TITLE, options.windowSize);
    const auto fonts = std::make_shared<FontFiles>();
    // Declared after the window and the fonts, so the engine is destroyed before this function
    // lets go of them.
    std::unique_ptr<Engine> engine;
    try {
        engine = LaunchGame(options, {.audio = OpenSpeakers(),
                                      .fonts = fonts,
                                      .services = {.http = MakeCurlHttp(), .openBrowser = OpenSystemBrowser}});
    } catch (const StartFault& fault) {
        return EndStart(window, options, fonts, fault);
    }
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
