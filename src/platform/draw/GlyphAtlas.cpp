#include "platform/draw/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

namespace {

/// Glyphs come in a few sizes only, so that a text that grows or pulses does not rasterise anew in every frame.
constexpr std::array PIXEL_SIZES{16, 23, 32, 45, 64, 90, 128, 181, 256};
/// A glyph drawn at about two thirds of its size stays sharp at any offset from the pixel grid.
constexpr float OVERSAMPLING = 1.4f;
/// Above this size the last bit of sharpness is not worth the room in the atlas.
constexpr float LARGEST_OVERSAMPLED = 90;
constexpr float STEPS_PER_PIXEL = 4;
constexpr int FULL = 255;

int At(const Coverage& shape, int x, int y) {
    const bool inside = x >= 0 && y >= 0 && x < shape.size.x && y < shape.size.y;
    return inside ? shape.values[y * shape.size.x + x] : 0;
}

bool IsOnEdge(const Coverage& shape, int x, int y) {
    const int around = std::min({At(shape, x - 1, y), At(shape, x + 1, y), At(shape, x, y - 1), At(shape, x, y + 1)});
    return At(shape, x, y) > 0 && around < FULL;
}

/// The shape's ink with `before` clear pixels left of and above it, and `after` right of and below it.
Coverage Framed(const Coverage& shape, Vec2i before, Vec2i after) {
    Vec2i first = shape.size;
    Vec2i last{-1};
    for (int y = 0; y < shape.size.y; ++y) {
        for (int x = 0; x < shape.size.x; ++x) {
            if (At(shape, x, y) == 0) continue;
            first = glm::min(first, {x, y});
            last = glm::max(last, {x, y});
        }
    }
    if (last.x < 0) return {};

    const Vec2i corner = first - before;
    Coverage framed{last + 1 + after - corner, shape.origin - corner};
    for (int y = 0; y < framed.size.y; ++y) {
        for (int x = 0; x < framed.size.x; ++x) framed.values.push_back(At(shape, corner.x + x, corner.y + y));
    }
    return framed;
}

/// Widens a shape by `radius` all round and draws it out downward by `drop`, by stamping a round pen on every pixel of
/// its edge. How much of such a pixel is covered tells where the edge runs in it, which keeps the result smooth.
Coverage Widened(const Coverage& glyph, float radius, float drop) {
    const Vec2i before{static_cast<int>(std::ceil(radius))};
    const Vec2i after = before + Vec2i(0, static_cast<int>(std::ceil(drop)));
    // One more clear pixel keeps filtering from reaching a neighbour in the atlas.
    Coverage shape = Framed(glyph, before + 1, after + 1);
    if (after == Vec2i(0)) return shape;

    const Vec2i penSize = before + after + 1;
    std::vector<int> pen;
    for (int y = -before.y; y <= after.y; ++y) {
        for (int x = -before.x; x <= after.x; ++x) {
            const float distance = glm::distance(Vec2(x, y), Vec2(0, std::clamp(static_cast<float>(y), 0.f, drop)));
            pen.push_back(static_cast<int>((radius - distance) * FULL));
        }
    }
    Coverage wide = shape;
    const auto stamp = [&](Vec2i corner, int covered) {
        for (int y = 0; y < penSize.y; ++y) {
            uint8_t* row = &wide.values[(corner.y + y) * wide.size.x + corner.x];
            const int* penRow = &pen[static_cast<size_t>(y) * penSize.x];
            for (int x = 0; x < penSize.x; ++x) row[x] = std::clamp<int>(penRow[x] + covered, row[x], FULL);
        }
    };
    for (int y = 0; y < shape.size.y; ++y) {
        for (int x = 0; x < shape.size.x; ++x) {
            if (IsOnEdge(shape, x, y)) stamp(Vec2i(x, y) - before, At(shape, x, y));
        }
    }
    return wide;
}

Bitmap InWhite(const Coverage& shape) {
    Bitmap bitmap(shape.size);
    std::fill(bitmap.bytes.begin(), bitmap.bytes.end(), FULL);
    for (size_t i = 0; i < shape.values.size(); ++i) bitmap.bytes[(i + 1) * Bitmap::CHANNELS - 1] = shape.values[i];
    return bitmap;
}

} // namespace

GlyphAtlas::Cut GlyphAtlas::Cut::For(const TextStyle& style, float windowPixels) {
    const float wanted = std::max(windowPixels, std::min(windowPixels * OVERSAMPLING, LARGEST_OVERSAMPLED));
    const int pixelSize = *std::lower_bound(PIXEL_SIZES.begin(), PIXEL_SIZES.end() - 1, static_cast<int>(wanted));
    const auto steps = [&](float length) {
        const float share = std::clamp(length / style.size, 0.f, 1.f);
        return static_cast<int>(std::lround(share * static_cast<float>(pixelSize) * STEPS_PER_PIXEL));
    };
    return {style.typeface, pixelSize, steps(style.outline), steps(style.shadow)};
}

std::optional<GlyphAtlas::Glyph> GlyphAtlas::Find(char32_t letter, const Cut& cut) {
    const auto [entry, isNew] = glyphs.try_emplace({letter, cut});
    if (isNew && !overflowed) entry->second = Make(letter, cut);
    return entry->second;
}

bool GlyphAtlas::StartOver(bool grow) {
    if (grow && side == LARGEST_SIDE) return false;
    if (grow) side *= 2;
    overflowed = false;
    glyphs.clear();
    shelves.clear();
    patches.clear();
    return true;
}

std::optional<GlyphAtlas::Glyph> GlyphAtlas::Make(char32_t letter, const Cut& cut) {
    const Coverage shape =
        Widened(fonts.Rasterize(cut.typeface, letter, cut.pixelSize), static_cast<float>(cut.outline) / STEPS_PER_PIXEL,
                static_cast<float>(cut.shadow) / STEPS_PER_PIXEL);
    if (shape.values.empty()) return std::nullopt;
    const std::optional<Vec2i> corner = Reserve(shape.size);
    if (!corner) {
        overflowed = true;
        return std::nullopt;
    }
    patches.push_back({*corner, InWhite(shape)});

    // The quad ends in the middle of the clear pixels around the shape.
    const Vec2 bottomLeft = Vec2(0, shape.size.y) + Vec2(0.5f, -0.5f);
    const Vec2 topRight = Vec2(shape.size.x, 0) + Vec2(-0.5f, 0.5f);
    const auto place = [&](Vec2 pixel) { return (pixel - Vec2(shape.origin)) / Vec2(cut.pixelSize, -cut.pixelSize); };
    const auto uv = [&](Vec2 pixel) { return (Vec2(*corner) + pixel) / static_cast<float>(side); };
    return Glyph{{place(bottomLeft), place(topRight)}, uv(bottomLeft), uv(topRight)};
}

std::optional<Vec2i> GlyphAtlas::Reserve(Vec2i size) {
    constexpr int HEIGHT_STEP = 8;
    const int height = (size.y + HEIGHT_STEP - 1) / HEIGHT_STEP * HEIGHT_STEP;
    auto shelf = std::find_if(shelves.begin(), shelves.end(), [&](const Shelf& candidate) {
        return candidate.height == height && candidate.free.x + size.x <= side;
    });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().free.y + shelves.back().height;
        if (top + height > side || size.x > side) return std::nullopt;
        shelf = shelves.insert(shelves.end(), {{0, top}, height});
    }
    const Vec2i corner = shelf->free;
    shelf->free.x += size.x;
    return corner;
}
