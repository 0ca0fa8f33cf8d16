#pragma once

#include "platform/Engine.h"
#include "platform/services/LocalServices.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class StartFault;

namespace CLI {
class App;
}

/// What the command line can choose, for the game and for playtest alike.
struct LaunchOptions {
    std::filesystem::path dataFolder;
    /// Searched before the shipped resources; may be empty.
    std::filesystem::path extraResources;
    uint64_t seed = 1;
    Vec2i windowSize{540, 960};
    /// Entered as soon as the managers are up; empty for the usual way through the home scene.
    std::string scene;
    bool fromNotification = false;
};

/// What the program that starts the game lends it. Any of them may be left out.
struct Devices {
    /// The system's clock when none is given.
    std::function<LocalTime()> clock;
    std::shared_ptr<AudioOutput> audio;
    std::shared_ptr<Fonts> fonts;
    /// Its folder, mailbox and notification flag are filled in from the options.
    LocalServicesSetup services;
};

/// Adds the flags of `options`, whose values so far are the defaults, to those `app` has, and reads the command line.
/// Returns an exit status when the program should end here: after --help, or a wrong flag.
std::optional<int> ReadCommandLine(CLI::App& app, LaunchOptions& options, int argc, char** argv);

/// Makes the engine and builds the first scene, with the managers in it. `prepare` runs between the two. Holds the data
/// folder for this copy alone until the engine and the last of its workers have ended, and writes nothing there when
/// it cannot. Throws `StartFault` (app/StartFiles.h), before any scene is built, when a file that the game needs does
/// not read, or before the engine is made, when another copy holds the data folder.
std::unique_ptr<Engine> LaunchGame(const LaunchOptions& options, Devices devices,
                                   const std::function<void()>& prepare = {});

/// An engine that shows only the fault that ended the start, for a window to show until it is closed. It keeps
/// nothing in the data folder, which may be another copy's.
std::unique_ptr<Engine> ShowStartFault(const LaunchOptions& options, std::shared_ptr<Fonts> fonts,
                                       const StartFault& fault);
