#pragma once

#include "platform/core/Math.h"
#include "platform/draw/Sorting.h"

#include <array>
#include <cstdint>
#include <vector>

class Polygon;
struct Texture;

/// How triangles are put on the picture. Those of one material can share a draw call.
struct Material {
    /// Null for plain colour.
    const Texture* texture = nullptr;
    bool additive = false;

    bool operator==(const Material&) const = default;
};

/// One frame as triangles in the world, ready for any back end. It is good until the game runs on.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        std::array<uint8_t, 4> color;
    };
    /// One draw call: a stretch of `Vertices`, three to a triangle.
    struct Batch {
        Material material;
        size_t first = 0;
        size_t count = 0;
    };

    void Clear();
    /// Polygons of equal sorting show in the order they were added.
    void Add(const Polygon& polygon, Color color, Material material, Sorting sorting);
    /// Sorts what was added and joins it into as few batches as leave the picture the same.
    void Finish();

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    /// Neighbouring polygons of one material and sorting.
    struct Run {
        Batch triangles;
        Sorting sorting;
        Rect bounds;
    };
    using Group = std::vector<const Run*>;

    static void Join(std::vector<Group>& groups, const Run& run);

    std::vector<Vertex> added;
    std::vector<Run> runs;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};
