#pragma once

#include "platform/desktop/Renderer.h"
#include "platform/storage/Folders.h"
#include "playtest/Playthrough.h"

#include <optional>

/// What one frame cost. Times are milliseconds of the main thread's processor time, which other programs hardly spoil.
struct FrameCost {
    double logic = 0;
    /// Painting the scene, reading any new art and handing the triangles to SDL.
    double building = 0;
    /// SDL's calls to the graphics driver.
    double submitting = 0;
    double drawCalls = 0;
    /// By the clock, from the start of the logic until the picture is in the window.
    double elapsed = 0;
    bool inBonusRound = false;
};

/// The real game on a fresh profile, noting the cost of every frame.
class MeasuredGame : private TemporaryFolder, public Playthrough {
public:
    enum class Drawing { Off, InWindow };

    explicit MeasuredGame(Drawing drawing, uint64_t seed = 1);

    const std::filesystem::path& DataFolder() const { return Path(); }
    /// The frames since they were last taken.
    std::vector<FrameCost> TakeFrames() { return std::exchange(frames, {}); }

private:
    struct Display {
        Display();

        Sdl::Video video{"x11,wayland"};
        Sdl::Owned<SDL_Window> window;
        Renderer renderer{window.get(), false};
    };

    void BeginFrame();
    void EndFrame();
    /// Processor time since the last call.
    double Lap();

    std::optional<Display> display;
    std::vector<FrameCost> frames;
    double lapStart = 0;
    double frameStart = 0;
};
