// The bosses and the two sides of the duel.

#include "board/engine/GameBoard.h"
#include "board/model/elements/ClearWithPhysic.h"
#include "content/board/Sparks.h"
#include "content/modes/Modes.h"
#include "content/parts/Parts.h"
#include "foundation/ObjectPool.h"
#include "foundation/sound/SoundPlayer.h"
#include "modes/boss/BossController.h"
#include "modes/boss/DamageBossText.h"
#include "modes/boss/HitItemController.h"
#include "modes/boss/NewBoss1.h"
#include "modes/boss/NewBoss2.h"
#include "modes/duel/PvpAvatars.h"
#include "platform/draw/Renderers.h"
#include "platform/physics/Physics.h"
#include "scenes/decorations/SwitchColorSpine.h"

namespace {

/// From a boss's feet.
constexpr Vec2 MALLET_PLACE{-220, 150};
constexpr Vec2 BUBBLE_PLACE{-245, 220};

// Bare pointers to the SoundName constants: nothing here owns or frees them, and a copy is cheap.
struct Voice {
    const char *gesture1, *gesture2, *win, *lose;
};

Voice VoiceOf(BossType type) {
    using namespace SoundName;
    switch (type) {
    case BossType::Fox: return {CaoGesture1, CaoGesture2, CaoWin, CaoLose};
    case BossType::Bear: return {GauGesture1, GauGesture2, GauWin, GauLose};
    case BossType::Beaver: return {HaiLyGesture1, HaiLyGesture2, HaiLyWin, HaiLyLose};
    // Crocodile has no case of its own and is served here. So is a type added to BossType without
    // a case: it gets these sounds with no error.
    default: return {CaSauCuoi1, CaSauCuoi2, CaSauWin, CaSauLose};
    }
}

// The rig goes on the root itself, not on a child, which is what lets AddGloating's caller fetch
// it with Get<Rig>().
void AddBody(Ref<Object> root, const std::string& rig) { root->Add<Rig>("Rigs/" + rig, "idle")->inCanvas = true; }

Ref<HitItemController> AddMallet(Ref<Object> boss) {
    const auto mallet = AddRig(boss, "Mallet", "Rigs/HitItem", "", {MALLET_PLACE})->object->Add<HitItemController>();
    mallet->startAni = "start";
    mallet->idleAni = "idle";
    mallet->impactAni = "impact";
    mallet->hitAni = "hit";
    // The same word as the clip above, but this one names an event that the rig sends, not a clip
    // to play.
    mallet->hitEvent = "hit";
    return mallet;
}

// Serves all four classic bosses. The type's name picks the rig file and the clips are matched by
// text, so each of the four rigs has to offer the same seven clips. A new type needs a rig under
// its name, a case in VoiceOf and an entry in AddBosses.
void BuildClassicBoss(Ref<Object> root, BossType type) {
    AddBody(root, NameOf(type));
    const auto boss = root->Add<BossController>();
    boss->bossType = type;
    boss->idleAni = "idle";
    boss->idelLowAni = "idleLow";
    boss->hitAni = "hit";
    boss->winIdle = "win";
    boss->loseAni = "lose";
    boss->gesture01 = "gesture1";
    boss->gesture02 = "gesture2";

    const Voice voice = VoiceOf(type);
    boss->GestureSound1 = voice.gesture1;
    boss->GestureSound2 = voice.gesture2;
    boss->BossWinSound = voice.win;
    boss->BossLoseSound = voice.lose;

    // The same place as the mallet's, so the sparks go off where the mallet stands.
    boss->moveItemPos = AddGroup(root, "ItemTarget", {MALLET_PLACE});
    boss->appearParitcle = boss->moveItemPos->Add<ParticleEmitter>(Sparks::Stars({Sparks::GOLD, WHITE}, 14, 420));
    boss->appearParitcle->inCanvas = true;
    // Keeps the sparks from bursting as soon as the boss is activated; they wait to be played.
    boss->appearParitcle->playOnActivate = false;
    boss->hitItemController = AddMallet(root);
}

/// What a boss thinks of: the candy that hurts it, and its health. It shows once the boss has been set up.
struct Bubble {
    Ref<Object> object;
    Ref<Image> candy;
    Ref<Text> health;
};

Bubble AddBubble(Ref<Object> boss, const std::string& rig) {
    const Ref<Object> bubble = AddGroup(boss, "Bubble", {BUBBLE_PLACE});
    bubble->Add<SpriteRenderer>(Sprite("bosses/" + rig + "/Bubble"))->inCanvas = true;
    bubble->SetActive(false);
    return {bubble, AddIcon(bubble, "Candy", "pieces/Blue", {{-44, 0}, {88, 88}}),
            AddLabel(bubble, "Health", "", Theme::Heading(64), {{46, 0}, {88, 90}})};
}

void BuildAxe(Ref<Object> root) {
    // SetScale applies to the "Blade" child, so the picture is enlarged while the collider on the
    // root keeps its size.
    root->AddChild("Blade")->Add<Rig>("Rigs/Axe", "idle", Sorting("GemFx", 200))->object->SetScale(1.25f);
    root->Add<BoxCollider>(Vec2(GameBoard::TILE_SIZE / 2), true);
    root->Add<ClearWithPhysic>();
    root->Add<Axe>();
    Sparks::AddLight(root, Sparks::Trail("fx/Spark", {Sparks::GOLD, WHITE}, 50, 48));
}

/// His winning dance loops, and he laughs on its first round only.
void AddGloating(Ref<Rig> body) {
    // The flag starts as false and belongs to this one boss. It is held through a shared pointer,
    // so copies of the callback see the same flag and cannot laugh a second time.
    body->onEvent.Subscribe(body, [hasLaughed = std::make_shared<bool>()](const std::string& event) {
        // The order of the two tests matters: exchange runs for "gloat" alone, so other events
        // leave the flag as it is. The first "gloat" gets false back, sets the flag and plays the
        // sound; the second gets true back and returns.
        if (event != "gloat" || std::exchange(*hasLaughed, true)) return;
        SoundPlayer::Instance->PlayOneShot(SoundName::NewBoss1Win);
    });
}

void BuildAxeBoss(Ref<Object> root) {
    AddBody(root, "AxeBoss");
    // Has to come after AddBody, which puts the rig on the root.
    AddGloating(root->Get<Rig>());
    const auto clips = root->Add<NewBoss1Animation>();
    clips->attack = "attack";
    clips->hitMix = "hitMix";
    clips->gesture1 = "gesture1";
    clips->gesture2 = "gesture2";
    clips->idle = "idle";
    clips->stunidle = "stunidle";
    clips->lose = "lose";
    clips->win = "win";

    const Bubble bubble = AddBubble(root, "AxeBoss");
    const auto boss = root->Add<NewBoss1>();
    boss->bossAnimation = clips;
    boss->axeToolPrefab = {"Axe", BuildAxe};
    boss->buble = bubble.object;
    boss->collectCandy = bubble.candy;
    boss->healthText = bubble.health;
}

// Put together like the axe boss, but with its own set of clips: a plain "hit", and no "hitMix" or
// "stunidle". Its effect is a bare rig without a collider.
void BuildParrot(Ref<Object> root) {
    AddBody(root, "Parrot");
    const auto clips = root->Add<NewBoss2Animation>();
    clips->idle = "idle";
    clips->gesture1 = "gesture1";
    clips->gesture2 = "gesture2";
    clips->attack = "attack";
    clips->lose = "lose";
    clips->win = "win";
    clips->hit = "hit";

    const Bubble bubble = AddBubble(root, "Parrot");
    const auto boss = root->Add<NewBoss2>();
    boss->bossAnimation = clips;
    boss->parrotFxPrefab = {"ParrotFx",
                            [](Ref<Object> fx) { fx->Add<Rig>("Rigs/ParrotFx", "idle", Sorting("GemFx")); }};
    boss->bubble = bubble.object;
    boss->collectImage = bubble.candy;
    boss->healthText = bubble.health;
}

// The one list of skins for both the opponent's rig and its portraits. A new name needs a skin in
// the rig and a picture under "portraits/PvpBoss" with that name at its end.
std::vector<std::string> OpponentSkins() { return {"Purple", "Red", "Green"}; }

// Avatar can be any component with these five clip fields. Returning it lets the opponent add its
// skins, which the player does without.
template <class Avatar> Ref<Avatar> AddDuelist(Ref<Object> root, const std::string& rig) {
    AddBody(root, rig);
    root->Add<SwitchColorSpine>()->unSelectColor = Color::Hex(0xbdb2cc);
    const auto avatar = root->Add<Avatar>();
    avatar->idle = "idle";
    avatar->win = "win";
    avatar->lose = "lose";
    avatar->playerCollect = "playerCollect";
    avatar->bossCollect = "bossCollect";
    return avatar;
}

} // namespace

Template ClassicBossTemplate(BossType type) {
    // The type is captured by value, because the template is kept and run long after this call has
    // returned.
    return {NameOf(type), [type](Ref<Object> root) { BuildClassicBoss(root, type); }};
}

Template AxeBossTemplate() { return {"AxeBoss", BuildAxeBoss}; }

Template ParrotTemplate() { return {"Parrot", BuildParrot}; }

Template DuelOpponentTemplate() {
    return {"DuelOpponent",
            [](Ref<Object> root) { AddDuelist<PvpBossAnimation>(root, "PvpBoss")->skins = OpponentSkins(); }};
}

Template DuelPlayerTemplate() {
    return {"DuelPlayer", [](Ref<Object> root) { AddDuelist<PvpPlayerAnimation>(root, "Girl"); }};
}

void AddOpponentPortrait(Ref<Object> parent, Vec2 size) {
    const Ref<Image> picture = AddIcon(parent, "Opponent", "portraits/PvpBoss", {.size = size});
    const auto portrait = picture->object->Add<GoalPvpSkin>();
    portrait->render = picture;
    // "Red" becomes "portraits/PvpBossRed". The order is that of OpponentSkins, so one index means
    // the same skin here and on the rig.
    for (const std::string& skin : OpponentSkins()) portrait->skins.emplace_back("portraits/PvpBoss" + skin);
}

void BuildDamageBossText(Ref<Object> root) {
    const auto text = root->Add<Text>("", Theme::Outlined(96, Hue::Pink));
    // Outside a canvas the text takes its place in the drawing order from the sorting below, which
    // puts it high among the board's effects.
    text->inCanvas = false;
    text->sorting = {"GemFx", 100};
    // Limits the text's life to 1.3, so whoever spawns it need not remove it; its movement has to
    // fit into that time.
    root->Add<AutoKillPooled>(1.3f);
    root->Add<DamageBossText>();
}
