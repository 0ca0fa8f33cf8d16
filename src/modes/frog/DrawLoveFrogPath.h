#pragma once

#include "board/model/level/Level.h"
#include "platform/objects/Object.h"
#include "platform/objects/Template.h"

#include <vector>

/// Lays the frog's path on the board, one piece to a cell. A corner is named after the corner of a rectangle that it
/// would be: the top left one leads right and down.
class DrawLoveFrogPath : public Component {
public:
    static inline Ref<DrawLoveFrogPath> Instance;

    /// The cap of both ends.
    Template StartPath;
    Template horiztionLine, verticleLine;
    Template cornerTopLeft, cornerTopRight, cornerBottomLeft, cornerBottomRight;

    void DrawPath(const std::vector<FrogData>& path);
    static Vec2 GetPosition(FrogData cell);

private:
    void OnCreate() override { Instance = this; }

    const Template& PieceBetween(FrogData before, FrogData cell, FrogData after) const;
};
