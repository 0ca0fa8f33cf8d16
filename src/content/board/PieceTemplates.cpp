/*
 * Turns bare objects into the board's pieces and scenery by adding colliders, renderers, rigs and
 * the component that drives them, then filling in its fields. The piece builders share a chain:
 * MakeTouchable gives the tag and collider, AddPiece adds the component and marks it destructable,
 * and on top of that AddLivelyPiece brings an Animator while AddRootedBlock turns the wave effect
 * off. A field set after these helpers return overrides what they chose. The landing events of the
 * lively pieces meet in one shared clock, which thins out their sound.
 */
#include "content/board/PieceTemplates.h"

#include "board/engine/GameBoard.h"
#include "board/model/elements/BackGroundTile.h"
#include "board/model/elements/Teleport.h"
#include "board/model/elements/WaterFollowPath.h"
#include "board/model/pieces/BeeHouse.h"
#include "board/model/pieces/Bug.h"
#include "board/model/pieces/CandyMonkey.h"
#include "board/model/pieces/Chocolate.h"
#include "board/model/pieces/Collectable.h"
#include "board/model/pieces/ColorBomb.h"
#include "board/model/pieces/CounterBomb.h"
#include "board/model/pieces/Rocket.h"
#include "board/model/pieces/StripedCandy.h"
#include "board/model/pieces/WrappedCandy.h"
#include "content/board/EffectTemplates.h"
#include "content/board/Sparks.h"
#include "foundation/sound/SoundPlayer.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Rig.h"
#include "platform/core/PerGame.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/draw/Renderers.h"
#include "platform/physics/Physics.h"
#include "scenes/effects/StripedFx.h"

namespace PieceTemplates {
namespace {

constexpr Vec2 CELL{GameBoard::TILE_SIZE};

// The time before which further landings make no sound, shared by the pieces of one game.
PerGame<double> landingsSilentUntil;

// Lets offsets be written in pixels of the art and turns them into the units of positions.
Vec2 Pixels(float x, float y) { return Vec2(x, y) / Screen::PIXELS_PER_UNIT; }

/// A piece that explosions clear.
template <class Piece> Ref<Piece> AddPiece(Ref<Object> root) {
    MakeTouchable(root);
    const Ref<Piece> piece = root->Add<Piece>();
    piece->destructable = true;
    return piece;
}

/// Pieces land by the dozen, and make one sound between them.
void PlayLandingSound() {
    constexpr double SHORTEST_GAP = 0.15;
    // A landing inside the gap is dropped and does not lengthen it. If one sounds at 10.00, those
    // at 10.05 and 10.12 are silent, and one at 10.20 sounds again.
    if (Time::Now() < *landingsSilentUntil) return;
    *landingsSilentUntil = Time::Now() + SHORTEST_GAP;
    SoundPlayer::Instance->PlayOneShot(SoundName::FruitsFalling);
}

/// One that squashes when it lands, hops for a hint and pops when it is cleared.
template <class Piece> Ref<Piece> AddLivelyPiece(Ref<Object> root) {
    const Ref<Animator> animator = root->Add<Animator>("Animators/Piece");
    // The event's name is ignored, so whatever event Animators/Piece raises plays the landing
    // sound. An event added there for another purpose would need a test of the name here.
    animator->onEvent.Subscribe(animator, [](const std::string& /*landed*/) { PlayLandingSound(); });
    return AddPiece<Piece>(root);
}

// Adds no Animator, so a block that wants one, as the bee house does, brings its own.
template <class Block> Ref<Block> AddRootedBlock(Ref<Object> root) {
    const Ref<Block> block = AddPiece<Block>(root);
    block->applyWaveEffect = false;
    return block;
}

// Without a sprite the renderer starts blank. Candies use this, since their template does not know
// which colour a candy will have.
Ref<SpriteRenderer> AddPicture(Ref<Object> root, Sprite sprite = {}) {
    return root->Add<SpriteRenderer>(std::move(sprite), Sorting("Gem"));
}

// One name serves as both the child's name and the rig's path: "Bug" makes a child "Bug" that
// plays Rigs/Bug. Renaming one renames the other.
Ref<Rig> AddRig(Ref<Object> root, const std::string& name, const char* clip, Sorting sorting = {"Gem", 1}) {
    return root->AddChild(name)->Add<Rig>("Rigs/" + name, clip, sorting);
}

Ref<Object> AddFrame(Ref<Object> cell, const std::string& name) {
    // Must stay above 1, the order that BuildWater uses on this same layer.
    constexpr int OVER_CELLS_AND_WATER = 10;
    const Ref<Object> frame = cell->AddChild(name);
    frame->Add<SpriteRenderer>(Sprite("board/" + name), Sorting("Default", OVER_CELLS_AND_WATER));
    return frame;
}

Sorting OverThePrisons() { return {"Element", 2}; }

} // namespace

// Cells carry a box of the same size, so the tag is what tells a piece from the cell beneath it.
void MakeTouchable(Ref<Object> root) {
    root->tag = Tile::TAG;
    root->Add<BoxCollider>(CELL);
}

void BuildCandy(Ref<Object> root) {
    AddPicture(root);
    AddLivelyPiece<Candy>(root);
}

void BuildStripedCandy(Ref<Object> root) {
    AddPicture(root);
    const Ref<StripedCandy> candy = AddLivelyPiece<StripedCandy>(root);
    candy->specialTile = true;
    candy->fxSkeleton = AddRig(root, "StripedFx", "idle");
    // The script goes on the rig's own object and not on the piece.
    candy->fxSkeleton->object->Add<StripedFx>();
}

void BuildWrappedCandy(Ref<Object> root) {
    AddPicture(root);
    const Ref<WrappedCandy> candy = AddLivelyPiece<WrappedCandy>(root);
    candy->specialTile = true;
    candy->fxSkeleton = AddRig(root, "WrappedFx", "idle");
}

void BuildColorBomb(Ref<Object> root) {
    AddPicture(root, Sprite("pieces/ColorBomb"));
    const Ref<ColorBomb> bomb = AddLivelyPiece<ColorBomb>(root);
    bomb->specialTile = true;
    bomb->belowBoom = AddRig(root, "ColorBombBelow", "idle");
    bomb->aboveBoom = AddRig(root, "ColorBombAbove", "idle");
}

// The digit's sprite is left blank here. Its order of 2 and the sparks' 3 keep both in front of
// the bomb's picture, with the sparks on top.
void BuildCounterBomb(Ref<Object> root, CandyColor color) {
    AddPicture(root, Sprite("pieces/" + NameOf(color) + "Bomb"));
    AddLivelyPiece<CounterBomb>(root)->explodeFxPrefab = {"CounterBombBlast", EffectTemplates::BuildCounterBombBlast};

    const Ref<Object> digit = root->AddChild("NumberSprite");
    digit->SetLocalPosition(Pixels(0, -4));
    digit->Add<SpriteRenderer>(Sprite(), Sorting("Gem", 2));

    const Ref<Object> fuse = root->AddChild("sparkFX");
    fuse->SetLocalPosition(Pixels(45, 43));
    // At 16 a second, each living 0.3 at most, about five sparks are alive at once.
    const ParticleStyle sparks{.sprites = {Sprite("fx/FuseSpark")},
                               .perSecond = 16,
                               .loop = true,
                               .lifetime = {0.15f, 0.3f},
                               .speed = {0, 60},
                               .size = {28, 48},
                               .endScale = 0.4f,
                               .rotation = {0, 90}};
    fuse->Add<ParticleEmitter>(sparks, Sorting("Gem", 3));
}

// Adds no picture, as the rig is the whole look. The strings name clips, so they have to match
// those in Rigs/Monkey.
void BuildMonkey(Ref<Object> root) {
    const Ref<CandyMonkey> monkey = AddLivelyPiece<CandyMonkey>(root);
    monkey->skeAni = AddRig(root, "Monkey", "idle");
    monkey->idleAni = "idle";
    monkey->upAni = "up";
    monkey->dieAni = "die";
    monkey->noAni = "no";
}

void BuildBringDownItem(Ref<Object> root) {
    const Ref<Collectable> item = AddLivelyPiece<Collectable>(root);
    // Undoes the true that AddPiece has just set, so it has to come after AddLivelyPiece.
    item->destructable = false;
    item->mainSprite = AddPicture(root);

    ParticleStyle halo = Sparks::Swell("fx/Glow", Sparks::GOLD.WithAlpha(0.6f), 150, 190, 1.6f);
    // At 1.5 a second, each lasting 1.6, about 2.4 glows overlap, so the halo does not blink out
    // between them.
    halo.perSecond = 1.5f;
    halo.loop = true;
    halo.fadeIn = 0.3f;
    item->belowParticleFxs = {Sparks::AddLight(root, halo)};
    item->aboveParticleFxs = {Sparks::AddLight(root, Sparks::Twinkle(WHITE, 2.5f))};
}

// The rig starts in idle3, so a fresh bug shows the highest-numbered of its three idles.
void BuildBug(Ref<Object> root) {
    const Ref<Bug> bug = AddRootedBlock<Bug>(root);
    bug->skeAni = AddRig(root, "Bug", "idle3");
    bug->idle1Ani = "idle1";
    bug->idle2Ani = "idle2";
    bug->idle3Ani = "idle3";
    bug->hit2Ani = "hit2";
    bug->hit3Ani = "hit3";
    bug->flyAni = "fly";
}

void BuildChocolate(Ref<Object> root) {
    const Ref<Chocolate> chocolate = AddRootedBlock<Chocolate>(root);
    chocolate->skeAni = AddRig(root, "Chocolate", "idle");
    chocolate->idleAnimation = "idle";
    chocolate->spawnAnimation = "spawn";
    chocolate->deadAnimation = "dead";
    chocolate->eyeIdleAnimation = "eyeIdle";
    chocolate->eyeAnimations = {"eyeLeft", "eyeRight", "eyeRoll"};
}

void BuildUnbreakable(Ref<Object> root) {
    AddPicture(root, Sprite("pieces/Unbreakable"));
    // AddRootedBlock returns a block already marked destructable, and this one must resist
    // explosions.
    AddRootedBlock<Unbreakable>(root)->destructable = false;
}

// The RocketAnimation is made first, so that the Rocket can be handed one whose rig and clip names
// are set. The clips named from3to2, from2to1 and from1todie join the idles, which start at idle3;
// activeEvent names an event and not a clip.
void BuildRocket(Ref<Object> root) {
    const Ref<RocketAnimation> animation = root->Add<RocketAnimation>();
    animation->skeletonAnimation = AddRig(root, "Rocket", "idle3");
    animation->idle1 = "idle1";
    animation->idle2 = "idle2";
    animation->idle3 = "idle3";
    animation->from3to2 = "from3to2";
    animation->from2to1 = "from2to1";
    animation->from1todie = "from1todie";
    animation->active = "active";
    animation->activeEvent = "fire";

    const Ref<Rocket> rocket = AddLivelyPiece<Rocket>(root);
    rocket->rocketAnimation = animation;
    rocket->impactPrefab = {"RocketImpact", EffectTemplates::BuildRocketImpact};
}

void BuildBeeHouse(Ref<Object> root) {
    AddPicture(root, Sprite("pieces/BeeHouse3"));
    root->Add<Animator>("Animators/BeeHouse");
    root->Add<BeeHouseAnimation>();
    // The list counts from zero, so the starting picture, BeeHouse3, is levelGraphics[2].
    AddRootedBlock<BeeHouse>(root)->levelGraphics = {Sprite("pieces/BeeHouse1"), Sprite("pieces/BeeHouse2"),
                                                     Sprite("pieces/BeeHouse3")};
}

void BuildCell(Ref<Object> root) {
    root->tag = BackGroundTile::TAG;
    root->Add<BoxCollider>(CELL);
    root->Add<SpriteRenderer>();
    const Ref<BackGroundTile> cell = root->Add<BackGroundTile>();
    // Index 0 is Border1, and so on up to Border4 at 3. The parallel border is kept in a field of
    // its own.
    cell->childs = {AddFrame(root, "Border1"), AddFrame(root, "Border2"), AddFrame(root, "Border3"),
                    AddFrame(root, "Border4")};
    cell->songSongTopDown = AddFrame(root, "BorderParallel");
}

void BuildColumnMask(Ref<Object> root) {
    // It stands on the top of its column and reaches past the top of any screen.
    constexpr float HEIGHT = 30;
    const Ref<Object> mask = root->AddChild("Mask");
    // The mask is centred on its object, so raising it by half its height, 15, puts its lower edge
    // level with the root.
    mask->SetLocalPosition({0, HEIGHT / 2});
    mask->Add<SpriteMask>(Vec2(CELL.x, HEIGHT));
}

// Each portal is built with both an entrance and an exit, and the skin holds the two objects, so
// one pool serves either end.
void BuildPortal(Ref<Object> root) {
    const Ref<TeleportSkin> skin = root->Add<TeleportSkin>();
    skin->startTeleport = AddRig(root, "PortalEntrance", "portal1", OverThePrisons())->object;
    skin->endTeleport = AddRig(root, "PortalExit", "portal1", OverThePrisons())->object;
    root->Add<TeleportAnimation>()->ani = root->Add<Animator>("Animators/Portal");
    root->Add<FallingTele>();
}

void BuildWater(Ref<Object> root) {
    // The clip's name has a space in it. Order 1 keeps the water under the cell frames at 10.
    root->Add<WaterSkin>()->skeletonAni = AddRig(root, "Water", "wave right", {"Default", 1});
}

void BuildBringDownExit(Ref<Object> root) { AddRig(root, "BringDownExit", "idle", OverThePrisons()); }

} // namespace PieceTemplates
