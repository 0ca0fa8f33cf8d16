/*
 * Adds what the boss, duel, frog and snail modes need to the game scene, whichever of them the
 * level uses. AddModes makes one group on the ground of the top bar for the panels, while cell
 * highlights, paths and lines hang on the scene's root. Each builder stores its parts in the
 * GameBoard, in the board's gameUi or in a controller of its own, and the larger figures are
 * stored as templates to be built later. The board and its gameUi must exist beforehand, since
 * AddBosses and AddDuel write through them.
 */
#include "content/modes/Modes.h"

#include "board/engine/GameBoard.h"
#include "board/model/level/LevelCheck.h"
#include "content/board/Sparks.h"
#include "content/game/GameSceneParts.h"
#include "content/parts/Parts.h"
#include "modes/boss/HealthBar.h"
#include "modes/boss/NewBoss2Move.h"
#include "modes/boss/RowGrowController.h"
#include "modes/duel/MicroCua.h"
#include "modes/duel/PvpTargetBoard.h"
#include "modes/frog/DrawLoveFrogPath.h"
#include "modes/frog/FrogModeController.h"
#include "modes/frog/FrogPrince.h"
#include "modes/lines/DrawLinePathController.h"
#include "modes/snail/SnailMode.h"
#include "scenes/hud/GameUi.h"

namespace {

// The panels are placed from the point where the screen's middle line meets the ground of the top bar.

/// The middle of the room that the moves counter leaves.
constexpr float STAGE_X = 130;

// The position is in the parent's units and does not shrink; what hangs in the group does. At a
// scale of 0.85, a child at x -200 shows 170 to the left of the group.
Ref<Object> AddScaled(Ref<Object> parent, std::string name, Vec2 at, float scale) {
    const Ref<Object> group = AddGroup(parent, std::move(name), {at});
    group->SetScale(scale);
    return group;
}

// The bosses

Ref<HealthBar> AddHealthBar(Ref<Object> ground) {
    const Ref<Object> frame = AddPicture(ground, "HealthBar", "hud/HealthBar", {{-50, 50}})->object;
    frame->SetScale(0.9f);
    const auto bar = frame->Add<HealthBar>();
    bar->fillImage = AddPicture(frame, "Fill", "hud/HealthFill", {{38, 0}});
    // Health is shown by cutting the picture off from the right, so its left end stays put and
    // nothing is squeezed.
    bar->fillImage->fill = Image::Fill::FromLeft;
    bar->healthText = AddLabel(frame, "Health", "", Theme::Outlined(44, Hue::Pink), {{38, 2}});
    return bar;
}

Ref<NewBoss2Move> AddAttackCounter(Ref<Object> ground) {
    const Ref<Object> badge = AddPicture(ground, "AttackCounter", "hud/AttackCounter", {{-120, 110}})->object;
    AddLabel(badge, "Caption", "Attack in", Theme::Outlined(40, Hue::Pink), {{0, 90}});
    const auto counter = badge->Add<NewBoss2Move>();
    counter->moveText = AddLabel(badge, "Moves", "", Theme::Heading(64), {{0, 3}});
    return counter;
}

// Makes one highlight for each cell of the longest possible row or column, so lighting a line
// needs no new objects. No places are set here; the controller finds the cells in its list.
void AddCellHighlights(Ref<Object> scene) {
    const auto lights = scene->AddChild("CellHighlights")->Add<RowGrowController>();
    lights->CellAlpha = 0.65f;
    for (int i = 0; i < LevelCheck::MAX_SIDE; ++i) {
        const Ref<Object> cell = lights->object->AddChild("Cell");
        lights->cells.push_back(cell->Add<SpriteRenderer>(Sprite("board/Highlight"), Sorting("AboveGem", 10)));
        // The cells stay active but cannot be seen until their alpha is raised.
        lights->cells.back()->SetAlpha(0);
    }
}

void AddBosses(Ref<Object> ground, GameBoard& board) {
    board.healthBar = AddHealthBar(ground);
    board.gameUi->newBoss2Move = AddAttackCounter(ground);
    board.bossHolder = AddScaled(ground, "BossHolder", {340, 0}, 0.85f);
    // Each classic boss has to be named here, or bossPrefabs gets no template for it. The other
    // two bosses have fields of their own and are not in this map.
    for (const BossType type : {BossType::Crocodile, BossType::Fox, BossType::Bear, BossType::Beaver}) {
        board.bossPrefabs[type] = ClassicBossTemplate(type);
    }
    board.newBoss1Prefab = AxeBossTemplate();
    board.newBoss2Prefab = ParrotTemplate();
}

// The duel

void AddDuelTargets(Ref<Object> duel) {
    const Ref<Object> panel = AddPicture(duel, "Targets", "hud/DuelPanel", {{STAGE_X - 10, 70}})->object;
    panel->SetScale(0.78f);
    const auto targets = panel->Add<PvpTargetBoard>();
    const Vec2 size{88, 88};
    targets->playerCandyImage = AddIcon(panel, "PlayerCandy", "pieces/Blue", {{-195, 2}, size});
    targets->playerTargetText = AddLabel(panel, "PlayerTarget", "", Theme::Heading(64), {{-108, 2}, size});
    // The tick has the same place as the number, so one of them is meant to stand in for the
    // other. The opponent's side mirrors this, with 195 and 108 in place of -195 and -108.
    targets->playerTick = AddIcon(panel, "PlayerTick", "icons/Tick", {{-108, 2}, size});
    targets->bossCandyImage = AddIcon(panel, "BossCandy", "pieces/Red", {{195, 2}, size});
    targets->bossTargetText = AddLabel(panel, "BossTarget", "", Theme::Heading(64), {{108, 2}, size});
    targets->bossTick = AddIcon(panel, "BossTick", "icons/Tick", {{108, 2}, size});
}

void AddDuel(Ref<Object> scene, Ref<Object> ground, GameBoard& board) {
    const Ref<Object> duel = AddGroup(ground, "Duel");
    board.gameUi->pvpCanvas = duel->Add<Canvas>(Sorting("BlackTutorial"));
    // The sorting given above counts only while this flag is set. Until then the duel is drawn in
    // its parent's order; switching the flag on lifts all of it at once.
    board.gameUi->pvpCanvas->overrideSorting = false;
    // The two holders stand at -170 and 405, nearly even about the target panel at 130 - 10 = 120.
    board.pvpPlayerHolder = AddScaled(duel, "PlayerHolder", {-170, 0}, 0.78f);
    board.pvpBossHolder = AddScaled(duel, "OpponentHolder", {405, 0}, 0.78f);
    board.pvpPlayerPrefab = DuelPlayerTemplate();
    board.pvpBossPrefab = DuelOpponentTemplate();
    AddDuelTargets(duel);

    // The crab hangs on the scene, where it can work over the pieces, while its resting place
    // hangs in the duel group and follows the layout of the top bar.
    const Ref<Object> crab = scene->AddChild("Crab");
    crab->Add<Rig>("Rigs/MicroCua", "idle", Sorting("GemFx", 10));
    const auto pointer = crab->Add<MicroCua>();
    // On the stage above the opponent's target, clear of the avatars, the targets and the score bar.
    pointer->restingPlace = AddGroup(duel, "CrabRest", {{STAGE_X + 60, 185}});
    pointer->AppearAnimation = "appear";
    pointer->CutAnimation = "cut";
}

// The frog prince

Template PathPiece(const std::string& name, int order = 0) {
    // Captured by value on purpose: the name comes in by reference, and the template outlives the
    // call, so capturing by reference would leave it dangling.
    return {name, [=](Ref<Object> piece) {
                piece->Add<SpriteRenderer>(Sprite("board/FrogPath" + name), Sorting("BelowGem", order));
            }};
}

void AddFrogPath(Ref<Object> scene) {
    const auto path = scene->AddChild("FrogPath")->Add<DrawLoveFrogPath>();
    // The order of 1 draws the end piece over the lines, which share its layer at order 0.
    path->StartPath = PathPiece("End", 1);
    path->horiztionLine = PathPiece("Horizontal");
    path->verticleLine = PathPiece("Vertical");
    path->cornerTopLeft = PathPiece("CornerTopLeft");
    path->cornerTopRight = PathPiece("CornerTopRight");
    path->cornerBottomLeft = PathPiece("CornerBottomLeft");
    path->cornerBottomRight = PathPiece("CornerBottomRight");
}

Ref<FrogPower> AddPowerBar(Ref<Object> panel) {
    const Ref<Object> bar = AddPicture(panel, "PowerBar", "hud/FrogPanel", {{STAGE_X, 80}})->object;
    // AddFrogPanel fetches this canvas for powerBarCanvas, so it has to stay on the bar itself.
    // With the flag off, the bar is drawn in its parent's order.
    bar->Add<Canvas>()->overrideSorting = false;
    const auto power = bar->Add<FrogPower>();
    for (int socket = 0; socket < FrogPrince::CandyNumberAJump; ++socket) {
        // Sockets run to the right in steps of 66: -186, -120, -54 and so on. The number of hops
        // stands fixed at 174, so a sixth socket, at 144, would already run into it.
        power->dots.push_back(AddPicture(bar, "Dot", "hud/FrogDotBlue", {{-186 + 66 * socket, 0}}));
    }
    power->powerText = AddLabel(bar, "Hops", "0", Theme::Outlined(60), {{174, 3}});
    return power;
}

/// It opens over the top bar's scenery, behind all that stands there.
Ref<FrogBackgroundMask> AddFrogEnding(Ref<Object> scenery) {
    // Enough for the open mask to span the widest screen.
    constexpr float MASK_SCALE = 1.8f;
    const Ref<Object> frame = AddLayer(scenery, "FrogEnding");
    frame->Add<Clip>();
    const auto ending = frame->Add<FrogBackgroundMask>();
    // The mask cuts the picture to its own shape, and the clip on the frame around it keeps both
    // within the scenery.
    ending->maskTranform = AddScaled(frame, "Mask", {0, 0}, MASK_SCALE);
    ending->maskTranform->Add<Clip>();
    // The mask's scale also enlarges the picture, so the size is divided by it first: 1440 by 640
    // becomes 800 by about 356, which shows as 1440 by 640 again at 1.8.
    ending->frogBgImage =
        AddPicture(ending->maskTranform, "Picture", "backdrops/FrogWin", {{0, 20}, Vec2(1440, 640) / MASK_SCALE});
    ending->easeType = Ease::OutCubic;
    ending->fadeEase = Ease::OutQuart;
    return ending;
}

void BuildFirework(Ref<Object> root) {
    for (int volley = 0; volley < 4; ++volley) {
        ParticleStyle stars = Sparks::Stars(Sparks::Rainbow(), 26, 760);
        // The four volleys start at 0, 0.45, 0.9 and 1.35. The hearts below lie outside the loop
        // and burst once.
        stars.delay = 0.45f * static_cast<float>(volley);
        Sparks::Add(root, stars);
    }
    ParticleStyle hearts = Sparks::Debris("fx/Heart", 18, 700, 56);
    hearts.colors = {Theme::PINK};
    Sparks::Add(root, hearts);
}

void BuildFrogGlow(Ref<Object> root) {
    const auto glow = root->Add<SpriteRenderer>(Sprite("fx/Glow"), Sorting("GemFx"));
    glow->color = Sparks::GOLD;
    Sparks::AddLight(root, Sparks::Trail("fx/Star", {Sparks::GOLD, WHITE}, 60, 52));
}

void BuildFrogImpact(Ref<Object> root) {
    Sparks::AddLight(root, Sparks::Swell("fx/Ring", Sparks::GOLD, 60, 620, 0.6f));
    Sparks::AddLight(root, Sparks::Stars({Sparks::GOLD, WHITE}, 30, 800));
}

void AddFrogPanel(Ref<Object> ground, Ref<Object> scenery) {
    const Ref<Object> panel = AddGroup(ground, "Frog");
    const auto frog = panel->Add<FrogModeController>();
    frog->frogTopUI = AddPicture(panel, "Steps", "hud/GoalPlate", {{STAGE_X, 212}, {340, 96}})->object;
    AddIcon(frog->frogTopUI, "Frog", "creatures/FrogIcon", {{-150, 6}, {120, 120}});
    AddIcon(frog->frogTopUI, "Prize", "creatures/FrogRewardIcon", {{150, 6}, {120, 120}});
    frog->frogStepText = AddLabel(frog->frogTopUI, "Count", "", Theme::Heading(), {{0, 2}, {170, 80}});
    // Has to come before the two lines that follow: one takes the canvas from the bar, the other
    // picks one of its dots.
    frog->frogPower = AddPowerBar(panel);
    frog->powerBarCanvas = frog->frogPower->Get<Canvas>();
    // Aims at the middle socket: with five dots, 5 / 2 is index 2. An even number gives the one
    // just right of the middle. The list must not be empty.
    frog->collectTransform = frog->frogPower->dots[FrogPrince::CandyNumberAJump / 2]->object;
    frog->targetPosition = AddGroup(panel, "GlowTarget", {{0, 150}});
    frog->frogMask = AddFrogEnding(scenery);
    frog->fireworkPrefab = {"Firework", BuildFirework};
    frog->glowPrefab = {"FrogGlow", BuildFrogGlow};
    frog->impactPrefab = {"FrogImpact", BuildFrogImpact};
}

// The snails

void AddSnailPanel(Ref<Object> ground, GameBoard& board) {
    constexpr float OFF_SCREEN = 900;
    // The mode sits on the board's own object, and the board keeps a reference to it, whether or
    // not the level has snails.
    const auto snails = board.snailMode = board.object->Add<SnailMode>();
    snails->snailGoal = AddGroup(ground, "SnailGoal", {{STAGE_X, 190}});
    // The plate waits 900 to the right of "SnailGoal", out of sight. Bringing its x to 0 sets it
    // on the stage, and the icon, count and tick, being its children, come along.
    snails->snailBoard = AddPicture(snails->snailGoal, "Board", "hud/GoalPlate", {{OFF_SCREEN, 0}, {260, 104}})->object;
    AddIcon(snails->snailBoard, "Snail", "creatures/SnailIcon", {{-66, 10}, {124, 124}});
    snails->snailTargetText = AddLabel(snails->snailBoard, "Count", "", Theme::Heading(64), {{52, 2}, {100, 84}});
    // Lies over the count, at the same place, so one of the two has to be hidden.
    snails->tickGo = AddIcon(snails->snailBoard, "Tick", "icons/Tick", {{52, 2}, {84, 84}})->object;
    snails->snailUIPos = AddGroup(ground, "SnailLawn", {{STAGE_X, 46}});
}

// Provides templates for the line and its dots; none are built yet. Both go on the layer below the
// pieces, so a path never covers the candies it runs through.
void AddLineDrawer(Ref<Object> scene) {
    const auto drawer = scene->AddChild("LineDrawer")->Add<DrawLinePathController>();
    drawer->lineRenderPrefab = {"Line", [](Ref<Object> line) {
                                    line->Add<LineRenderer>()->sorting = {"BelowGem"};
                                    line->Add<DrawLinePatch>();
                                }};
    drawer->dotPrefab = {
        "Dot", [](Ref<Object> dot) { dot->Add<SpriteRenderer>(Sprite("board/PathDot"), Sorting("BelowGem")); }};
}

} // namespace

void AddModes(const GameSceneParts& parts) {
    // Anchored to the top of the screen and lowered by the height of the stage, so y is 0 on the
    // ground. A panel at y 190 stands 190 above it, on any length of screen.
    const Ref<Object> ground =
        AddGroup(parts.hud, "Modes", {.at = {0, -GameLayout::STAGE_HEIGHT}, .anchor = Anchor::TOP});
    AddBosses(ground, *parts.board);
    AddDuel(parts.root, ground, *parts.board);
    AddFrogPanel(ground, parts.scenery);
    AddSnailPanel(ground, *parts.board);
    AddCellHighlights(parts.root);
    AddFrogPath(parts.root);
    AddLineDrawer(parts.root);
}
