/*
 * Dresses an empty object as one of the board's effects by hanging emitters, sprites, text and
 * animators on it. The particle recipes come from Sparks, whose functions return a style that Add
 * or AddLight turns into an emitter on a child object. Helpers shared by several effects make the
 * fireball, the rainbow burst and the arms of a sweep. Effects that end on a timer get it as their
 * last component: AutoKillPooled for those that live in pools, DestroyAfter for the two that
 * pieces receive as prefabs. The flying effects have looping trails and get no timer here.
 */
#include "content/board/EffectTemplates.h"

#include "board/engine/GameBoard.h"
#include "board/model/elements/ClearWithPhysic.h"
#include "content/board/Sparks.h"
#include "foundation/ObjectPool.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Rig.h"
#include "platform/draw/Renderers.h"
#include "platform/draw/Text.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scenes/effects/CandyFx.h"
#include "scenes/effects/EffectLife.h"
#include "scenes/effects/FadeText.h"
#include "scenes/effects/StripFxMove.h"
#include "scenes/hud/ComplimentText.h"
#include "scenes/hud/SpecialBackgroundHightLight.h"

namespace EffectTemplates {
namespace {

using namespace Sparks;

/// By then every particle of a burst has died.
constexpr float BURST_TIME = 0.9f;

/// Flying things are drawn over their own trails.
Sorting OverTheTrail() { return {"FxGem", 5}; }

// The scale goes on the new child alone, so the parent and its other children keep their size.
// Being additive, the tinted sprite brightens what lies behind it.
Ref<Object> AddGlowing(Ref<Object> parent, const char* name, const char* sprite, Color color, Vec2 scale) {
    const Ref<Object> part = parent->AddChild(name);
    part->SetScale(scale);
    const Ref<SpriteRenderer> picture = part->Add<SpriteRenderer>(Sprite(sprite), OverTheTrail());
    picture->color = color;
    picture->additive = true;
    return part;
}

// One width sizes the whole blast. At 360 the glow grows from 360 to 576, the explosion from 162
// to 360 and the wave from 108 to 540, while the streaks leave at up to 1080.
void AddFireball(Ref<Object> root, float width) {
    Add(root, Smoke(Color::Hex(0xfff1d2, 0.8f), 8, width * 0.3f));
    AddLight(root, Swell("fx/Glow", FLAME, width, width * 1.6f, 0.4f));
    Add(root, Swell("fx/Explosion", WHITE, width * 0.45f, width, 0.3f));
    AddLight(root, Swell("fx/BlastWave", WHITE, width * 0.3f, width * 1.5f, 0.4f));
    AddLight(root, Streaks({GOLD, FLAME}, 12, width * 3));
}

// Takes half as many stars as sprinkles, in whole numbers, so 28 sprinkles come with 14 stars. At
// a width of 460 the rays grow from 184 to 598 and the fastest sprinkle starts at 868.
void AddRainbowBurst(Ref<Object> root, float width, int sprinkleCount) {
    ParticleStyle rays = Swell("fx/RayBurst", GOLD.WithAlpha(0.5f), width * 0.4f, width * 1.3f, 0.55f);
    rays.spin = {90, 90};
    AddLight(root, rays);
    AddLight(root, Swell("fx/Glow", WHITE.WithAlpha(0.6f), width * 0.7f, width * 1.2f, 0.4f));
    AddLight(root, Swell("fx/BlastWave", WHITE, width * 0.15f, width * 1.2f, 0.5f));
    ParticleStyle sprinkles = Debris("fx/Sprinkle", sprinkleCount, 500 + width * 0.8f, 48);
    sprinkles.colors = Rainbow();
    // Replaces the fan of -15 to 195 degrees that Debris sets, so that the sprinkles fly out all
    // round.
    sprinkles.direction = {0, 360};
    Add(root, sprinkles);
    Add(root, Stars(Rainbow(), sprinkleCount / 2, width * 2));
}

/// `lead` puts the arm's box that far ahead of its head.
Ref<Object> AddSweepArm(Ref<Object> root, Vec2 heading, float degrees, float lead) {
    constexpr float BOX_SIZE = 0.3f;
    const Ref<Object> arm = root->AddChild("Arm");
    arm->Add<BoxCollider>(Vec2(BOX_SIZE), true)->offset = heading * lead;
    arm->Add<ClearWithPhysic>();
    AddLight(arm, Trail("fx/Spark", {WHITE, GOLD}, 110, 60))->style.area = {70, 70};

    const Ref<Object> look = arm->AddChild("Look");
    // Only the look is turned. The box offset is already laid along the heading, and rotating the
    // arm itself would turn that offset a second time.
    look->SetRotation(degrees);
    AddGlowing(look, "Tail", "fx/SweepTrail", GOLD.WithAlpha(0.7f), {1.6f, 1});
    look->AddChild("Head")->Add<SpriteRenderer>(Sprite("fx/SweepHead"), OverTheTrail());
    return arm;
}

} // namespace

void BuildCandyBurst(Ref<Object> root) {
    // Sits on the root beside CandyFx instead of in a Particles child. Order 4 draws the shards
    // over the light, which AddLight puts at 3.
    root->Add<ParticleEmitter>(Debris("fx/Shard", 10, 700, 58), Sorting("FxGem", 4));
    root->Add<CandyFx>();
    AddLight(root, Swell("fx/Glow", WHITE.WithAlpha(0.7f), 120, 190, 0.2f));
    AddLight(root, Swell("fx/Ring", WHITE.WithAlpha(0.8f), 60, 170, 0.26f));
    AddLight(root, Stars({WHITE}, 3, 330));
    root->Add<AutoKillPooled>(BURST_TIME);
}

// Sends two arms opposite ways from the centre, with a beam lying along their line. A column has
// the heading (0, 1) and pictures turned by 90 degrees, a row (1, 0) and 0. BURST_TIME would not
// do as a timer here, since its 0.9 is shorter than the 0.95 of the move.
void BuildSweep(Ref<Object> root, StripeDirection direction) {
    const bool vertical = direction == StripeDirection::Vertical;
    const Vec2 heading = vertical ? Vec2(0, 1) : Vec2(1, 0);
    const float degrees = vertical ? 90 : 0;

    const Ref<Object> line = root->AddChild("Line");
    line->SetRotation(degrees);
    // Stretched twenty times along its own x axis; the rotation of the parent is what stands it
    // upright for a column.
    AddGlowing(line, "Beam", "fx/Glow", FLAME.WithAlpha(0.6f), {20, 1.1f});
    AddLight(root, Swell("fx/Glow", GOLD.WithAlpha(0.6f), 200, 330, 0.3f));

    const Ref<StripFxMove> sweep = root->Add<StripFxMove>();
    sweep->direction = direction;
    // Quick enough to cross the widest board before its pieces begin to fall.
    sweep->moveTime = 0.95f;
    // The second arm starts beyond the first cell, so that no cell is hit twice.
    sweep->fx1 = AddSweepArm(root, -heading, degrees + 180, 0);
    sweep->fx2 = AddSweepArm(root, heading, degrees, GameBoard::TILE_SIZE * 0.65f);
    root->Add<Animator>("Animators/Sweep");
}

void BuildWrappedBlast(Ref<Object> root) {
    AddFireball(root, 360);
    ParticleStyle wrapper = Debris("fx/DebrisWrapper", 12, 950, 60);
    wrapper.colors = Rainbow();
    Add(root, wrapper);
    root->Add<AutoKillPooled>(BURST_TIME);
}

void BuildColorBombCharge(Ref<Object> root) {
    // The ring starts wider than it ends, so its endScale comes out at 90 / 520, about 0.17, and
    // it shrinks onto the centre.
    ParticleStyle closingRing = Swell("fx/Ring", SKY, 520, 90, 0.35f);
    closingRing.fadeIn = 0.5f;
    closingRing.fadeOut = 0.2f;
    AddLight(root, closingRing);
    AddLight(root, Swell("fx/RayBurst", SKY, 200, 480, 0.8f));
    root->Add<AutoKillPooled>(BURST_TIME);
}

void BuildColorBombBurst(Ref<Object> root) {
    AddRainbowBurst(root, 460, 28);
    root->Add<AutoKillPooled>(BURST_TIME);
}

void BuildDoubleColorBombBurst(Ref<Object> root) {
    AddRainbowBurst(root, 1500, 80);
    float delay = 0;
    for (const Color color : Rainbow()) {
        ParticleStyle ring = Swell("fx/Ring", color.WithAlpha(0.6f), 100, 1700, 0.55f);
        // Each ring starts 0.05 after the one before. The six delays run from 0.05 to 0.30, and
        // the last ring ends at 0.30 + 0.55 = 0.85, just inside BURST_TIME. A longer step or more
        // colours would run into the timer.
        ring.delay = delay += 0.05f;
        AddLight(root, ring);
    }
    root->Add<AutoKillPooled>(BURST_TIME);
}

void BuildCounterBombBlast(Ref<Object> root) {
    constexpr float LIFETIME = 3;
    // This smoke lasts up to 1.1, longer than BURST_TIME, so the blast has a lifetime of its own.
    Add(root, Smoke(Color::Hex(0x5b5470), 14, 150))->style.lifetime = {0.6f, 1.1f};
    AddFireball(root, 440);
    root->Add<DestroyAfter>(LIFETIME);
}

// The rocket piece holds this as a prefab and no pool is made for it, hence DestroyAfter where the
// pooled bursts use AutoKillPooled.
void BuildRocketImpact(Ref<Object> root) {
    AddFireball(root, 190);
    root->Add<DestroyAfter>(BURST_TIME);
}

void BuildBreak(Ref<Object> root, const char* debris, Color dust) {
    Add(root, Smoke(dust.WithAlpha(0.6f), 4, 60));
    Add(root, Debris(debris, 9, 640, 52));
    root->Add<AutoKillPooled>(BURST_TIME);
}

void BuildSparkle(Ref<Object> root) {
    AddLight(root, Swell("fx/RayBurst", GOLD, 130, 330, 0.45f));
    AddLight(root, Swell("fx/Ring", WHITE, 70, 230, 0.35f));
    AddLight(root, Stars({WHITE, GOLD}, 9, 520));
    root->Add<AutoKillPooled>(BURST_TIME);
}

void BuildPoof(Ref<Object> root) {
    Add(root, Smoke(WHITE, 8, 75));
    Add(root, Stars({GOLD}, 6, 420));
    root->Add<AutoKillPooled>(BURST_TIME);
}

// The text starts empty, and FadeText is given both the Text and the four colours it may use.
// Outside a canvas the text is placed by its own sorting, at GemFx 10, under the compliment's
// canvas at 20.
void BuildFloatingScore(Ref<Object> root) {
    const TextStyle style{.size = 40, .outline = 5, .outlineColor = Color::Hex(0x532a12), .shadow = 3};
    const Ref<FadeText> score = root->Add<FadeText>();
    score->mText = root->Add<Text>("", style);
    score->mText->inCanvas = false;
    score->mText->sorting = {"GemFx", 10};
    score->colors = {WHITE, Color::Hex(0xfff7a8), Color::Hex(0xffc2dc), Color::Hex(0xd2fbe9)};
    root->Add<Animator>("Animators/FloatingScore");
    root->Add<AutoKillPooled>(BURST_TIME);
}

// The canvas and the script are on the root, while the animator and the image share the child
// Word, so that the animation works on the word and not on the canvas.
void BuildCompliment(Ref<Object> root) {
    constexpr float LIFETIME = 1.3f;
    root->Add<Canvas>(Sorting("GemFx", 20));
    const Ref<Object> word = root->AddChild("Word");
    word->Add<Animator>("Animators/Compliment");
    const Ref<ComplimentText> compliment = root->Add<ComplimentText>();
    compliment->complimentImage = word->Add<Image>();
    compliment->goodSprite = Sprite("hud/Good");
    compliment->coolSprite = Sprite("hud/Cool");
    compliment->perfectSprite = Sprite("hud/Perfect");
    compliment->awesomeSprite = Sprite("hud/Awesome");
    root->Add<AutoKillPooled>(LIFETIME);
}

void BuildCellHighlight(Ref<Object> root) {
    root->Add<SpecialBackgroundHightLight>()->sRender =
        root->Add<SpriteRenderer>(Sprite("board/Highlight"), Sorting("BelowGem", 2));
}

void BuildBolt(Ref<Object> root) {
    AddLight(root, Trail("fx/Glow", {SKY}, 90, 80));
    Add(root, Trail("fx/Star", Rainbow(), 45, 40));
    AddGlowing(root, "Glow", "fx/Glow", SKY, Vec2(1.1f));
    AddGlowing(root, "Core", "fx/Spark", WHITE, Vec2(1.6f));
}

void BuildBoltMark(Ref<Object> root) {
    AddLight(root, Stars({WHITE, SKY}, 6, 380));
    ParticleStyle pulse = Swell("fx/Ring", SKY, 105, 165, 0.5f);
    // Four rings a second that live 0.5 each keep about two in view, so the pulse has no gaps.
    pulse.perSecond = 4;
    pulse.loop = true;
    AddLight(root, pulse);
    AddLight(root, Twinkle(WHITE, 8));
}

void BuildBee(Ref<Object> root) {
    Add(root, Trail("fx/Dot", {GOLD}, 24, 20));
    root->Add<Rig>("Rigs/Bee", "fly", OverTheTrail());
}

void BuildRocketShot(Ref<Object> root) {
    // Trail shrinks its particles to 0.2 of their size; the puffs behind a rocket swell to 1.6
    // instead.
    Add(root, Trail("fx/Puff", {WHITE.WithAlpha(0.7f)}, 40, 40))->style.endScale = 1.6f;
    AddLight(root, Trail("fx/Spark", {FLAME, GOLD}, 50, 40));
    const Ref<Object> body = root->AddChild("Body");
    body->SetScale(1.4f);
    body->Add<SpriteRenderer>(Sprite("pieces/RocketProjectile"), OverTheTrail());
}

void BuildFlyingMarker(Ref<Object> root, const char* picture, Color trail) {
    AddLight(root, Trail("fx/Spark", {trail, WHITE}, 70, 56));
    root->AddChild("Picture")->Add<SpriteRenderer>(Sprite(picture), OverTheTrail());
}

} // namespace EffectTemplates
