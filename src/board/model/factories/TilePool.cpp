/*
 * Takes pieces, layers and cells from their pools and dresses them before handing them over.
 * Pieces get their skin from their own component; layers and floor cells share TakePicture, which
 * sets sprite and sorting layer. Methods given a logical colour run it through ShownColor once,
 * and the rest expect that to be done already.
 */
#include "board/model/factories/TilePool.h"

#include "board/model/level/LevelTile.h"
#include "board/model/manager/PuzzleMatchManager.h"
#include "board/model/pieces/CandyMonkey.h"
#include "board/model/pieces/Collectable.h"
#include "board/model/pieces/CounterBomb.h"
#include "board/model/pieces/StripedCandy.h"
#include "board/model/pieces/WrappedCandy.h"
#include "foundation/Singleton.h"
#include "modes/snail/Snail.h"
#include "platform/draw/Renderers.h"

#include <stdexcept>

namespace Cordale::Game::Common {
namespace {

void RequireFamily(bool belongs, const std::string& family) {
    if (!belongs) throw std::runtime_error("INPUT WRONG: Not " + family + " element type");
}

/// For the families that list their strongest member first.
size_t StepsAbove(ElementType weakest, ElementType element) {
    // Gives the index into sprites stored weakest first: if the weakest had enum value 7, an
    // element of value 5 would give 2, the third sprite. An element past the weakest would wrap to
    // a huge index, so RequireFamily has to run first.
    return static_cast<size_t>(weakest) - static_cast<size_t>(element);
}

Ref<Object> TakePicture(Ref<ObjectPool> pool, const Sprite& sprite, std::string_view layer) {
    const Ref<Object> picture = pool->GetObject();
    const Ref<SpriteRenderer> renderer = picture->Get<SpriteRenderer>();
    // Pooled objects are used again for other pictures, so sprite and layer are set on every take.
    renderer->sprite = sprite;
    renderer->sorting.SetLayer(layer);
    return picture;
}

} // namespace

void TilePool::OnCreate() { ClaimInstance(Instance, this); }

// Needs PuzzleMatchManager to have its Instance. The result refers to the manager's own data and
// is not a copy.
const CandyData& TilePool::candyData() { return PuzzleMatchManager::Instance->candyData; }

Ref<Object> TilePool::GetCandyPool(CandyColor color) {
    const Ref<Object> piece = candyPool->GetObject();
    piece->Get<Candy>()->SetNormalCandySkin(ShownColor(color));
    return piece;
}

Ref<Object> TilePool::GetCounterBoomb(CandyColor color) {
    const CandyColor shownColor = ShownColor(color);
    // Each colour has its own pool, picked by the shown colour and not the logical one; at()
    // throws for a colour beyond the playable ones.
    const Ref<Object> piece = counterBombPools.at(static_cast<size_t>(shownColor))->GetObject();
    piece->Get<CounterBomb>()->color = shownColor;
    return piece;
}

// Permutes the colour and passes it on. A colour that is already a shown one belongs in
// GetMonkeyCandyNoSwitch, or it would be permuted twice.
Ref<Object> TilePool::GetMonkeyCandy(CandyColor color) { return GetMonkeyCandyNoSwitch(ShownColor(color)); }

Ref<Object> TilePool::GetMonkeyCandyNoSwitch(CandyColor shownColor) {
    const Ref<Object> piece = monkeyPool->GetObject();
    piece->Get<CandyMonkey>()->SetSkin(shownColor);
    return piece;
}

Ref<Object> TilePool::GetSnail(CandyColor shownColor) {
    const Ref<Object> piece = snailPool->GetObject();
    piece->Get<Snail>()->SetSkin(shownColor);
    return piece;
}

Ref<Object> TilePool::GetStripedCandy(StripeDirection direction, CandyColor shownColor) {
    const Ref<Object> piece = stripedCandyPool->GetObject();
    piece->Get<StripedCandy>()->SetStripedCandySkin(direction, shownColor);
    return piece;
}

Ref<Object> TilePool::GetWrappedCandy(CandyColor shownColor) {
    const Ref<Object> piece = wrappedCandyPool->GetObject();
    piece->Get<WrappedCandy>()->SetWrappedSkin(shownColor);
    return piece;
}

Ref<Object> TilePool::GetCollectable(CollectableType kind) {
    const Ref<Collectable> item = bringDownPool->GetObject()->Get<Collectable>();
    item->type = kind;
    // The enum value is the index, so a new kind needs its sprite at the same position in
    // bringDownSprites.
    item->mainSprite->sprite = bringDownSprites.at(static_cast<size_t>(kind));
    return item->object;
}

// The colour is ignored: the same pool serves whatever is passed.
Ref<Object> TilePool::GetFrogPrince(CandyColor /*color*/) { return frogPool->GetObject(); }

Ref<Object> TilePool::GetFrogPrinceReward() { return frogRewardPool->GetObject(); }

Ref<ObjectPool> TilePool::GetSpecialBlockPool(SpecialBlockType block) const {
    // The position in this list must equal the block's enum value, so the two have to change
    // together. The caller gets the pool itself and takes the object from it.
    const std::array specialBlocks{bugPool, chocolatePool, unbreakablePool, rocketPool, beeHousePool};
    return specialBlocks.at(static_cast<size_t>(block));
}

Ref<Object> TilePool::GetBiscuit(ElementType element) {
    RequireFamily(ElementTypeExtension::IsBiscuit(element), "Biscuit");
    return TakePicture(elementPool, biscuitSprites[StepsAbove(ElementType::Biscuit1, element)], "BelowGem");
}

Ref<Object> TilePool::GetTeddyElement(ElementType element) {
    RequireFamily(ElementTypeExtension::IsTeddy(element), "Teddy");
    return TakePicture(elementPool, teddySprites[StepsAbove(ElementType::TeddyX1, element)], "BelowGem");
}

Ref<Object> TilePool::GetPrison(ElementType element) {
    RequireFamily(ElementTypeExtension::IsPrison(element), "Prison");
    return TakePicture(elementPool, prisonSprites[StepsAbove(ElementType::Prison1, element)], "Element");
}

Ref<Object> TilePool::GetIce(ElementType element) {
    RequireFamily(ElementTypeExtension::IsIce(element), "Ice");
    const Ref<Object> ice = TakePicture(elementPool, GetIceSprite(element), "AboveGem");
    // Sets the order within the layer that TakePicture has just chosen.
    ice->Get<SpriteRenderer>()->sorting.SetOrder(1);
    return ice;
}

Sprite TilePool::GetIceSprite(ElementType element) const {
    // Whatever is neither Ice nor Ice2 gets the third sprite. There is no family check here;
    // GetIce makes it before calling.
    return iceSprites[element == ElementType::Ice ? 0 : element == ElementType::Ice2 ? 1 : 2];
}

Ref<Object> TilePool::GetBackgroundTile(bool isDark) { return TakePicture(bgTilePool, bgSprites[isDark ? 0 : 1], ""); }

float TilePool::GetBorderWidth() {
    const Ref<Object> border = borderPool->GetObject();
    // The border is borrowed just to be measured, so it goes straight back and the pool keeps its
    // stock.
    borderPool->ReturnObject(border);
    return border->Get<SpriteRenderer>()->sprite.WorldSize().x;
}

void TilePool::DrawLinePath(const std::vector<Vec2>& points) {
    // Takes one patch per point, so an empty list draws nothing. The patches are not remembered
    // here.
    for (const Vec2 point : points) linePatchPool->GetObject()->SetPosition(point);
}

} // namespace Cordale::Game::Common
