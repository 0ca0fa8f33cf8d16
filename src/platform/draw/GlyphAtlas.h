#pragma once

#include "platform/draw/Fonts.h"
#include "platform/draw/Texture.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

/// The one texture that all text is drawn from, filled with glyphs as they are asked for.
class GlyphAtlas {
public:
    /// How a glyph is rasterised. The outline and the shadow are counted in quarter pixels.
    struct Cut {
        Typeface typeface = Typeface::Black;
        int pixelSize = 0;
        int outline = 0;
        int shadow = 0;

        /// The cut for letters that are `windowPixels` in size on the screen.
        static Cut For(const TextStyle& style, float windowPixels);
        Cut Bare() const { return {typeface, pixelSize}; }
        auto operator<=>(const Cut&) const = default;
    };
    struct Glyph {
        /// Around the pen, in shares of the text's size.
        Rect area;
        Vec2 uvBottomLeft, uvTopRight;
    };
    /// Pixels that the back end has yet to copy into its texture.
    struct Patch {
        Vec2i corner;
        Bitmap pixels;
    };

    explicit GlyphAtlas(Fonts& source) : fonts(source) {}

    Fonts& Source() const { return fonts; }
    /// None for a letter without ink, and for a new one once the atlas has overflowed.
    std::optional<Glyph> Find(char32_t letter, const Cut& cut);

    bool HasOverflowed() const { return overflowed; }
    /// Forgets every glyph. False, with nothing done, when it is to grow and cannot.
    bool StartOver(bool grow);

    const Texture& Sheet() const { return sheet; }
    int Side() const { return side; }
    std::vector<Patch> TakePatches() { return std::exchange(patches, {}); }

private:
    static constexpr int FIRST_SIDE = 1024;
    static constexpr int LARGEST_SIDE = 4096;

    struct Shelf {
        Vec2i free;
        int height;
    };

    std::optional<Glyph> Make(char32_t letter, const Cut& cut);
    std::optional<Vec2i> Reserve(Vec2i size);

    Fonts& fonts;
    Texture sheet{"glyphs"};
    int side = FIRST_SIDE;
    bool overflowed = false;
    std::map<std::pair<char32_t, Cut>, std::optional<Glyph>> glyphs;
    std::vector<Shelf> shelves;
    std::vector<Patch> patches;
};
