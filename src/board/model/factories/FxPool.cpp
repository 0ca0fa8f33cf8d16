/*
 * Hands out effects from the pools and sets what depends on the case: colour, direction, score or
 * place. Show takes and places an effect in one step, whereas the Get methods leave placing, and
 * for those that return a pool also taking, to the caller.
 */
#include "board/model/factories/FxPool.h"

#include "board/model/factories/TilePool.h"
#include "foundation/Singleton.h"
#include "scenes/effects/CandyFx.h"
#include "scenes/effects/FadeText.h"

namespace Cordale::Game::Common {

void FxPool::OnCreate() { ClaimInstance(Instance, this); }

Ref<Object> FxPool::Show(Ref<ObjectPool> pool, Vec2 position) {
    const Ref<Object> effect = pool->GetObject();
    effect->SetPosition(position);
    return effect;
}

Ref<Object> FxPool::GetCandyExplosionPool(CandyColor color) {
    // Looked up before the pool is touched, so a colour without a record throws before a burst is
    // taken.
    const auto& look = TilePool::candyData().GetCandyColorData(color);
    const Ref<Object> burst = fxCandyPool->GetObject();
    burst->Get<CandyFx>()->setColor(look.startColor, look.endColor);
    return burst;
}

Ref<ObjectPool> FxPool::GetSpecialBlockExplosion(SpecialBlockType block) const {
    return block == SpecialBlockType::Chocolate ? chocolateExplosion : nullptr;
}

Ref<ObjectPool> FxPool::GetStripedCandyExplosionPool(StripeDirection direction) const {
    return direction == StripeDirection::Vertical ? verticalStripedCandyExplosion : horizontalStripedCandyExplosion;
}

bool FxPool::AllStripedEffectHideAll() const {
    // If the horizontal pool answers false, the vertical one is not asked.
    return horizontalStripedCandyExplosion->HideAll() && verticalStripedCandyExplosion->HideAll();
}

void FxPool::FadeTileScore(int score, Vec2 position) {
    Show(fadeTextPool, position)->Get<FadeText>()->SetText(score, false);
}

void FxPool::FadeElementScore(int score, Vec2 position) {
    constexpr float LIFT = 0.5f;
    // The lift and the true flag set this text apart from that of FadeTileScore.
    Show(fadeTextPool, position + Vec2(0, LIFT))->Get<FadeText>()->SetText(score, true);
}

void FxPool::SpawnFxCreateSpecialCandy(Vec2 position) { Show(spawnSpecialPool, position); }

} // namespace Cordale::Game::Common
