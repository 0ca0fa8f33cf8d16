/*
 * Turns sprites and shapes into polygons, clips them and hands what is left to the draw list. The
 * sprite and triangle calls all end in `Paint`, which settles the colour, applies the cuts, maps
 * to the world and clips; `PaintMasked` then splits the polygon along the sprite masks. Cuts are
 * in the space the shapes are given in, while the clip and the masks are in the world's, so the
 * order of these steps matters.
 */
#include "platform/draw/Painter.h"

#include "platform/core/Screen.h"
#include "platform/draw/SpriteData.h"

#include <algorithm>

namespace {

Material MaterialOf(const Sprite& sprite) { return {sprite ? sprite.Data()->texture.get() : nullptr}; }

Vec2 UvOf(const Sprite& sprite, Vec2 fraction) { return sprite ? sprite.Data()->Uv(fraction) : Vec2(0); }

/// The factor on a sprite's borders that lets them fit. It is one for both axes, so that round corners stay round.
float BorderFit(Vec2 borders, Vec2 room) {
    // Borders of 20 in a room of 10 give 0.5; borders that fit give 1, so they are never enlarged.
    const auto fit = [](float border, float length) { return border > length && border > 0 ? length / border : 1; };
    return std::max(0.f, std::min(fit(borders.x, room.x), fit(borders.y, room.y)));
}

} // namespace

Painter::Painter(const Drawable& subject, const Placement& where, std::span<const Rect> spriteMasks, DrawList& target,
                 GlyphAtlas& lettering)
    : drawable(subject), place(where), list(target), glyphs(lettering) {
    // Without masking the span stays empty, and `PaintMasked` passes polygons through whole.
    if (subject.masking != Masking::None) masks = spriteMasks;
}

float Painter::UnitsPerPixel() const { return drawable.inCanvas ? 1 : 1 / Screen::PIXELS_PER_UNIT; }

float Painter::WindowPixelsPerUnit() const {
    // The longer axis counts, so something stretched in one direction is measured by its larger
    // scale.
    const float worldUnits = std::max(glm::length(place.transform.xAxis), glm::length(place.transform.yAxis));
    return worldUnits * static_cast<float>(Screen::Size().y) / Screen::View().Size().y;
}

void Painter::PaintSprite(const Sprite& sprite, const Affine& placing, Color tint, bool additive) {
    if (!sprite) return;
    const SpriteData& data = *sprite.Data();
    Polygon quad = Polygon::Quad(data.AroundPivot(), data.uvBottomLeft, data.uvTopRight);
    quad.Map(placing);
    Paint(quad, {data.texture.get(), additive}, tint);
}

void Painter::PaintStretched(const Sprite& sprite, const Rect& area) {
    Paint(Polygon::Quad(area, UvOf(sprite, Vec2(0)), UvOf(sprite, Vec2(1))), MaterialOf(sprite));
}

void Painter::PaintSliced(const Sprite& sprite, const Rect& area, const Affine& placing) {
    // Stands in for an empty sprite; its size of 1 keeps the divisions by `data.size` below
    // defined.
    static const SpriteData plain{.size = Vec2(1)};
    const SpriteData& data = sprite ? *sprite.Data() : plain;
    const Vec2 low = data.borderBottomLeft;
    const Vec2 high = data.borderTopRight;
    const float scale = UnitsPerPixel() * BorderFit((low + high) * UnitsPerPixel(), area.Size());
    // Four points along the diagonal: their x values give the column edges and their y values the
    // row edges of a three by three grid.
    const std::array edges{area.min, area.min + low * scale, area.max - high * scale, area.max};
    const std::array uvs{data.uvBottomLeft, data.Uv(low / data.size), data.Uv(1.f - high / data.size), data.uvTopRight};

    for (size_t y = 0; y + 1 < edges.size(); ++y) {
        for (size_t x = 0; x + 1 < edges.size(); ++x) {
            const Rect cell{{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}};
            // A missing border, or a middle squeezed out by the borders, leaves cells without
            // width or height.
            if (cell.Size().x <= 0 || cell.Size().y <= 0) continue;
            Polygon quad = Polygon::Quad(cell, {uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y});
            quad.Map(placing);
            Paint(quad, MaterialOf(sprite));
        }
    }
}

void Painter::PaintTriangle(const Sprite& sprite, std::array<Polygon::Corner, 3> corners) {
    for (auto& corner : corners) corner.uv = UvOf(sprite, corner.uv);
    Paint({corners[0], corners[1], corners[2]}, MaterialOf(sprite));
}

void Painter::Paint(Polygon polygon, Material material, Color tint) {
    // The tint, the drawable's colour and the inherited alpha multiply, so a zero alpha in any of
    // them hides the shape and spares the clipping below.
    const Color color = tint * drawable.color * WHITE.WithAlpha(place.alpha);
    if (color.a <= 0) return;
    material.additive |= drawable.additive;

    // This has to precede the mapping to the world. After `UseWorldSpace` the mapping changes
    // nothing, and cuts are then read as world planes.
    for (const HalfPlane& cut : cuts) polygon = polygon.Inside(cut);
    polygon.Map(place.transform);
    const Rect bounds = polygon.Bounds();
    if (!bounds.Overlaps(place.clip)) return;
    // A polygon wholly inside the clip skips the four plane cuts.
    if (bounds.Intersection(place.clip) != bounds) {
        for (const HalfPlane& edge : HalfPlane::Around(place.clip)) polygon = polygon.Inside(edge);
    }
    PaintMasked(polygon, masks, material, color);
}

/// Each mask takes its part of the polygon and passes the rest on, so nothing shows twice where masks overlap.
void Painter::PaintMasked(Polygon polygon, std::span<const Rect> masksLeft, Material material, Color color) {
    if (polygon.IsEmpty()) return;
    const Rect bounds = polygon.Bounds();
    while (!masksLeft.empty() && !masksLeft.front().Overlaps(bounds)) masksLeft = masksLeft.subspan(1);

    const bool insideMask = !masksLeft.empty();
    if (insideMask) {
        // Each edge slices off what lies outside it and sends that piece to the remaining masks
        // only; the rest goes on to the next edge. After the last edge, `polygon` is just the part
        // inside this mask, and the pieces do not overlap.
        for (const HalfPlane& edge : HalfPlane::Around(masksLeft.front())) {
            PaintMasked(polygon.Inside(edge.Opposite()), masksLeft.subspan(1), material, color);
            polygon = polygon.Inside(edge);
        }
    }
    // Inside a mask only `VisibleInside` shows. A piece that no mask touches shows for
    // `VisibleOutside`, and for `None`, whose mask list is empty.
    const bool shows = insideMask == (drawable.masking == Masking::VisibleInside);
    if (shows && !polygon.IsEmpty()) list.Add(polygon, color, material, place.sorting);
}
