/*
 * Draws test shapes: outlined grid cells and a single triangle. For the grid, an index becomes a
 * column and row, then a centre, then two squares, each drawn by its own line object.
 */
#include "devtools/demos/DrawingDemos.h"

#include "foundation/FileUtils.h"
#include "platform/draw/Renderers.h"

void DrawBackground::OnFirstRun() {
    list.push_back(1234);
    // Taken after the append, because growing the vector can move its elements and leave an
    // earlier view dangling.
    read = list;
}

void DrawBackground::DrawBoard() const {
    for (int index = 0; index < CELL_COUNT; ++index) {
        // With a width of 5, index 7 is column 2 in row 1.
        if (drawCellList.at(index)) DrawLineCell(index % width, index / width);
    }
}

void DrawBackground::DrawLineCell(int x, int y) const {
    const Vec2 center = GetPositionCell(x, y);
    // A cell size of 10 and a padding of 0.2 give half-widths of 5.2 and 4.8.
    DrawLineRender(GetSquare(center, CellSize / 2 + linePadding));
    DrawLineRender(GetSquare(center, CellSize / 2 - linePadding));
}

std::vector<Vec2> DrawBackground::GetSquare(Vec2 position, float radius) {
    std::vector<Vec2> path{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    for (Vec2& corner : path) corner = position + corner * radius;
    return path;
}

void DrawBackground::DrawLineRender(std::vector<Vec2> path) const {
    linePrefab.Instantiate(object)->Get<LineRenderer>()->points = std::move(path);
}

void BorderBackgroundDraw::OnCreate() { level = FileUtils::LoadLevelFile(testLevel); }

void MeshDrawDemo::CreateMeshDemo() const {
    const Ref<MeshRenderer> mesh = Get<MeshRenderer>();
    mesh->vertices = {{0, 0}, {0, 1}, {1, 0}};
    mesh->uvs.clear();
    mesh->triangles = {0, 1, 2};
}
