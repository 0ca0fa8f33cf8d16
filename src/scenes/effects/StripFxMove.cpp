/*
 * Runs a line sweep on a pooled effect whose two arms fly apart from the middle. Launch raises the
 * board's `PhysicMoveCount`, and Finish lowers it again once `moveTime` has passed and the object
 * is back in its pool, so the two must stay paired.
 */
#include "scenes/effects/StripFxMove.h"

#include "board/engine/GameBoard.h"
#include "board/model/elements/ClearWithPhysic.h"
#include "board/model/factories/FxPool.h"
#include "foundation/TaskUtil.h"

namespace {

/// How far each arm travels, which is well past the edge of any board.
constexpr float REACH = 20;

void SendArm(Ref<Object> arm, Vec2 way, float seconds) {
    // A pooled arm may still carry the tween and the place of its last use, so both are cleared
    // before the new move.
    Tweens::KillAll(arm);
    arm->SetLocalPosition(Vec2(0));
    Tweens::LocalMove(arm, way, seconds).SetFixedStep();
}

} // namespace

void StripFxMove::Launch(Ref<GameBoard> board, StripeDirection direction, Vec2i cell, int damage) {
    const Ref<ObjectPool> pool = board->fxPool->GetStripedCandyExplosionPool(direction);
    FxPool::Show(pool, board->GetTilePosition(cell.x, cell.y))->Get<StripFxMove>()->SetDamage(damage);
    ++board->PhysicMoveCount;
}

void StripFxMove::SetDamage(int damage) {
    for (const Ref<Object> arm : {fx1, fx2}) {
        arm->Get<ClearWithPhysic>()->Damage = damage;
        arm->Get<ClearWithPhysic>()->direction = direction;
    }
}

void StripFxMove::OnActivate() {
    const Vec2 way = direction == StripeDirection::Horizontal ? Vec2(REACH, 0) : Vec2(0, REACH);
    SendArm(fx1, -way, moveTime);
    SendArm(fx2, way, moveTime);
    TaskUtil::Schedule(
        this, [this] { Finish(); }, moveTime);
}

void StripFxMove::Finish() {
    FruitExtensionUtil::DePool(object);
    --GameBoard::Instance->PhysicMoveCount;
}
