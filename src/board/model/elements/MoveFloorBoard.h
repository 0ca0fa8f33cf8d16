#pragma once

#include "board/model/level/Level.h"
#include "platform/objects/Object.h"

#include <vector>

namespace Cordale::Game::Common {

/// Carries the pieces on the level's moving floors one cell onward. It sits on the board's object.
class MoveFloorBoard : public Component {
public:
    static constexpr float FLOOR_MOVE_TIME = 0.2f;

    bool HasMoveFloor() const;
    Routine IEMoveFloor(std::vector<FloorData> chain);
};

} // namespace Cordale::Game::Common

namespace WaterExtension {

/// Whether the chain's last cell is next to its first.
bool isFloorClose(const std::vector<FloorData>& chain);

} // namespace WaterExtension
