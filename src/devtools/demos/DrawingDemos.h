#pragma once

#include "foundation/Forward.h"
#include "platform/objects/Object.h"
#include "platform/objects/Template.h"

#include <span>

/// Outlines the cells of a grid, each with two squares.
class DrawBackground : public Component {
public:
    float CellSize = 10;
    /// How far each square lies from the cell's edge.
    float linePadding = 0.2f;
    int width = 5, height = 5;
    Template linePrefab;
    /// Which cells are drawn, row by row.
    std::vector<bool> drawCellList;
    std::vector<int> list{1, 4, 3, 5, 6, 2, 8, 9};
    /// A view of `list`, from the first run on.
    std::span<const int> read;

    void DrawBoard() const;
    Vec2 GetPositionCell(int x, int y) const { return (Vec2(x, y) + 0.5f) * CellSize; }
    void DrawLineCell(int x, int y) const;
    /// Clockwise from the top left corner and back to it.
    static std::vector<Vec2> GetSquare(Vec2 position, float radius);
    void DrawLineRender(std::vector<Vec2> path) const;

private:
    static constexpr int CELL_COUNT = 25;

    void OnCreate() override { drawCellList.insert(drawCellList.end(), CELL_COUNT, true); }
    void OnFirstRun() override;
};

/// Loads a level to try a border on.
class BorderBackgroundDraw : public Component {
public:
    std::shared_ptr<Level> level;
    int testLevel = 1;

private:
    void OnCreate() override;
};

/// Gives the mesh on its object one triangle.
class MeshDrawDemo : public Component {
public:
    void CreateMeshDemo() const;
};
