/*
 * Lays one water object on each cell of the level's floor chains and picks its animation from the
 * direction to the next cell. Draw goes through the chains, DrawFloorWater through the cells, and
 * WaveAt settles what the last cell shows. No water object is remembered here, so another Draw
 * adds a second set.
 */
#include "board/model/elements/WaterFollowPath.h"

#include "board/engine/GameBoard.h"
#include "board/model/elements/MoveFloorBoard.h"
#include "platform/animation/Rig.h"

#include <stdexcept>

namespace Cordale::Game::Common {
namespace {

const char* WaveBetween(FloorData from, FloorData to) {
    // Rows count downward: from (2,3) to (2,4) the step is (0,1), "wave down". A step that is not
    // exactly one cell along a row or column throws.
    const Vec2i step{to.x - from.x, to.y - from.y};
    if (step == Vec2i(0, 1)) return "wave down";
    if (step == Vec2i(0, -1)) return "wave up";
    if (step == Vec2i(-1, 0)) return "wave left";
    if (step == Vec2i(1, 0)) return "wave right";
    throw std::runtime_error("Direction not convert to animation string!!");
}

const char* WaveAt(const std::vector<FloorData>& chain, size_t index) {
    if (index + 1 < chain.size()) return WaveBetween(chain[index], chain[index + 1]);
    // The last cell of a closed chain flows back to the first; in an open one it repeats the
    // direction of the step before. A chain of one cell has no such step, and at() throws.
    if (WaterExtension::isFloorClose(chain)) return WaveBetween(chain.back(), chain.front());
    return WaveBetween(chain.at(index - 1), chain.back());
}

} // namespace

void WaterSkin::SetAnimation(std::string_view name) { skeletonAni->Play(name, Repeat::Loop); }

void WaterFollowPath::Draw(const Level& level) {
    for (const std::vector<FloorData>& chain : level.floors) DrawFloorWater(chain);
}

void WaterFollowPath::DrawFloorWater(const std::vector<FloorData>& chain) {
    for (size_t i = 0; i < chain.size(); ++i) {
        const Ref<Object> water = waterPrefab.Instantiate();
        water->SetPosition(GameBoard::Instance->GetTilePosition(chain[i].x, chain[i].y));
        water->Get<WaterSkin>()->SetAnimation(WaveAt(chain, i));
    }
}

} // namespace Cordale::Game::Common
