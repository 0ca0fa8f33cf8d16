/*
 * Builds the two factories from which the board takes its objects, and the table of candy looks.
 * AddFactories makes a TilePool and an FxPool under the managers, then hangs a child pool on them
 * for each kind of piece, dressing or effect. A pool gets a template, which is a name with a
 * builder function; many builders come from PieceTemplates and EffectTemplates, others are small
 * closures made here. Pools of the FxPool go through AddEffect, which puts a PooledEffect on what
 * they build. MakeCandyData stands apart and is called for the game manager.
 */
#include "content/board/Factories.h"

#include "board/model/elements/MoveFloorBoard.h"
#include "board/model/elements/WaterFollowPath.h"
#include "board/model/factories/FxPool.h"
#include "board/model/factories/TilePool.h"
#include "content/board/EffectTemplates.h"
#include "content/board/PieceTemplates.h"
#include "content/board/Sparks.h"
#include "content/modes/Modes.h"
#include "platform/draw/Renderers.h"
#include "scenes/effects/EffectLife.h"
#include "scenes/flights/SpecialMovementCollect.h"

#include <cctype>

namespace {

using namespace EffectTemplates;
using namespace PieceTemplates;

// The pool's object is named after its template: "Candy" gives a child "CandyPool" that builds
// from the template "Candy". The builder is kept with the template, so whatever it captures has to
// outlive this call.
Ref<ObjectPool> AddPool(Ref<Object> factory, const std::string& name, Builder builder, int prefill = 0) {
    return factory->AddChild(name + "Pool")->Add<ObjectPool>(Template(name, std::move(builder)), prefill);
}

// The closure keeps the pointer and not a copy of the text. Callers pass string literals, which
// live as long as the program; the c_str() of a local string would dangle by the time a pool
// builds from it.
Builder Picture(const char* sprite) {
    return [sprite](Ref<Object> root) { root->Add<SpriteRenderer>(Sprite(sprite), Sorting("BelowGem")); };
}

void BuildLayer(Ref<Object> root) {
    // The `elementTag` by which tutorial steps lift a cell's layers.
    root->tag = "Layer";
    // Picture only returns a builder, so the second pair of brackets runs it on this root.
    Picture("board/Biscuit1")(root);
}

// Where the names are numbered they stand in rising order, so an index is one less than the
// number: biscuitSprites[1] is Biscuit2. A sprite inserted in the middle shifts those after it.
void SetSprites(TilePool& tiles) {
    tiles.biscuitSprites = {Sprite("board/Biscuit1"), Sprite("board/Biscuit2"), Sprite("board/Biscuit3")};
    tiles.prisonSprites = {Sprite("board/Prison1"), Sprite("board/Prison2"), Sprite("board/Prison3")};
    tiles.iceSprites = {Sprite("board/Ice"), Sprite("board/Ice2"), Sprite("board/Ice3")};
    tiles.teddySprites = {Sprite("board/TeddyX1"), Sprite("board/TeddyX2")};
    tiles.bgSprites = {Sprite("board/CellDark"), Sprite("board/CellLight")};
    tiles.bringDownSprites = {Sprite("pieces/Cherry"), Sprite("pieces/Watermelon"), Sprite("pieces/Star")};
}

// Hangs the pools on the object that carries the TilePool. The plain, striped and wrapped candies
// and the colour bomb are prefilled, with 100, 6, 6 and 2; the others are left at 0.
void AddPiecePools(TilePool& tiles) {
    const Ref<Object> factory = tiles.object;
    tiles.candyPool = AddPool(factory, "Candy", BuildCandy, 100);
    tiles.stripedCandyPool = AddPool(factory, "StripedCandy", BuildStripedCandy, 6);
    tiles.wrappedCandyPool = AddPool(factory, "WrappedCandy", BuildWrappedCandy, 6);
    tiles.colorBombCandyPool = AddPool(factory, "ColorBomb", BuildColorBomb, 2);
    for (int index = 0; index < PLAYABLE_COLOR_COUNT; ++index) {
        const auto color = static_cast<CandyColor>(index);
        // Captures the colour by value, because the pool can run this after the loop has moved on.
        // A counter bomb's colour is fixed when it is built, so each colour has its own pool, at
        // the index equal to its CandyColor value.
        const auto build = [color](Ref<Object> root) { BuildCounterBomb(root, color); };
        tiles.counterBombPools[index] = AddPool(factory, NameOf(color) + "CounterBomb", build);
    }
    tiles.monkeyPool = AddPool(factory, "Monkey", BuildMonkey);
    tiles.bringDownPool = AddPool(factory, "BringDownItem", BuildBringDownItem);
    tiles.bugPool = AddPool(factory, "Bug", BuildBug);
    tiles.chocolatePool = AddPool(factory, "Chocolate", BuildChocolate);
    tiles.unbreakablePool = AddPool(factory, "Unbreakable", BuildUnbreakable);
    tiles.rocketPool = AddPool(factory, "Rocket", BuildRocket);
    tiles.beeHousePool = AddPool(factory, "BeeHouse", BuildBeeHouse);
    tiles.snailPool = AddPool(factory, "Snail", BuildSnail);
    tiles.frogPool = AddPool(factory, "Frog", BuildFrog);
    tiles.frogRewardPool = AddPool(factory, "FrogReward", BuildFrogReward);
}

void AddDressingPools(TilePool& tiles) {
    const Ref<Object> factory = tiles.object;
    tiles.bgTilePool = AddPool(factory, "Cell", BuildCell, 81);
    tiles.maskColPool = AddPool(factory, "ColumnMask", BuildColumnMask, 9);
    tiles.elementPool = AddPool(factory, "Layer", BuildLayer);
    tiles.teleportPool = AddPool(factory, "Portal", BuildPortal);
    tiles.borderPool = AddPool(factory, "Border", Picture("board/Border1"));
    tiles.linePatchPool = AddPool(factory, "PathDot", Picture("board/PathDot"));
}

// Wraps the builder so that PooledEffect is added after everything the builder puts on the root.
// The closure copies the builder, since the parameter may refer to a temporary, such as the result
// of Break, that is gone when this call ends.
Ref<ObjectPool> AddEffect(FxPool& fx, const std::string& name, const Builder& builder, int prefill = 0) {
    const auto build = [builder](Ref<Object> root) {
        builder(root);
        root->Add<PooledEffect>();
    };
    return AddPool(fx.object, name, build, prefill);
}

// The direction is fixed in the closure, so rows and columns come from separate pools and a sweep
// need not be turned when it is taken.
Builder Sweep(StripeDirection direction) {
    return [direction](Ref<Object> root) { BuildSweep(root, direction); };
}

Builder Break(const char* debris, uint32_t dust) {
    return [debris, dust](Ref<Object> root) { BuildBreak(root, debris, Color::Hex(dust)); };
}

// Lets one builder serve markers that differ only in picture and trail colour. As with Picture,
// the text must outlive the pool.
Builder Marker(const char* picture, Color trail) {
    return [picture, trail](Ref<Object> root) { BuildFlyingMarker(root, picture, trail); };
}

// BuildSparkle fills two pools here and a third in AddSigns, so a change to it shows in all three.
void AddBursts(FxPool& fx) {
    fx.fxCandyPool = AddEffect(fx, "CandyBurst", BuildCandyBurst, 20);
    fx.horizontalStripedCandyExplosion = AddEffect(fx, "RowSweep", Sweep(StripeDirection::Horizontal), 2);
    fx.verticalStripedCandyExplosion = AddEffect(fx, "ColumnSweep", Sweep(StripeDirection::Vertical), 2);
    fx.wrappedCandyExplosion = AddEffect(fx, "WrappedBlast", BuildWrappedBlast, 2);
    fx.boomActivePool = AddEffect(fx, "ColorBombCharge", BuildColorBombCharge);
    fx.colorBombExplosion = AddEffect(fx, "ColorBombBurst", BuildColorBombBurst);
    fx.BomxBomPool = AddEffect(fx, "DoubleColorBombBurst", BuildDoubleColorBombBurst);
    fx.iceExplosion = AddEffect(fx, "IceBreak", Break("fx/DebrisIce", 0xdff4ff));
    fx.prisonExplosion = AddEffect(fx, "PrisonBreak", Break("fx/DebrisWood", 0xf7c270));
    fx.chocolateExplosion = AddEffect(fx, "ChocolateBreak", Break("fx/DebrisChocolate", 0xa8693f));
    fx.biscuitExplosion = AddEffect(fx, "BiscuitBreak", Break("fx/DebrisBiscuit", 0xf5dcaa));
    fx.teddyElementExplosion = AddEffect(fx, "TeddyCoverBreak", Break("fx/DebrisQuilt", 0xffc2dc));
    fx.beeBreakPool = AddEffect(fx, "HoneySplash", Break("fx/DebrisHoney", 0xfff7a8));
    fx.spawnSpecialPool = AddEffect(fx, "Sparkle", BuildSparkle, 2);
    fx.khoaiTayParticlePool = AddEffect(fx, "ExitSparkle", BuildSparkle);
    fx.monkeyTeleportPool = AddEffect(fx, "Poof", BuildPoof);
}

// None of these builders sets a timer, so a flyer that is taken and not given back keeps its
// looping trail or rig running.
void AddFlyers(FxPool& fx) {
    fx.gem5ArrowPool = AddEffect(fx, "Bolt", BuildBolt);
    fx.beePool = AddEffect(fx, "Bee", BuildBee);
    fx.rocketProjectilePool = AddEffect(fx, "RocketShot", BuildRocketShot);
    fx.movePool = AddEffect(fx, "ExtraMove", Marker("fx/MoveIcon", Sparks::SKY));
    fx.OneMoveTextPool = AddEffect(fx, "LostMove", Marker("fx/MoveLost", Sparks::FLAME));
    fx.collectSpecialFxPool = AddEffect(fx, "SpecialCandyMarker", Marker("fx/Star", Sparks::GOLD));
}

// Lifetimes differ within this group. The score, the compliment and the boss glow carry a timer,
// while the bolt mark, the cell highlight and the exit sign are built without one.
void AddSigns(FxPool& fx) {
    fx.fadeTextPool = AddEffect(fx, "FloatingScore", BuildFloatingScore, 10);
    fx.gemImpactPool = AddEffect(fx, "BoltMark", BuildBoltMark);
    fx.bringDownArrowPool = AddEffect(fx, "BringDownExit", BuildBringDownExit);
    fx.complimentTextPool = AddEffect(fx, "Compliment", BuildCompliment);
    fx.specialBGHightlightingPool = AddEffect(fx, "CellHighlight", BuildCellHighlight);
    fx.glowToolBossPool = AddEffect(fx, "BossGlow", BuildSparkle);
    fx.damageBossTextPool = AddEffect(fx, "DamageText", BuildDamageBossText);
}

// Derives the art from the colour's name. For a name such as "Red" the plain sprite is pieces/Red,
// the striped ones are pieces/RedStripedH and pieces/RedStripedV, the dot is hud/FrogDotRed and
// the skin is "red". A new playable colour needs art under each of these names.
CandyData::CandyColorData CandyLook(CandyColor color, Color burst) {
    const std::string sprite = "pieces/" + NameOf(color);
    std::string skin = NameOf(color);
    // Lowers the first letter and leaves the rest as it is. front() needs a name that is not
    // empty.
    skin.front() = static_cast<char>(std::tolower(skin.front()));
    return {.color = color,
            .startColor = burst,
            .endColor = WHITE,
            .graphic = Sprite(sprite),
            .hvGraphic = Sprite(sprite + "StripedH"),
            .verticalGraphic = Sprite(sprite + "StripedV"),
            .wrappedGraphic = Sprite(sprite + "Wrapped"),
            .powerFrogDot = Sprite("hud/FrogDot" + NameOf(color)),
            .fxName = skin,
            .wrappedFxName = skin};
}

} // namespace

// The playable colours go in first, in enum order, so entry i describes the colour with value i.
// The boss items follow, and their place in the list need not match their value. They set only a
// colour and a graphic and leave the other fields at their defaults.
CandyData MakeCandyData() {
    CandyData data;
    for (int index = 0; index < PLAYABLE_COLOR_COUNT; ++index) {
        // The index is not checked, so Rainbow must hold at least PLAYABLE_COLOR_COUNT colours, in
        // the order of CandyColor. It holds six.
        data.candies.push_back(CandyLook(static_cast<CandyColor>(index), Sparks::Rainbow()[index]));
    }
    for (const CandyColor item : {CandyColor::BossItem_Crocodile, CandyColor::BossItem_Fox, CandyColor::BossItem_Bear,
                                  CandyColor::BossItem_Beaver}) {
        data.candies.push_back({.color = item, .graphic = Sprite("pieces/" + NameOf(item))});
    }
    return data;
}

void AddFactories(Ref<Object> managers) {
    TilePool& tiles = *managers->AddChild("TilePool")->Add<TilePool>();
    SetSprites(tiles);
    AddPiecePools(tiles);
    AddDressingPools(tiles);

    FxPool& fx = *managers->AddChild("FxPool")->Add<FxPool>();
    AddBursts(fx);
    AddFlyers(fx);
    AddSigns(fx);
}

void AddBoardHelpers(Ref<Object> boardObject) {
    boardObject->Add<MoveFloorBoard>();
    // The water is handed over as a name and a builder, and gets no pool here.
    boardObject->Add<WaterFollowPath>()->waterPrefab = {"Water", BuildWater};
    boardObject->Add<SpecialMovementCollect>();
}
