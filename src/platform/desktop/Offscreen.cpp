#include "platform/desktop/Offscreen.h"

#include "platform/core/PerGame.h"
#include "platform/core/Screen.h"
#include "platform/desktop/Pictures.h"
#include "platform/desktop/Renderer.h"

#include <memory>

namespace {

struct Offscreen {
    Sdl::Video video{"offscreen"};
    /// SDL draws only for a window, though captures never touch it.
    Sdl::Owned<SDL_Window> window = Sdl::Own(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN), "draw off screen");
    Renderer renderer{window.get(), false};
};

PerGame<std::unique_ptr<Offscreen>> offscreen;

void Capture(const std::filesystem::path& file) {
    // Nobody reads SDL's events here, so it must not turn signals into them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!*offscreen) offscreen = std::make_unique<Offscreen>();
    (*offscreen)->renderer.Capture(file);
}

} // namespace

void InstallOffscreenCapture() {
    Pictures::InstallCodec();
    Screen::SetCapturer(Capture);
}
