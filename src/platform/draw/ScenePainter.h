#pragma once

#include "platform/draw/DrawList.h"
#include "platform/draw/GlyphAtlas.h"
#include "platform/draw/Painter.h"

#include <optional>
#include <vector>

/// Turns the scene tree into a draw list. It needs no window; keep one from frame to frame, for its glyphs.
class ScenePainter {
public:
    explicit ScenePainter(Fonts& fonts) : glyphs(fonts) {}

    /// The game as it is now.
    const DrawList& Paint();
    GlyphAtlas& Glyphs() { return glyphs; }

private:
    /// What an object hands down to its children.
    struct Inherited {
        Affine transform;
        float poseAlpha = 1;
        float groupAlpha = 1;
        Rect clip;
        std::optional<Sorting> canvas;
    };
    struct Placed {
        Drawable* drawable;
        Placement placement;
    };

    void Collect(Object& object, Inherited state);
    void CollectComponents(const Object& object, Inherited& state);
    void PaintCollected();

    GlyphAtlas glyphs;
    DrawList list;
    Rect view;
    std::vector<Placed> drawables;
    std::vector<Rect> masks;
};
