/*
 * Looks up baked sprites by name and wraps decoded pictures as sprites of the same kind. A
 * per-game catalogue joins the index and the aliases into one map, whose entries the handles
 * share. Decoded pictures never enter that map; they live as long as a handle or other owner holds
 * their data. Decoding and encoding go through the installed codec.
 */
#include "platform/draw/Sprite.h"

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/PerGame.h"
#include "platform/core/Screen.h"
#include "platform/draw/SpriteData.h"
#include "platform/draw/SpriteIndex.h"
#include "platform/json/JsonMapper.h"
#include "platform/storage/Resources.h"

#include <fmt/format.h>

#include <map>

namespace {

constexpr std::string_view ALIASES = "sprite_aliases";

SpriteData Describe(const SpriteIndex::Entry& entry, const SpriteIndex::Page& page,
                    std::shared_ptr<const Texture> texture) {
    const Vec2 pageSize{page.width, page.height};
    // Index rows count down from the top of the page, so the bottom edge is `y + h`. On a page of
    // 100 by 200, an entry at 10, 20 that measures 30 by 40 runs from (0.1, 0.3) at its bottom
    // left to (0.4, 0.1) at its top right.
    return {.name = entry.name,
            .texture = std::move(texture),
            .uvBottomLeft = Vec2(entry.x, entry.y + entry.h) / pageSize,
            .uvTopRight = Vec2(entry.x + entry.w, entry.y) / pageSize,
            .size = {entry.width, entry.height},
            .pivot = {entry.pivotX, entry.pivotY},
            .borderBottomLeft = {entry.border[0], entry.border[3]},
            .borderTopRight = {entry.border[2], entry.border[1]}};
}

/// Every baked sprite, under its own name and its aliases.
class Catalogue {
public:
    Catalogue() {
        // The index comes first, because aliases are resolved against the sprites it has filled
        // in.
        if (Resources::Exists(SpriteIndex::PATH)) Errors::Contain([this] { ReadIndex(); });
        if (Resources::Exists(ALIASES)) Errors::Contain([this] { ReadAliases(); });
    }

    std::shared_ptr<const SpriteData> Find(std::string_view name) const {
        const auto found = sprites.find(name);
        return found == sprites.end() ? nullptr : found->second;
    }

private:
    void ReadIndex() {
        const SpriteIndex::File index = SpriteIndex::Read();
        std::vector<std::shared_ptr<const Texture>> textures;
        textures.reserve(index.pages.size());
        // One texture for each page, shared by all its sprites.
        for (const auto& page : index.pages) textures.push_back(std::make_shared<Texture>(Texture{page.file}));
        for (const auto& entry : index.sprites) {
            // The page number needs no check here, since `SpriteIndex::Read` has refused any out
            // of range. Of two entries with the same name, the later one stays.
            sprites[entry.name] =
                std::make_shared<SpriteData>(Describe(entry, index.pages[entry.page], textures[entry.page]));
        }
    }

    /// One alias that does not read or names no sprite is left out alone, with a notice.
    void ReadAliases() {
        const Json::Value aliases = Json::Parse(Resources::LoadText(ALIASES), ALIASES);
        if (!aliases.is_object()) throw Json::Error(fmt::format("{}: expected an object", ALIASES));
        for (const auto& [alias, name] : aliases.items()) {
            const auto sprite = name.is_string() ? Find(name.get<std::string>()) : nullptr;
            if (sprite) {
                // `emplace` leaves an existing name as it is, so an alias cannot replace a baked
                // sprite. The alias shares the sprite's data, so both names give equal handles,
                // and `Name` returns the baked name for either.
                sprites.emplace(alias, sprite);
            } else {
                Log::Notice(fmt::format("{}: {}: {}; the alias is left out", ALIASES, alias,
                                        name.is_string() ? "there is no sprite " + name.get<std::string>()
                                                         : std::string("expected a text")));
            }
        }
    }

    std::map<std::string, std::shared_ptr<const SpriteData>, std::less<>> sprites;
};

PerGame<Catalogue> catalogue;
PerGame<int> decodedCount;

} // namespace

// Returns the one shared codec by reference, so it can be filled in from outside. Until its
// `decode` is set, `Sprite::Decode` gives empty sprites.
PictureCodec& PictureCodec::Installed() {
    static PictureCodec codec;
    return codec;
}

Sprite::Sprite(std::string_view name) : data(catalogue->Find(name)) {
    if (!data) Errors::Report(fmt::format("{} has no sprite \"{}\"", SpriteIndex::FILE_NAME, name));
}

bool Sprite::Exists(std::string_view name) { return catalogue->Find(name) != nullptr; }

Sprite Sprite::Decode(std::string bytes, Vec2 pivot) { // NOLINT(performance-unnecessary-value-param)
    const PictureCodec& codec = PictureCodec::Installed();
    if (!codec.decode) return {};
    try {
        // Only a `std::runtime_error` becomes an empty sprite; other exceptions pass on to the
        // caller.
        return FromPixels(codec.decode(bytes, Vec2i(0)), pivot);
    } catch (const std::runtime_error&) {
        return {};
    }
}

Sprite Sprite::FromPixels(Bitmap bitmap, Vec2 pivot) {
    // The running number tells decoded pictures apart by name. Equality does not look at it: two
    // sprites are equal when they share the same data, so decoding the same bytes twice gives
    // unequal sprites.
    const std::string name = fmt::format("decoded picture {}", ++*decodedCount);
    // Read before the bitmap is moved into the texture below.
    const Vec2 size = bitmap.size;
    const auto texture = std::make_shared<Texture>(Texture{name, std::move(bitmap)});
    Sprite sprite;
    sprite.data =
        std::make_shared<SpriteData>(SpriteData{.name = name, .texture = texture, .size = size, .pivot = pivot});
    return sprite;
}

std::string Sprite::EncodePng() const {
    // Textures of baked pages are made from a file name alone and hold no pixels here, so their
    // sprites are refused along with empty ones.
    if (!data || data->texture->pixels.bytes.empty()) throw std::runtime_error("Only a decoded sprite can be encoded");
    return PictureCodec::Installed().encodePng(data->texture->pixels);
}

const std::string& Sprite::Name() const {
    // The function returns a reference, so the empty name must outlive the call.
    static const std::string none;
    return data ? data->name : none;
}

Vec2 Sprite::Size() const { return data ? data->size : Vec2(0); }

Vec2 Sprite::WorldSize() const { return Size() / Screen::PIXELS_PER_UNIT; }
