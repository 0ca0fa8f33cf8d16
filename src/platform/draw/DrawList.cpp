/*
 * Gathers a frame's polygons as triangles and reorders them into few draw calls. `Add` puts each
 * polygon into `added` and extends or opens a run; `Finish` sorts the runs, has `Join` gather them
 * into groups, and copies each group's vertices into one batch. Groups point into `runs`, and runs
 * index `added`, so neither may change while `Finish` works. `Finish` empties nothing, so `Clear`
 * has to come before the next frame's first `Add`.
 */
#include "platform/draw/DrawList.h"

#include "platform/draw/Polygon.h"

#include <algorithm>

namespace {

/// How many batches a run may move back past, to reach one of its own material.
constexpr size_t BATCHES_SEARCHED = 12;

// Adding 0.5 makes the cast round to the nearest step, so 0.5 becomes 128. Clamping comes first
// because casting a float outside the byte's range is undefined.
std::array<uint8_t, 4> ToBytes(Color color) {
    const auto byte = [](float channel) { return static_cast<uint8_t>(std::clamp(channel * 255 + 0.5f, 0.f, 255.f)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

bool AreNear(const Rect& a, const Rect& b) {
    constexpr float GAP = 0.25f;
    return a.Overlaps({b.min - GAP, b.max + GAP});
}

} // namespace

void DrawList::Clear() {
    added.clear();
    runs.clear();
    vertices.clear();
    batches.clear();
}

void DrawList::Add(const Polygon& polygon, Color color, Material material, Sorting sorting) {
    const Rect bounds = polygon.Bounds();
    // A run that took in distant polygons would have bounds covering the empty space between them,
    // and would keep other runs from moving past it in `Join`.
    const bool continuesRun = !runs.empty() && runs.back().triangles.material == material &&
                              runs.back().sorting == sorting && AreNear(runs.back().bounds, bounds);
    if (!continuesRun) runs.push_back({{material, added.size()}, sorting, bounds});

    const auto bytes = ToBytes(color);
    // A fan around corner 0: four corners give the triangles 0, 1, 2 and 0, 2, 3.
    for (int last = 2; last < polygon.Count(); ++last) {
        for (const int i : {0, last - 1, last}) added.push_back({polygon[i].position, polygon[i].uv, bytes});
    }
    Run& run = runs.back();
    run.triangles.count = added.size() - run.triangles.first;
    run.bounds = {glm::min(run.bounds.min, bounds.min), glm::max(run.bounds.max, bounds.max)};
}

void DrawList::Finish() {
    std::stable_sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.sorting < b.sorting; });
    std::vector<Group> groups;
    for (const Run& run : runs) Join(groups, run);

    for (const Group& group : groups) {
        const size_t first = vertices.size();
        for (const Run* run : group) {
            const Vertex* start = &added[run->triangles.first];
            vertices.insert(vertices.end(), start, start + run->triangles.count);
        }
        batches.push_back({group.front()->triangles.material, first, vertices.size() - first});
    }
}

void DrawList::Join(std::vector<Group>& groups, const Run& run) {
    const auto isCovered = [&run](const Run* earlier) { return earlier->bounds.Overlaps(run.bounds); };
    for (size_t back = 1; back <= std::min(groups.size(), BATCHES_SEARCHED); ++back) {
        Group& group = groups[groups.size() - back];
        // Material is compared before overlap, since a run appended to its own group still draws
        // after what it covers there. Moving it below an overlapping group of another material
        // would change the picture, so the search ends at one.
        if (group.front()->triangles.material == run.triangles.material) {
            group.push_back(&run);
            return;
        }
        if (std::any_of(group.begin(), group.end(), isCovered)) break;
    }
    groups.push_back({&run});
}
