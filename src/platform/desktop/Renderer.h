#pragma once

#include "platform/desktop/FontFiles.h"
#include "platform/desktop/Sdl.h"
#include "platform/desktop/TextureCache.h"
#include "platform/draw/ScenePainter.h"

#include <filesystem>
#include <vector>

/// Draws one running game with SDL, into a window or a file.
class Renderer {
public:
    Renderer(SDL_Window* window, bool waitForVerticalSync);

    /// Differs from the window's size on a display of high density.
    Vec2i OutputSize() const;
    /// Hands the frame to SDL without showing it, and tells in how many draw calls.
    size_t Draw();
    void Present();
    void Capture(const std::filesystem::path& file);

private:
    void Submit(const DrawList& list, const DrawList::Batch& batch);

    Sdl::Owned<SDL_Renderer> renderer;
    TextureCache textures;
    FontFiles fonts;
    ScenePainter scene{fonts};
    /// The draw list's vertices in window pixels.
    std::vector<Vec2> pixels;
};
