#include "platform/desktop/FontFiles.h"

#include "platform/desktop/Sdl.h"
#include "platform/storage/Files.h"
#include "platform/storage/Resources.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

namespace {

const char* NameOf(Typeface typeface) { return typeface == Typeface::Black ? "Fonts/Black.otf" : "Fonts/Bold.otf"; }

/// SDL_ttf measures in whole pixels, so letters are measured at a size where that does not matter.
constexpr int MEASURING_SIZE = 1000;

struct Metrics {
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
};

Metrics Measure(TTF_Font* font, char32_t letter) {
    Metrics metrics;
    TTF_GlyphMetrics32(font, letter, &metrics.left, &metrics.right, &metrics.bottom, &metrics.top, &metrics.advance);
    return metrics;
}

/// The fonts' kerning is reached only by shaping whole texts. Bars around the letters keep overhangs out of it.
int Kerning(TTF_Font* font, char32_t letter, char32_t next) {
    const auto width = [font](std::vector<Uint16> text) {
        text.insert(text.begin(), '|');
        text.insert(text.end(), {'|', 0});
        int pixels = 0;
        TTF_SizeUNICODE(font, text.data(), &pixels, nullptr);
        return pixels;
    };
    if (next == 0 || std::max(letter, next) > UINT16_MAX) return 0;
    const auto first = static_cast<Uint16>(letter);
    const auto second = static_cast<Uint16>(next);
    return width({first, second}) - width({first}) - width({second}) + width({});
}

} // namespace

struct FontFiles::Opened {
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font;
};

FontFiles::FontFiles() { Sdl::Check(TTF_Init() == 0, "start drawing text"); }

FontFiles::~FontFiles() {
    opened.clear();
    TTF_Quit();
}

float FontFiles::Advance(Typeface typeface, char32_t letter, char32_t next) {
    const std::tuple key{typeface, letter, next};
    if (const auto known = advances.find(key); known != advances.end()) return known->second;
    TTF_Font* font = Open(typeface, MEASURING_SIZE).font.get();
    const int pixels = Measure(font, letter).advance + Kerning(font, letter, next);
    return advances[key] = static_cast<float>(pixels) / MEASURING_SIZE;
}

float FontFiles::CapitalHeight(Typeface typeface) {
    return static_cast<float>(Measure(Open(typeface, MEASURING_SIZE).font.get(), U'H').top) / MEASURING_SIZE;
}

Coverage FontFiles::Rasterize(Typeface typeface, char32_t letter, int pixelSize) {
    TTF_Font* font = Open(typeface, pixelSize).font.get();
    // A shaded glyph's palette runs from the background to the ink, so its pixels are its coverage.
    const Sdl::Owned<SDL_Surface> surface(TTF_RenderGlyph32_Shaded(font, letter, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!surface) return {};

    const Metrics metrics = Measure(font, letter);
    Coverage shape{{surface->w, surface->h}, {std::max(0, -metrics.left), std::max(TTF_FontAscent(font), metrics.top)}};
    for (ptrdiff_t y = 0; y < surface->h; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        shape.values.insert(shape.values.end(), row, row + surface->w);
    }
    return shape;
}

const std::string& FontFiles::Bytes(Typeface typeface) {
    if (const auto found = files.find(typeface); found != files.end()) return found->second;
    const auto file = Resources::FindFile(NameOf(typeface));
    std::optional<std::string> bytes = file ? Files::Read(*file) : std::nullopt;
    if (!bytes) throw std::runtime_error(fmt::format("{} is missing", NameOf(typeface)));
    return files[typeface] = std::move(*bytes);
}

const FontFiles::Opened& FontFiles::Open(Typeface typeface, int pixelSize) {
    if (const auto found = opened.find({typeface, pixelSize}); found != opened.end()) return *found->second;

    const std::string& bytes = Bytes(typeface);
    // The bytes outlive every font opened over them.
    TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, pixelSize);
    const char* name = NameOf(typeface);
    Sdl::Check(font != nullptr, fmt::format("open {}", name));
    // Glyphs are scaled when they are drawn, so fitting them to this size's pixels would only distort them.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return *(opened[{typeface, pixelSize}] = std::make_unique<Opened>(Opened{{font, TTF_CloseFont}}));
}
