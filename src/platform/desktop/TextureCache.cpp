/*
 * Keeps one SDL texture for each texture name that is drawn from. Prepare must see a draw list
 * before Find is asked for its textures: it updates the glyph sheet, uploads pictures that carry
 * their pixels, frees old copies and only then reads missing pages from their files. A picture or
 * page that fails leaves an entry with a null texture, so it is not tried again until that entry
 * has been freed.
 */
#include "platform/desktop/TextureCache.h"

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/draw/PageFile.h"
#include "platform/storage/Resources.h"

#include <algorithm>

namespace {

constexpr double SECONDS_KEPT = 90;
/// Beyond this many texels in all, textures that are out of sight make way for a new page, the longest unseen first.
constexpr int64_t TEXEL_BUDGET = 6'000'000;
/// Few enough to stay in the processor's cache on their way from the file to the driver.
constexpr int ROWS_AT_ONCE = 32;

} // namespace

void TextureCache::Prepare(const DrawList& list, GlyphAtlas& glyphs) {
    UpdateGlyphs(glyphs);
    std::vector<std::string> missingPages;
    for (const DrawList::Batch& batch : list.Batches()) {
        const Texture* texture = batch.material.texture;
        if (!texture) continue;
        const auto [entry, isNew] = copies.try_emplace(texture->name);
        // A texture without pixels in memory is a page, read below by its name. Its entry exists
        // from now on, so a page drawn by several batches is listed once.
        if (isNew && texture->pixels.bytes.empty()) {
            missingPages.push_back(texture->name);
        } else if (isNew) {
            entry->second = Upload(*texture);
        }
        entry->second.lastDrawn = Time::UnscaledNow();
    }
    // Missing pages still count as 0 texels here, so the total can pass the budget once they are
    // read.
    FreeUnused(!missingPages.empty());
    for (const std::string& name : missingPages) copies[name] = LoadPage(name);
}

TextureCache::Copy TextureCache::Create(Vec2i size, SDL_PixelFormatEnum format) const {
    auto texture =
        Sdl::Own(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, size.x, size.y), "make a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return {std::move(texture), size, Time::UnscaledNow()};
}

TextureCache::Copy TextureCache::Upload(const Texture& picture) const try {
    Copy copy = Create(picture.pixels.size);
    SDL_UpdateTexture(copy.texture.get(), nullptr, picture.pixels.bytes.data(), picture.pixels.Pitch());
    return copy;
} catch (const std::runtime_error& error) {
    // Such a picture came from outside, and the game goes on without it.
    Log::Notice(fmt::format("{} of {}x{} pixels is not shown: {}", picture.name, picture.pixels.size.x,
                            picture.pixels.size.y, error.what()));
    return {.lastDrawn = Time::UnscaledNow()};
}

void TextureCache::UpdateGlyphs(GlyphAtlas& glyphs) {
    Copy& copy = copies[glyphs.Sheet().name];
    // A fresh entry has size 0, so the first texture is made here too.
    if (copy.size.x != glyphs.Side()) copy = Create(Vec2i(glyphs.Side()));
    // It could not be read back in, so it always counts as just drawn.
    copy.lastDrawn = Time::UnscaledNow();
    for (const auto& [corner, pixels] : glyphs.TakePatches()) {
        const SDL_Rect area{corner.x, corner.y, pixels.size.x, pixels.size.y};
        SDL_UpdateTexture(copy.texture.get(), &area, pixels.bytes.data(), pixels.Pitch());
    }
}

TextureCache::Copy TextureCache::LoadPage(const std::string& name) const try {
    PageFile page(Resources::FindFile(name).value_or(""));
    const Vec2i size = page.Size();
    Copy copy = Create(size, SDL_PIXELFORMAT_BGRA32);
    // ReadRows is not told where to begin, so the strips must follow each other from the top. A
    // page of 100 rows is read as 32, 32, 32 and 4.
    for (int top = 0; top < size.y; top += ROWS_AT_ONCE) {
        const SDL_Rect strip{0, top, size.x, std::min(ROWS_AT_ONCE, size.y - top)};
        SDL_UpdateTexture(copy.texture.get(), &strip, page.ReadRows(strip.h).data(), size.x * PageFile::CHANNELS);
    }
    return copy;
} catch (const std::exception& error) {
    Errors::Report(fmt::format("{}: {}", name, error.what()));
    return {.lastDrawn = Time::UnscaledNow()};
}

void TextureCache::FreeUnused(bool makeRoom) {
    const auto drawnEarlier = [](const auto& a, const auto& b) { return a.second.lastDrawn < b.second.lastDrawn; };
    while (!copies.empty()) {
        // Counted anew after each erasure. With 7,000,000 texels and a page wanted, the limit is 0
        // seconds; once a copy of 2,000,000 has gone, it is 90 again.
        int64_t texels = 0;
        for (const auto& [name, copy] : copies) texels += static_cast<int64_t>(copy.size.x) * copy.size.y;
        const auto oldest = std::min_element(copies.begin(), copies.end(), drawnEarlier);
        const double unseenFor = Time::UnscaledNow() - oldest->second.lastDrawn;
        if (unseenFor <= (makeRoom && texels > TEXEL_BUDGET ? 0 : SECONDS_KEPT)) return;
        copies.erase(oldest);
    }
}
