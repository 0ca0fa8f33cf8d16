/*
 * Recognises the shape of a match from its size, its type and, for a crossing, the lengths of its
 * four arms. `CreateDectector` picks the detector, and `GetShapTiles` asks its `HasShape`. A
 * crossing of five pieces is a T, an L or a plus, and the plus satisfies neither the T nor the L
 * detector.
 */
#include "board/model/matching/ShapeDetector.h"

#include "board/model/pieces/Tile.h"
#include "foundation/Utils.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int LONGEST_ARM = 4;

/// How far a crossing reaches from its centre. The shapes are the same upside down, so "up" may be growing y.
struct Arms {
    explicit Arms(const Match& match) {
        const std::vector<Ref<Tile>> tiles = ShapeDetector::GetTileScripts(match.tiles);
        const Ref<Tile> center = match.centerTile->Get<Tile>();
        up = ShapeDetector::FindWitdhDirectionInMatch(center, tiles, {0, 1});
        down = ShapeDetector::FindWitdhDirectionInMatch(center, tiles, {0, -1});
        right = ShapeDetector::FindWitdhDirectionInMatch(center, tiles, {1, 0});
        left = ShapeDetector::FindWitdhDirectionInMatch(center, tiles, {-1, 0});
    }

    int up, down, right, left;
};

bool IsFive(const Match& match, MatchType type) { return match.tiles.size() == 5 && match.type == type; }

} // namespace

// The caller owns the new detector; a value outside the five cases reaches the throw.
std::unique_ptr<ShapeDetector> ShapeDetector::CreateDectector(ShapeType type) {
    switch (type) {
    case ShapeType::Three: return std::make_unique<ThreeShapeDetector>();
    case ShapeType::Four: return std::make_unique<FourShapeDetector>();
    case ShapeType::Five: return std::make_unique<FiveShapeDectector>();
    case ShapeType::T: return std::make_unique<TShapeDectector>();
    case ShapeType::L: return std::make_unique<LShapeDetector>();
    }
    throw std::runtime_error("Chua viet detector for  : " + NameOf(type));
}

int ShapeDetector::FindWitdhDirectionInMatch(Ref<Tile> center, const std::vector<Ref<Tile>>& tiles, Vec2i direction) {
    // Goes by the coordinates the tiles hold now, so measure before the pieces move.
    const auto holds = [&tiles](Vec2i cell) {
        return std::ranges::any_of(tiles, [cell](Ref<Tile> tile) { return Vec2i(tile->x, tile->y) == cell; });
    };
    // Stops at the first gap: from (4, 4) towards {1, 0}, tiles at (5, 4) and (6, 4) give 2, and
    // one at (8, 4) adds nothing.
    int length = 0;
    while (length < LONGEST_ARM && holds(Vec2i(center->x, center->y) + direction * (length + 1))) ++length;
    return length;
}

std::vector<Ref<Tile>> ShapeDetector::GetTileScripts(const Pieces& pieces) {
    return SelectTypeExtension::GetComponents<Tile>(pieces);
}

// The smallest crossing has five pieces, so three or four can only be a line, be it a row or a
// column.
bool ThreeShapeDetector::HasShape(const Match& match) const { return match.tiles.size() == 3; }

bool FourShapeDetector::HasShape(const Match& match) const { return match.tiles.size() == 4; }

bool FiveShapeDectector::HasShape(const Match& match) const { return IsFive(match, MatchType::Horizontal); }

bool TShapeDectector::HasShape(const Match& match) const {
    // Must come before `Arms`, which reads the centre tile that a line leaves empty.
    if (!IsFive(match, MatchType::XShaped)) return false;
    const Arms arms(match);
    // An arm of 2 leaves two pieces besides the centre: one on each side makes the T, both on one
    // side an L.
    if (arms.up == 2 || arms.down == 2) return arms.left == 1 && arms.right == 1;
    // The same T lying on its side.
    return arms.up == 1 && arms.down == 1 && (arms.left == 2 || arms.right == 2);
}

bool LShapeDetector::HasShape(const Match& match) const {
    if (match.tiles.size() == 5) Log::Info("L shape Dectector");
    if (!IsFive(match, MatchType::XShaped)) return false;
    const Arms arms(match);
    Log::Info(fmt::format("XShaped! upNumber: {} downNumber: {} leftNumber: {} rightNumber: {}", arms.up, arms.down,
                          arms.left, arms.right));
    return (arms.up == 2 || arms.down == 2) && (arms.left == 2 || arms.right == 2);
}
