#pragma once

#include "platform/draw/Texture.h"

#include <SDL.h>
#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <string_view>

/// Ownership and error checks for SDL's C interface.
namespace Sdl {

struct Release {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
template <class T> using Owned = std::unique_ptr<T, Release>;

/// Throws with SDL's reason; `action` completes "cannot ...".
inline void Check(bool succeeded, std::string_view action) {
    if (!succeeded) throw std::runtime_error(fmt::format("cannot {}: {}", action, SDL_GetError()));
}

template <class T> Owned<T> Own(T* made, std::string_view action) {
    Check(made != nullptr, action);
    return Owned<T>(made);
}

/// A surface for reading the bitmap's own pixels.
inline Owned<SDL_Surface> SurfaceOver(const Bitmap& bitmap) {
    return Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.bytes.data()), bitmap.size.x,
                                                  bitmap.size.y, 0, bitmap.Pitch(), SDL_PIXELFORMAT_RGBA32),
               "hand over a picture");
}

/// Keeps SDL's video running while it lives.
class Video {
public:
    /// Uses the first of the comma-separated `drivers` that works.
    explicit Video(const char* drivers) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
        Check(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "open a display");
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

} // namespace Sdl
