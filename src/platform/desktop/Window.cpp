/*
 * Opens the game's window and runs its main loop. Each turn takes the waiting SDL events, turning
 * them into input reports or into pausing and resuming, then runs one engine frame, presents it
 * and sleeps off what is left of the frame's time. While the engine is paused, the loop blocks
 * inside TakeEvents and no frame runs. SDL's video, the window and the renderer live together in
 * Parts, whose member order sets how they start and stop.
 */
#include "platform/desktop/Window.h"

#include "platform/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/desktop/Pictures.h"
#include "platform/desktop/Renderer.h"
#include "platform/storage/Resources.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;
using Kind = Input::Report::Kind;

constexpr Vec2i SMALLEST_SIZE{180, 320};
constexpr int USUAL_REFRESH_RATE = 60;

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left to choose, SDL would fall back on a driver that shows nothing, and the game would seem to hang.
const char* VideoDrivers() {
    if (IsSet("SDL_VIDEODRIVER")) return SDL_getenv("SDL_VIDEODRIVER");
    // SDL tries the drivers in this order, so Wayland is used only when X11 does not start.
    if (IsSet("WAYLAND_DISPLAY")) return "x11,wayland";
    if (IsSet("DISPLAY")) return "x11";
    throw std::runtime_error("cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

Vec2i FittedToDisplay(Vec2i size) {
    constexpr float SHARE_BESIDE_TITLE_BAR = 0.94f;
    SDL_Rect usable{};
    // When the display cannot be asked, the size stays as it is. Otherwise the tighter side
    // decides: 1080x1920 in a usable 1920x1040 gives ratios of 1.78 and 0.54, and so about
    // 550x978, keeping the shape.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || (size.x <= usable.w && size.y <= usable.h)) return size;
    const Vec2 ratios = Vec2(usable.w, usable.h) / Vec2(size);
    return Vec2(size) * std::min(ratios.x, ratios.y) * SHARE_BESIDE_TITLE_BAR;
}

Sdl::Owned<SDL_Window> Open(const std::string& title, Vec2i size) {
    // The hidden window may be made anew for the renderer, which the user should not have to watch.
    constexpr Uint32 FLAGS = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    // Lets the click that brings the window to the front reach the game as well. The next hint is
    // read when the window is made, so it must come before that.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    auto window =
        Sdl::Own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, FLAGS),
                 "open a window");
    SDL_SetWindowMinimumSize(window.get(), SMALLEST_SIZE.x, SMALLEST_SIZE.y);
    SDL_StopTextInput();
    return window;
}

} // namespace

struct Window::Parts {
    Parts(const std::string& title, Vec2i size) : window(Open(title, FittedToDisplay(size))) {}

    void SetIcon() const {
        const auto file = Resources::FindFile("icon.png");
        std::optional<Bitmap> icon = file ? Pictures::Load(*file) : std::nullopt;
        if (icon) SDL_SetWindowIcon(window.get(), Sdl::SurfaceOver(*icon).get());
    }

    void TakeEvents(Engine& engine) {
        SDL_Event event;
        // Paused or not is asked again for each event: the one that resumes the game ends the
        // blocking, and the rest of the queue is then emptied without waiting.
        while (!closed && (engine.IsPaused() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) {
            if (event.type == SDL_QUIT) {
                closed = true;
            } else if (event.type == SDL_WINDOWEVENT) {
                FollowWindow(event.window, engine);
            } else {
                FeedInput(event);
            }
        }
    }

    static void FollowWindow(const SDL_WindowEvent& event, Engine& engine) {
        switch (event.event) {
        // Losing the focus alone does not pause; only minimizing does.
        case SDL_WINDOWEVENT_MINIMIZED: engine.SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: engine.SetPaused(false); break;
        default: break;
        }
    }

    /// SDL reports the first finger on a touch screen as the left mouse button.
    void FeedInput(const SDL_Event& event) {
        switch (event.type) {
        case SDL_MOUSEMOTION: FeedPointer(Kind::Move, {event.motion.x, event.motion.y}); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            FeedPointer(event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release,
                        {event.button.x, event.button.y});
            break;
        // Wheel and key reports carry the place where the pointer was last seen.
        case SDL_MOUSEWHEEL: Input::Feed({Kind::Wheel, pointer, event.wheel.preciseY}); break;
        case SDL_KEYDOWN:
            // A key held down is reported once, not at the rate of the keyboard's repeat.
            if (!event.key.repeat) Input::Feed({Kind::Key, pointer, 0, SDL_GetKeyName(event.key.keysym.sym)});
            break;
        default: break;
        }
    }

    void FeedPointer(Kind kind, Vec2 point) {
        Vec2i size{1};
        SDL_GetWindowSize(window.get(), &size.x, &size.y);
        // Events come in window units but the game works in output pixels, which differ on a dense
        // display: in a 400x800 window with an output of 800x1600, the point 100,200 becomes
        // 200,400.
        pointer = point * Vec2(renderer.OutputSize()) / Vec2(size);
        Input::Feed({kind, pointer});
    }

    /// Vertical sync sets the pace where it works. The bound just above its rate is for where it does not.
    Duration ShortestFrame() const {
        constexpr float HEADROOM = 1.05f;
        SDL_DisplayMode mode{};
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
        // A rate of 0 means that SDL does not know it, or that the query failed and left the mode
        // zeroed.
        const int refreshRate = mode.refresh_rate > 0 ? mode.refresh_rate : USUAL_REFRESH_RATE;
        const int requested = Screen::RequestedFrameRate();
        // At 60 Hz, a request for 30 gives 33.3 milliseconds; a request for 60 or more, or none,
        // gives 1/63 second, about 15.9, just under the 16.7 of vertical sync, so that the sleep
        // never makes a frame miss it.
        if (requested > 0 && requested < refreshRate) return Duration(1 / static_cast<float>(requested));
        return Duration(1 / (static_cast<float>(refreshRate) * HEADROOM));
    }

    // Members are made in this order whatever the constructor lists: video must be up before the
    // display is measured and the window opened, and the renderer needs the window. They go in
    // reverse.
    Sdl::Video video{VideoDrivers()};
    Sdl::Owned<SDL_Window> window;
    Renderer renderer{window.get(), true};
    Vec2 pointer{0};
    bool closed = false;
};

Window::Window(const std::string& title, Vec2i size) : parts(std::make_unique<Parts>(title, size)) {
    Pictures::InstallCodec();
}

// Defined here because Parts is complete only in this file, and unique_ptr needs that to delete
// it.
Window::~Window() = default;

void Window::Run(Engine& engine) {
    parts->SetIcon();
    SDL_ShowWindow(parts->window.get());
    // The capturer holds this window, so it is taken back at the end of the loop.
    Screen::SetCapturer([this](const std::filesystem::path& file) { parts->renderer.Capture(file); });

    Clock::time_point frameStart = Clock::now();
    for (parts->TakeEvents(engine); !parts->closed && !App::WantsToQuit(); parts->TakeEvents(engine)) {
        // Measured from start to start, so the time includes the last sleep and any wait in
        // TakeEvents.
        const Clock::time_point previousStart = std::exchange(frameStart, Clock::now());
        Screen::SetWindowSize(parts->renderer.OutputSize());
        engine.RunFrame(Duration(frameStart - previousStart).count());
        parts->renderer.Present();
        // A frame that took too long makes this negative, and the sleep returns at once.
        std::this_thread::sleep_for(parts->ShortestFrame() - (Clock::now() - frameStart));
    }
    engine.SetPaused(true);
    Screen::SetCapturer({});
}
