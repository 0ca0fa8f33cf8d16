#pragma once

#include "board/model/level/Level.h"
#include "platform/objects/Object.h"
#include "platform/objects/Template.h"

#include <string_view>
#include <vector>

namespace Cordale::Game::Common {

/// One cell of flowing water.
class WaterSkin : public Component {
public:
    Ref<Rig> skeletonAni;

    void SetAnimation(std::string_view name);
};

/// Draws the level's moving floors as water that flows the way they carry.
class WaterFollowPath : public Component {
public:
    static inline Ref<WaterFollowPath> Instance;

    Template waterPrefab;

    void Draw(const Level& level);

private:
    void OnCreate() override { Instance = this; }
    void DrawFloorWater(const std::vector<FloorData>& chain);
};

} // namespace Cordale::Game::Common
