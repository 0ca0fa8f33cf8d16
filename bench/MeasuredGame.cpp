/*
 * Times each frame of the game and lists the results for TakeFrames. The constructor hangs
 * BeginFrame and EndFrame on the hooks around a frame: the first sets both start marks, the second
 * books each stretch of work by a lap taken right after it.
 */
#include "MeasuredGame.h"

#include "board/engine/GameBoard.h"

#include <ctime>

namespace {

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

Sdl::Owned<SDL_Window> OpenWindow() {
    const Vec2i size = LaunchOptions().windowSize;
    return Sdl::Own(SDL_CreateWindow("Benchmarks", 0, 0, size.x, size.y, 0), "open a window");
}

} // namespace

MeasuredGame::Display::Display() : window(OpenWindow()) {}

MeasuredGame::MeasuredGame(Drawing drawing, uint64_t seed)
    : Playthrough({.launch = {.dataFolder = Path(), .seed = seed}}) {
    if (drawing == Drawing::InWindow) display.emplace();
    beforeFrame = [this] { BeginFrame(); };
    afterFrame = [this] { EndFrame(); };
}

double MeasuredGame::Lap() {
    const double now = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
    return now - std::exchange(lapStart, now);
}

void MeasuredGame::BeginFrame() {
    frameStart = Milliseconds(CLOCK_MONOTONIC);
    // Called for its effect on lapStart alone, so that time spent between frames is not booked as
    // logic.
    Lap();
}

void MeasuredGame::EndFrame() {
    FrameCost cost{.logic = Lap()};
    if (display) {
        SDL_Renderer* const driver = SDL_GetRenderer(display->window.get());
        cost.drawCalls = static_cast<double>(display->renderer.Draw());
        cost.building = Lap();
        // Sends SDL's queued drawing commands to the driver now, so that their cost falls in
        // submitting and not in the present, which no lap covers.
        SDL_RenderFlush(driver);
        cost.submitting = Lap();
        SDL_RenderPresent(driver);
    }
    cost.elapsed = Milliseconds(CLOCK_MONOTONIC) - frameStart;
    cost.inBonusRound = Board() && Board()->CurrentlyAwarding();
    frames.push_back(cost);
}
