/*
 * Paints a sprite into its object's rectangle and shows a partial fill by cutting the picture, not
 * by squeezing it. Draw picks the area, splits the fill into convex parts and paints the picture
 * once for each part, with that part's half planes as cuts.
 */
#include "platform/ui/Image.h"

#include "platform/draw/Painter.h"

#include <algorithm>
#include <cmath>

namespace {

Rect FittedInto(const Rect& area, Vec2 size) {
    // The smaller ratio decides: a 100 by 50 sprite in a 200 by 200 area has ratios 2 and 4, so it
    // becomes 200 by 100.
    const Vec2 ratios = area.Size() / size;
    return Rect::Around(area.Center(), size * std::min(ratios.x, ratios.y));
}

/// The sector from twelve o'clock, in halves, since a sector of more than half a turn is not convex.
std::vector<std::vector<HalfPlane>> Sector(Vec2 center, float share) {
    const float angle = share * 360 * RADIANS_PER_DEGREE;
    // The normal points to the side that is kept. At a share of 0.25 it is (0, 1), which together
    // with the right half leaves the upper right quarter.
    const HalfPlane beforeHand{center, {-std::cos(angle), std::sin(angle)}};
    const HalfPlane rightHalf{center, {1, 0}};
    if (share <= 0.5f) return {{rightHalf, beforeHand}};
    return {{rightHalf}, {rightHalf.Opposite(), beforeHand}};
}

/// The convex parts of `area` that a fill shows, each as the half planes around it.
std::vector<std::vector<HalfPlane>> FilledParts(Image::Fill fill, float share, const Rect& area) {
    // Holds both extents, but a normal along one axis makes only that coordinate count.
    const Vec2 filled = area.Size() * share;
    switch (fill) {
    case Image::Fill::FromLeft: return {{HalfPlane{area.min + filled, {-1, 0}}}};
    case Image::Fill::FromRight: return {{HalfPlane{area.max - filled, {1, 0}}}};
    case Image::Fill::FromBottom: return {{HalfPlane{area.min + filled, {0, -1}}}};
    case Image::Fill::FromTop: return {{HalfPlane{area.max - filled, {0, 1}}}};
    case Image::Fill::Clockwise: return Sector(area.Center(), share);
    case Image::Fill::Whole: break;
    }
    return {};
}

void PaintTiles(Painter& painter, const Sprite& sprite, const Rect& area, std::vector<HalfPlane> cuts) {
    for (const HalfPlane& edge : HalfPlane::Around(area)) cuts.push_back(edge);
    painter.SetCuts(std::move(cuts));
    const Vec2 size = sprite.Size() * painter.UnitsPerPixel();
    // Rounded up, so an area 250 wide with tiles of 100 gets three columns; the area's own edges,
    // added to the cuts above, trim the third.
    const Vec2i count = glm::ceil(area.Size() / size);
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            const Rect tile{area.min + size * Vec2(x, y), area.min + size * Vec2(x + 1, y + 1)};
            if (painter.Sees(tile)) painter.PaintStretched(sprite, tile);
        }
    }
}

} // namespace

void Image::Draw(Painter& painter) {
    const bool keepsShape = preserveAspect && sprite;
    const Rect area = keepsShape ? FittedInto(object->LocalRect(), sprite.Size()) : object->LocalRect();
    if (!painter.Sees(area)) return;

    const auto paintPart = [&](const std::vector<HalfPlane>& cuts) {
        painter.SetCuts(cuts);
        if (tiled && sprite) {
            PaintTiles(painter, sprite, area, cuts);
        } else if (keepsShape) {
            painter.PaintStretched(sprite, area);
        } else {
            painter.PaintSliced(sprite, area);
        }
    };
    if (fill == Fill::Whole || fillAmount >= 1) {
        paintPart({});
    } else if (fillAmount > 0) {
        for (const auto& part : FilledParts(fill, fillAmount, area)) paintPart(part);
    }
}
