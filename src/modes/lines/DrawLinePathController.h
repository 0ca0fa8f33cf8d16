#pragma once

#include "platform/draw/Renderers.h"
#include "platform/objects/Template.h"

#include <array>
#include <vector>

/// Draws polygons as lines with rounded corners, and marks their points for a developer.
class DrawLinePathController : public Component {
public:
    static inline Ref<DrawLinePathController> Instance;

    /// Points to a corner.
    int smooth = 32;
    /// How far from a corner its rounding begins.
    float radius = 0.3f;
    bool isShowVextexs = false;
    Template lineRenderPrefab, dotPrefab;
    /// The polygon that was rounded last.
    std::vector<Vec2> smoothPositions;

    /// Clockwise from the top left.
    static std::array<Vec2, 4> GetSquarePositions(Vec2 center, float width);
    /// Rounds the corners first, and so extends `positions` as `RoundedPositions` does.
    Ref<LineRenderer> CreateLine(std::vector<Vec2>& positions, bool loop);
    /// Takes the points as they are.
    Ref<LineRenderer> CreateLine(bool loop, const std::vector<Vec2>& positions) const;
    /// One curve for each corner of the closed polygon, from that at its second point on. The polygon's first two
    /// points are appended to `positions` to close it.
    std::vector<Vec2> RoundedPositions(std::vector<Vec2>& positions) const;
    void TestLine() const { CreateLine(true, smoothPositions); }
    void DrawDotLine(const std::vector<Vec2>& positions, Color color, int order) const;

private:
    void OnCreate() override { Instance = this; }
};

/// Holds the line on its own object.
class DrawLinePatch : public Component {
public:
    Ref<LineRenderer> lineRender;

private:
    void OnCreate() override { lineRender = Get<LineRenderer>(); }
};
