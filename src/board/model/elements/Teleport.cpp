/*
 * Sets which face of a portal shows and which looping animation it plays, and starts the effects
 * of a passing piece.
 */
#include "board/model/elements/Teleport.h"

#include "board/model/factories/FxPool.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Rig.h"

#include <stdexcept>

namespace Cordale::Game::Common {

void TeleportSkin::SetTeleport(bool isStart) {
    startTeleport->SetActive(isStart);
    endTeleport->SetActive(!isStart);
}

void TeleportSkin::SetSkin(int skinIndex) {
    constexpr int SKIN_COUNT = 5;
    if (skinIndex >= SKIN_COUNT) throw std::runtime_error("Teleport chi co 5 cai thoi");
    // Both faces get the animation, so either one SetTeleport shows matches the pair. Index 0
    // plays "portal1" and index 4 "portal5".
    for (const Ref<Object> face : {startTeleport, endTeleport}) {
        face->GetInChildren<Rig>(Search::All)->Play("portal" + std::to_string(skinIndex + 1), Repeat::Loop);
    }
}

void TeleportAnimation::Spawn() { ani->SetTrigger("Spawn"); }

// FxPool must have claimed its Instance before this runs.
void TeleportAnimation::EmitParticle() { FxPool::Instance->SpawnFxCreateSpecialCandy(Position()); }

} // namespace Cordale::Game::Common
