#pragma once

#include "board/model/factories/CandyData.h"
#include "board/model/pieces/StripeDirection.h"
#include "foundation/ObjectPool.h"

#include <array>
#include <vector>

namespace Cordale::Game::Common {

/// The one factory of pieces, layers and cells; its pools are children of its object. What it hands out is switched
/// on and has its look, and the caller places it. A `color` is the level's logical one and passes through the colour
/// permutation; a `shownColor` is used as it is.
class TilePool : public Component {
public:
    static inline Ref<TilePool> Instance;

    /// Layers, the weakest first.
    std::array<Sprite, 3> biscuitSprites, prisonSprites, iceSprites;
    std::array<Sprite, 2> teddySprites;
    /// Dark, then light.
    std::array<Sprite, 2> bgSprites;
    /// In the order of `CollectableType`.
    std::array<Sprite, 3> bringDownSprites;

    Ref<ObjectPool> candyPool, stripedCandyPool, wrappedCandyPool, colorBombCandyPool, monkeyPool, bringDownPool;
    std::array<Ref<ObjectPool>, PLAYABLE_COLOR_COUNT> counterBombPools;
    Ref<ObjectPool> bugPool, chocolatePool, unbreakablePool, rocketPool, beeHousePool;
    Ref<ObjectPool> snailPool, frogPool, frogRewardPool;
    Ref<ObjectPool> elementPool, bgTilePool, borderPool, maskColPool, teleportPool, linePatchPool;

    Ref<Object> GetCandyPool(CandyColor color);
    Ref<Object> GetCounterBoomb(CandyColor color);
    Ref<Object> GetMonkeyCandy(CandyColor color);
    Ref<Object> GetMonkeyCandyNoSwitch(CandyColor shownColor);
    Ref<Object> GetSnail(CandyColor shownColor);
    Ref<Object> GetStripedCandy(StripeDirection direction, CandyColor shownColor);
    Ref<Object> GetWrappedCandy(CandyColor shownColor);
    Ref<Object> GetCollectable(CollectableType kind);
    Ref<Object> GetFrogPrince(CandyColor color);
    Ref<Object> GetFrogPrinceReward();
    Ref<ObjectPool> GetSpecialBlockPool(SpecialBlockType block) const;

    /// Each of these throws for a layer of another family.
    Ref<Object> GetBiscuit(ElementType element);
    Ref<Object> GetTeddyElement(ElementType element);
    Ref<Object> GetPrison(ElementType element);
    Ref<Object> GetIce(ElementType element);
    Sprite GetIceSprite(ElementType element) const;

    Ref<Object> GetBackgroundTile(bool isDark);
    float GetBorderWidth();
    void DrawLinePath(const std::vector<Vec2>& points);

    static const CandyData& candyData();

private:
    void OnCreate() override;
};

} // namespace Cordale::Game::Common
