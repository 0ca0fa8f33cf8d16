#pragma once

#include "foundation/Forward.h"
#include "platform/objects/Object.h"

namespace Cordale::Game::Common {

/// The look of a portal: entrance or exit, in the colour of its pair.
class TeleportSkin : public Component {
public:
    Ref<Object> startTeleport, endTeleport;

    void SetTeleport(bool isStart);
    /// From 0 to 4.
    void SetSkin(int skinIndex);
};

/// What a portal shows when a piece passes through it.
class TeleportAnimation : public Component {
public:
    Ref<Animator> ani;

    void Spawn();
    void EmitParticle();
};

/// Marks a portal.
class FallingTele : public Component {};

} // namespace Cordale::Game::Common
