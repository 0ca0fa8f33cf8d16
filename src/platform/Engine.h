#pragma once

#include "platform/core/Math.h"
#include "platform/core/Time.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class AudioOutput;
class Fonts;
class Mailbox;
struct Services;

/// Everything a game is handed from outside. One setup and one list of inputs give one game, drawn or not.
struct EngineSetup {
    uint64_t seed = 0;
    std::filesystem::path dataFolder;
    /// Searched in this order.
    std::vector<std::filesystem::path> resourceFolders;
    std::vector<std::string> sortingLayers{"Default"};
    Vec2i windowSize{540, 960};
    std::function<LocalTime()> clock;
    /// None means a silent game.
    std::shared_ptr<AudioOutput> audio;
    /// What texts are measured with, as they are drawn; none means that they cannot be.
    std::shared_ptr<Fonts> fonts;
    /// The mailbox that the services report through; the engine makes one when none is given.
    std::shared_ptr<Mailbox> mailbox;
    std::shared_ptr<Services> services;
    /// Let go only once all else of the game has ended, the last writes of the services' workers and of the
    /// preferences included: the lock on the data folder.
    std::shared_ptr<const void> heldToTheEnd;
};

/// One running game. While it lives, `Time`, `Prefs`, `Input` and the rest of the platform belong to it, so there
/// is one at a time. It knows no window: its owner feeds `Input`, calls `RunFrame` and draws if it wishes.
class Engine {
public:
    explicit Engine(EngineSetup setup);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Destroys every object, writes the preferences and forgets all else, and then lets go of `heldToTheEnd`.
    ~Engine();

    void RunFrame(float seconds);
    /// Tells every component; pausing also puts the preferences on the disk.
    void SetPaused(bool value);
    bool IsPaused() const { return paused; }

private:
    void RunFixedSteps();

    /// Before the rest, so that it is destroyed after them.
    std::shared_ptr<const void> heldToTheEnd;
    double unsteppedSeconds = 0;
    bool paused = false;
};

/// The device as the running game sees it.
namespace App {

/// The device's clock.
LocalTime Now();
/// Where the game keeps its files.
const std::filesystem::path& DataFolder();
/// Throws when the game was given none.
Services& GetServices();
/// Null in a silent game.
AudioOutput* Audio();
/// Null in a game that was given none.
Fonts* GetFonts();
const std::shared_ptr<Mailbox>& MainThread();
/// Asks the owner of the engine to end the game.
void Quit();
bool WantsToQuit();

} // namespace App
