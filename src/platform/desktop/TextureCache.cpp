#include "platform/desktop/TextureCache.h"

#include "platform/core/Errors.h"
#include "platform/core/Time.h"
#include "platform/desktop/Pictures.h"
#include "platform/storage/Resources.h"

#include <algorithm>
#include <future>

namespace {

constexpr double SECONDS_KEPT = 90;
/// Beyond this many texels in all, textures go as soon as they are out of sight, the longest unseen first.
constexpr int64_t TEXEL_BUDGET = 10'000'000;

} // namespace

void TextureCache::Prepare(const DrawList& list, GlyphAtlas& glyphs) {
    UpdateGlyphs(glyphs);
    std::vector<std::string> missingPages;
    for (const DrawList::Batch& batch : list.Batches()) {
        const Texture* texture = batch.material.texture;
        if (!texture) continue;
        const auto [entry, isNew] = copies.try_emplace(texture->name);
        if (isNew && texture->pixels.bytes.empty()) {
            missingPages.push_back(texture->name);
        } else if (isNew) {
            entry->second = Upload(texture->pixels);
        }
        entry->second.lastDrawn = Time::UnscaledNow();
    }
    LoadPages(missingPages);
    FreeUnused();
}

TextureCache::Copy TextureCache::Create(Vec2i size) const {
    auto texture =
        Sdl::Own(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y),
                 "make a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return {std::move(texture), size, Time::UnscaledNow()};
}

TextureCache::Copy TextureCache::Upload(const Bitmap& bitmap) const {
    Copy copy = Create(bitmap.size);
    SDL_UpdateTexture(copy.texture.get(), nullptr, bitmap.bytes.data(), bitmap.Pitch());
    return copy;
}

void TextureCache::UpdateGlyphs(GlyphAtlas& glyphs) {
    Copy& copy = copies[glyphs.Sheet().name];
    if (copy.size.x != glyphs.Side()) copy = Create(Vec2i(glyphs.Side()));
    // It could not be read back in, so it always counts as just drawn.
    copy.lastDrawn = Time::UnscaledNow();
    for (const auto& [corner, pixels] : glyphs.TakePatches()) {
        const SDL_Rect area{corner.x, corner.y, pixels.size.x, pixels.size.y};
        SDL_UpdateTexture(copy.texture.get(), &area, pixels.bytes.data(), pixels.Pitch());
    }
}

/// A new scene needs several pages at once, so they are decoded side by side.
void TextureCache::LoadPages(const std::vector<std::string>& names) {
    std::vector<std::future<std::optional<Bitmap>>> decoding;
    decoding.reserve(names.size());
    for (const std::string& name : names) {
        decoding.push_back(std::async(std::launch::async, Pictures::Load, Resources::FindFile(name).value_or("")));
    }
    for (size_t i = 0; i < names.size(); ++i) {
        Errors::Contain([&] {
            const std::optional<Bitmap> page = decoding[i].get();
            if (!page) throw std::runtime_error(fmt::format("{} is missing or no picture", names[i]));
            copies[names[i]] = Upload(*page);
        });
    }
}

void TextureCache::FreeUnused() {
    const auto drawnEarlier = [](const auto& a, const auto& b) { return a.second.lastDrawn < b.second.lastDrawn; };
    while (!copies.empty()) {
        int64_t texels = 0;
        for (const auto& [name, copy] : copies) texels += static_cast<int64_t>(copy.size.x) * copy.size.y;
        const auto oldest = std::min_element(copies.begin(), copies.end(), drawnEarlier);
        const double unseenFor = Time::UnscaledNow() - oldest->second.lastDrawn;
        if (unseenFor <= (texels > TEXEL_BUDGET ? 0 : SECONDS_KEPT)) return;
        copies.erase(oldest);
    }
}
