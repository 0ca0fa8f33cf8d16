#pragma once

#include "board/model/level/Enums.h"
#include "board/model/pieces/StripeDirection.h"
#include "foundation/ObjectPool.h"

namespace Cordale::Game::Common {

/// The one factory of effects; its pools are children of its object.
class FxPool : public Component {
public:
    static inline Ref<FxPool> Instance;

    // Effects that return to their pools by themselves
    Ref<ObjectPool> fxCandyPool, wrappedCandyExplosion, colorBombExplosion, BomxBomPool, boomActivePool;
    Ref<ObjectPool> horizontalStripedCandyExplosion, verticalStripedCandyExplosion;
    Ref<ObjectPool> iceExplosion, prisonExplosion, chocolateExplosion, biscuitExplosion, teddyElementExplosion;
    Ref<ObjectPool> spawnSpecialPool, monkeyTeleportPool, beeBreakPool, khoaiTayParticlePool;
    Ref<ObjectPool> fadeTextPool, complimentTextPool, damageBossTextPool, specialBGHightlightingPool;

    // Effects that whoever took them gives back
    Ref<ObjectPool> gem5ArrowPool, gemImpactPool, beePool, rocketProjectilePool;
    Ref<ObjectPool> movePool, OneMoveTextPool, collectSpecialFxPool;
    Ref<ObjectPool> bringDownArrowPool, glowToolBossPool;

    /// Takes an effect from a pool and places it.
    static Ref<Object> Show(Ref<ObjectPool> pool, Vec2 position);

    /// A burst in the colour of a candy.
    Ref<Object> GetCandyExplosionPool(CandyColor color);
    Ref<Object> GetPrisonExplosion() { return prisonExplosion->GetObject(); }
    Ref<Object> GetIceExplosion() { return iceExplosion->GetObject(); }
    Ref<Object> GetBiscuitExplosion() { return biscuitExplosion->GetObject(); }
    Ref<Object> GetTeddyElementExplosion() { return teddyElementExplosion->GetObject(); }
    /// Empty for a block that leaves without an effect.
    Ref<ObjectPool> GetSpecialBlockExplosion(SpecialBlockType block) const;
    Ref<ObjectPool> GetStripedCandyExplosionPool(StripeDirection direction) const;
    /// Whether no sweep is under way.
    bool AllStripedEffectHideAll() const;

    void FadeTileScore(int score, Vec2 position);
    /// A little higher, to stay clear of the score of the piece in the same cell.
    void FadeElementScore(int score, Vec2 position);
    void SpawnFxCreateSpecialCandy(Vec2 position);

private:
    void OnCreate() override;
};

} // namespace Cordale::Game::Common
