// What is drawn under and around the pieces: cells, borders, teddies, exits and portals.

#include "board/engine/BoardHelpers.h"

#include "board/model/elements/BackGroundTile.h"
#include "board/model/elements/Teleport.h"
#include "platform/draw/Renderers.h"

#include <bit>

using namespace BoardHelpers;

namespace {

// Builds the scenery from the level data, placing it by the cells' positions. CreateBackground
// makes a tile for each cell that is not a hole and gives it a border that depends on which
// neighbours are missing. The teddy, exit and portal methods each place their pictures and keep
// them in a list of their own for later lookup.
constexpr float BRING_DOWN_KHOAI_TAY_OFFSET = 0.75f;
constexpr float COLUMN_MASK_LIFT = GameBoard::TILE_SIZE / 2 + 0.08f;
constexpr float PAD_OFFSET = GameBoard::TILE_SIZE * 2 / 3;
constexpr int TEDDY_ORDER = -2;
constexpr float SAME_PLACE = 0.1f;

// One bit a side, so that any set of open sides fits in one number and can be matched in a single
// switch.
enum Side : unsigned { NORTH = 1, SOUTH = 2, WEST = 4, EAST = 8 };

/// The angle of the border piece for a cell whose given sides face a hole or the board's edge.
float BorderRotation(unsigned openSides) {
    switch (openSides) {
    case NORTH:
    case NORTH | WEST:
    case WEST | EAST:
    case NORTH | WEST | EAST: return 90;
    case WEST:
    case SOUTH | WEST:
    case NORTH | SOUTH | WEST: return 180;
    case SOUTH:
    case SOUTH | EAST:
    case SOUTH | WEST | EAST: return 270;
    // Covers a cell with no open side or all four, and the sets EAST, NORTH with EAST, NORTH with
    // SOUTH, and NORTH, SOUTH and EAST.
    default: return 0;
    }
}

Vec2 OffsetBringDownHole() { return {0, -GameBoard::TILE_SIZE * BRING_DOWN_KHOAI_TAY_OFFSET}; }

} // namespace

void GameBoard::CreateBackground() {
    // Holes keep their null entry, so the list can be indexed in the same way as the cells.
    backGroundTiles.assign(CellCount(), nullptr);
    for (int index = 0; index < CellCount(); ++index) {
        const Vec2i cell = GetPosition(index);
        if (IsHole(cell.x, cell.y)) continue;
        backGroundTiles[index] = CreateBackgroundCell(cell.x, cell.y);
        if (cell.y == GetTopTileY(cell.x))
            FxPool::Show(tilePool->maskColPool, tilePositions[index] + Vec2(0, COLUMN_MASK_LIFT));
    }
}

Ref<Object> GameBoard::CreateBackgroundCell(int x, int y) {
    const auto ifOpen = [this](int nextX, int nextY, Side side) {
        return !IsValidPosition(nextX, nextY) || IsHole(nextX, nextY) ? side : 0U;
    };
    // Rows count downwards, so the neighbour to the north is at y - 1.
    const unsigned open =
        ifOpen(x, y - 1, NORTH) | ifOpen(x, y + 1, SOUTH) | ifOpen(x - 1, y, WEST) | ifOpen(x + 1, y, EAST);
    // Two open sides can face each other or meet at a corner, and the count alone cannot tell
    // which. NORTH with SOUTH is a corridor at angle 0; NORTH with WEST also counts 2, but is a
    // corner at angle 90.
    const bool isCorridor = open == (NORTH | SOUTH) || open == (WEST | EAST);

    const Ref<Object> cell = tilePool->GetBackgroundTile((x + y) % 2 == 0);
    cell->SetPosition(GetTilePosition(x, y));
    const Ref<BackGroundTile> background = cell->Get<BackGroundTile>();
    background->Setup(this, x, y);
    background->SetBorder(std::popcount(open), BorderRotation(open), isCorridor);
    return cell;
}

// Gives null both outside the board and for a hole.
Ref<Object> GameBoard::GetBackgroundTile(int x, int y) const {
    return IsValidPosition(x, y) ? backGroundTiles.at(GetIndex(x, y)) : Ref<Object>();
}

void GameBoard::ResetLevelDataForTeddyGoal() {
    collectedTeddyNumber = 0;
    collectedTeddies.clear();
    for (const TeddyLevelStore& teddy : level->teddies) {
        const Vec2i size = Utils::GetTeddySize(teddy.teddySize);
        const bool isThin = teddy.teddyElementType == TeddyElementType::TeddyX1;
        // DrawTeddy may return null, which goes into the list as well. Whoever walks teddyGoes has
        // to check for it, as GetTeddy1X1 does.
        teddyGoes.push_back(DrawTeddy(teddy.startX, teddy.startY, size.x, size.y,
                                      isThin ? ElementType::TeddyX1 : ElementType::TeddyX2));
    }
}

Ref<Object> GameBoard::DrawTeddy(int startTeddyX, int startTeddyY, int teddyWith, int teddyHeight,
                                 ElementType teddyType) const {
    // The teddy's far corner, which must lie within the cell count and carry the matching element,
    // or nothing is drawn. For a teddy 2 wide and 1 high at (3, 4) this is cell (4, 4), and the
    // picture is centred halfway between the two.
    const int last = GetIndex(startTeddyX + teddyWith - 1, startTeddyY + teddyHeight - 1);
    if (last >= CellCount() || level->tiles[last]->aboveElement != teddyType) return {};

    const std::string name = fmt::format("Teddy{0}x{1}", teddyWith, teddyHeight);
    const Ref<Object> picture = Object::Create(name);
    picture->Add<SpriteRenderer>(Sprite("Teddy/" + name), Sorting("BelowGem", TEDDY_ORDER));
    picture->SetPosition(Lerp(GetTilePosition(startTeddyX, startTeddyY), tilePositions[last], 0.5f));
    return picture;
}

// Searches by position, as the pictures do not record their cell. The coordinates are cut down to
// whole cells first.
Ref<Object> GameBoard::GetTeddy1X1(float x, float y) const {
    const Vec2 center = GetTilePosition(static_cast<int>(x), static_cast<int>(y));
    for (const Ref<Object> picture : teddyGoes) {
        if (picture && glm::distance(picture->Position(), center) < SAME_PLACE) return picture;
    }
    return {};
}

void GameBoard::IeAppearBringDown() {
    // Cleared before the goal is checked, so a level without that goal ends up with an empty list.
    bringDownHoles.clear();
    if (!level->ContainGoal<CollectCollectableGoal>()) return;
    for (const Coor exit : level->bringdownPositions) {
        const Vec2 position = GetTilePosition(exit.x, exit.y) + OffsetBringDownHole();
        bringDownHoles.push_back(FxPool::Show(fxPool->bringDownArrowPool, position));
    }
}

void GameBoard::CreateTeleportPads() {
    teleportTiles.clear();
    for (const TeleportData& end : level->teleports) {
        // Pieces fall into an entrance and come out of an exit from above, so the entrance's pad
        // sits below its cell and the exit's pad above.
        const Vec2 offset{0, IsEntrance(&end) ? -PAD_OFFSET : PAD_OFFSET};
        const Ref<Object> pad = FxPool::Show(tilePool->teleportPool, GetTilePosition(end.x, end.y) + offset);
        const Ref<TeleportSkin> skin = pad->Get<TeleportSkin>();
        // Ends with indices 0 and 1 share skin 0, 2 and 3 share skin 1, and so on, which gives
        // both ends of a pair the same look.
        skin->SetSkin(end.index / 2);
        skin->SetTeleport(IsEntrance(&end));
        teleportTiles.push_back(pad);
    }
}
