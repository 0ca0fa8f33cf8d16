/*
 * Turns taps on pieces into the relative steps that the blender adds up.
 */
#include "scenes/boosters/TwistData.h"

#include "board/model/pieces/Tile.h"
#include "platform/core/Input.h"
#include "platform/physics/Physics.h"

void TwistSetData::OnFrame() {
    if (!Input::PointerPressed()) return;
    const Ref<Object> piece = Physics::ObjectAt(Input::PointerPosition(), Tile::TAG);
    if (!piece) return;
    const Ref<Tile> tile = piece->Get<Tile>();
    // The first tap only sets the start; tapping (3, 4) and then (4, 4) records the step (1, 0).
    if (currentTile) data.points.push_back({tile->x - currentTile->x, tile->y - currentTile->y});
    currentTile = tile;
}
