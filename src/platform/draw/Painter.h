#pragma once

#include "platform/draw/DrawList.h"
#include "platform/draw/Drawable.h"
#include "platform/draw/Polygon.h"
#include "platform/draw/Sprite.h"

#include <span>
#include <vector>

class GlyphAtlas;

/// What the objects above a drawable make of it.
struct Placement {
    /// From the drawable's space to the world, poses included.
    Affine transform;
    float alpha = 1;
    /// The part of the world it may show in.
    Rect clip;
    Sorting sorting;
};

/// Takes one drawable's shapes, in the space of its object, and puts what can be seen of them on the draw list. The
/// drawable's colour, blending and masking apply to all it paints. An empty sprite paints plain colour wherever an
/// area is given.
class Painter {
public:
    Painter(const Drawable& subject, const Placement& where, std::span<const Rect> spriteMasks, DrawList& target,
            GlyphAtlas& lettering);

    /// The length of a reference pixel in the drawable's units.
    float UnitsPerPixel() const;
    /// How many pixels of the window one of the drawable's units covers.
    float WindowPixelsPerUnit() const;
    bool Sees(const Rect& area) const { return place.transform.Bounds(area).Overlaps(place.clip); }
    GlyphAtlas& Glyphs() const { return glyphs; }

    /// What follows is given in the world's space.
    void UseWorldSpace() { place.transform = {}; }
    /// Of what follows, only the part inside all of `planes` shows.
    void SetCuts(std::vector<HalfPlane> planes) { cuts = std::move(planes); }

    /// `placing` maps the sprite's reference pixels, counted from its pivot, into the drawable's space.
    void PaintSprite(const Sprite& sprite, const Affine& placing, Color tint = WHITE, bool additive = false);
    void PaintStretched(const Sprite& sprite, const Rect& area);
    /// Stretches all but the sprite's borders, which shrink only where the area is too small for them.
    void PaintSliced(const Sprite& sprite, const Rect& area, const Affine& placing = {});
    /// The corners' `uv` are fractions of the sprite from its bottom left.
    void PaintTriangle(const Sprite& sprite, std::array<Polygon::Corner, 3> corners);
    void Paint(Polygon polygon, Material material, Color tint = WHITE);

private:
    void PaintMasked(Polygon polygon, std::span<const Rect> masksLeft, Material material, Color color);

    const Drawable& drawable;
    Placement place;
    std::span<const Rect> masks;
    DrawList& list;
    GlyphAtlas& glyphs;
    std::vector<HalfPlane> cuts;
};
