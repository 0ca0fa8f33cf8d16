#pragma once

#include "platform/desktop/Sdl.h"
#include "platform/draw/DrawList.h"
#include "platform/draw/GlyphAtlas.h"

#include <map>
#include <string>

/// The graphics card's copies of textures: made on first use, and freed when they have not been drawn for a while.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* owner) : renderer(owner) {}

    /// Makes ready every texture that `list` is drawn from.
    void Prepare(const DrawList& list, GlyphAtlas& glyphs);
    /// Null for a texture that could not be read, which has been reported.
    SDL_Texture* Find(const Texture& texture) const { return copies.at(texture.name).texture.get(); }

private:
    struct Copy {
        Sdl::Owned<SDL_Texture> texture;
        Vec2i size{0};
        double lastDrawn = 0;
    };

    Copy Create(Vec2i size, SDL_PixelFormatEnum format = SDL_PIXELFORMAT_RGBA32) const;
    Copy Upload(const Texture& picture) const;
    void UpdateGlyphs(GlyphAtlas& glyphs);
    Copy LoadPage(const std::string& name) const;
    void FreeUnused(bool makeRoom);

    SDL_Renderer* renderer;
    std::map<std::string, Copy> copies;
};
