#pragma once

#include "app/Launch.h"
#include "foundation/Forward.h"
#include "platform/core/Input.h"

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class Control;

/// The game did not come to wait for the player.
class Stuck : public std::runtime_error {
public:
    Stuck() : std::runtime_error("stuck") {}
};

struct PlaythroughOptions {
    LaunchOptions launch;
    int framesPerSecond = 60;
    /// The device clock at the start; it then runs with game time.
    LocalTime now = std::chrono::local_days(std::chrono::year(2030) / 1 / 31) + std::chrono::hours(12);
};

/// The real game without a window, played through the pointer as fast as the processor allows. The game knows nothing
/// of it. Whatever cannot be done throws, and says why.
class Playthrough {
public:
    explicit Playthrough(PlaythroughOptions playOptions);
    Playthrough(const Playthrough&) = delete;
    Playthrough& operator=(const Playthrough&) = delete;
    ~Playthrough();

    /// Writes an integer preference. Before the game has started this prepares the profile it starts with.
    void Set(const std::string& key, int value);
    /// Starts the game unless it is running. Everything below does so too.
    void Start();
    /// Pauses and ends the game; the next use starts it again on the same data folder.
    void Quit();
    void SetPaused(bool paused);
    /// Moves the device clock on without running the game.
    void AdvanceClock(std::chrono::seconds span) { skipped += span; }

    void RunFrame();
    void Wait(double seconds);
    /// Runs until the game waits for the player, and then checks the board. Throws `Stuck` after 180 game seconds.
    void Settle();
    /// Selects a level as its start popup does, enters the game scene and settles.
    void EnterLevel(int number);

    /// Clicks the middle of the control of this name, which must not be hidden or covered.
    void Tap(const std::string& controlName);
    void Click(Vec2 worldPoint);
    void Drag(Vec2 fromWorldPoint, Vec2 toWorldPoint);
    void Press(Vec2i cell);
    void Swap(Vec2i from, Vec2i to);
    void Shot(const std::filesystem::path& file);

    /// The class names of the popups on screen.
    std::vector<std::string> Popups();
    bool IsShowing(const std::string& popup);
    /// The names that `Tap` can reach.
    std::vector<std::string> Controls();
    /// Those of them that belong to something laid over the scene: a popup, a panel, the tutorial's talk, an ad.
    std::vector<std::string> DialogControls();
    /// Empty outside a level.
    Ref<GameBoard> Board();
    /// The names of the sounds played and of the analytics events sent since they were last taken.
    std::vector<std::string> TakeSounds() { return std::exchange(sounds, {}); }
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }
    /// The addresses that the game has asked the browser to show.
    std::vector<std::string> openedLinks;
    /// Run right before and after each frame of the game, for whoever measures or draws it.
    std::function<void()> beforeFrame, afterFrame;

private:
    void Point(Input::Report::Kind kind, Vec2 worldPoint);
    Vec2 PlaceOf(Vec2i cell);
    /// What the player is being asked, as a text that changes whenever that does; empty while the game is busy.
    std::string Question();

    PlaythroughOptions options;
    std::chrono::microseconds skipped{0};
    std::vector<std::pair<std::string, int>> profile;
    std::vector<std::string> sounds;
    std::vector<std::string> events;
    std::unique_ptr<Engine> engine;
};
