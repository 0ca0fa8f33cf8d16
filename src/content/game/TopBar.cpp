#include "board/engine/GameBoard.h"
#include "content/board/Sparks.h"
#include "content/game/GameSceneParts.h"
#include "content/parts/Parts.h"
#include "platform/animation/Animator.h"
#include "scenes/hud/GameUi.h"
#include "scenes/hud/ProgressBar.h"
#include "scenes/hud/TopHubUIController.h"
#include "scenes/hud/UpdateBackgroundScore.h"

using namespace GameLayout;

namespace {

constexpr float SCENERY_HEIGHT = 360;
constexpr float LEDGE_HEIGHT = 116;
constexpr float LEDGE_MIDDLE = -364;
constexpr float MOVES_X = -400;
constexpr float STAGE_X = 125;

TopHubUIController::BackgroundTheme ThemeNamed(const std::string& name) {
    return {Sprite("hud/" + name + "Bar"), Sprite("hud/" + name + "Background")};
}

Ref<TopHubUIController> AddThemedFrame(Ref<Object> bar) {
    const Ref<TopHubUIController> frame = bar->Add<TopHubUIController>();
    const Ref<Object> scenery = bar->AddChild("Scenery");
    SpanWidth(scenery, Anchor::TOP, 0, SCENERY_HEIGHT);
    frame->topHubBackground = AddBackdrop(scenery, "hud/CollectBackground");
    // On a wide screen it grows from the ground, which so stays under the characters' feet.
    const Vec2 ground{0.5f, 1 - STAGE_HEIGHT / SCENERY_HEIGHT};
    frame->topHubBackground->object->SetAnchor(ground);
    frame->topHubBackground->object->SetPivot(ground);
    frame->topHubImage = AddPicture(bar, "Ledge", "hud/CollectBar");
    SpanWidth(frame->topHubImage->object, Anchor::TOP, LEDGE_HEIGHT - TOP_BAR_HEIGHT, LEDGE_HEIGHT);

    frame->collectTheme = ThemeNamed("Collect");
    frame->teddyTheme = ThemeNamed("Teddy");
    frame->collectShapeTheme = ThemeNamed("Shape");
    frame->bossTheme = ThemeNamed("Boss");
    frame->newboss1Theme = ThemeNamed("Axe");
    frame->newboss2Theme = ThemeNamed("Parrot");
    frame->pvpBossTheme = ThemeNamed("Duel");
    frame->frogTheme = ThemeNamed("Frog");
    return frame;
}

Ref<Image> AddMovesCounter(Ref<Object> bar, const GameSceneParts& parts) {
    const Place place{.at = {MOVES_X, -212}, .anchor = Anchor::TOP};
    parts.board->warningMoveAnimation = AddRig(bar, "MoveWarning", "Rigs/MoveWarning", {}, place);
    parts.board->warningMoveAnimation->color = Color::Hex(0xf5384a);

    const Ref<Image> counter = AddPicture(bar, "Moves", "hud/CollectMoves", place);
    parts.board->moveBoardPos = counter->object;
    parts.board->limitnumberBoardAni = counter->object->Add<Animator>("Animators/MovesCounter");
    AddLabel(counter->object, "Caption", "Moves", Theme::Heading(28, Theme::CARAMEL), {.at = {0, 48}});
    parts.ui->limitText =
        AddLabel(counter->object, "Limit", "", Theme::Heading(88), {.at = {0, -10}, .size = {136, 110}});
    parts.ui->limitText->object->Add<Animator>("Animators/MovesCounter");
    return counter;
}

Ref<Text> AddLevelCaption(Ref<Object> bar) {
    const Ref<Object> pill = AddPicture(bar, "Level", "ui/PillDark", {{MOVES_X, -56}, {228, 64}, Anchor::TOP})->object;
    return AddLabel(pill, "Label", "", {.size = 36}, {.at = {0, 2}, .size = {196, 60}});
}

Ref<Text> AddScoreBox(Ref<Object> bar) {
    const Ref<Object> box =
        AddPicture(bar, "ScoreBox", "hud/ScoreBox", {{-440, LEDGE_MIDDLE}, {200, 64}, Anchor::TOP})->object;
    box->SetPivot(Anchor::LEFT);
    const Ref<Text> score = AddLabel(box, "Score", "0", {.size = 38}, {.at = {0, 1}});
    box->Add<UpdateBackgroundScore>()->scoreText = score;
    return score;
}

Ref<ProgressStar> AddStar(Ref<Object> fill, float share) {
    const Ref<Object> place = AddGroup(fill, "StarPlace", {.at = {0, 2}, .anchor = {share, 0.5f}});
    const Ref<Image> image = AddPicture(place, "Star", "ui/StarEmptySmall");
    image->object->Add<Animator>("Animators/ProgressStar");
    const Ref<ProgressStar> star = image->object->Add<ProgressStar>();
    star->image = image;
    star->offSprite = image->sprite;
    star->onSprite = Sprite("ui/StarFullSmall");
    star->starParticle = place->AddChild("Sparkles")->Add<ParticleEmitter>(Sparks::Stars({Sparks::GOLD}, 14, 420));
    star->starParticle->inCanvas = true;
    star->starParticle->playOnActivate = false;
    return star;
}

Ref<ProgressBar> AddScoreBar(Ref<Object> bar) {
    const Vec2 size{630, 52};
    const Ref<Object> track =
        AddPicture(bar, "ScoreBar", "ui/BarBack", {{115, LEDGE_MIDDLE}, size, Anchor::TOP})->object;
    const Ref<ProgressBar> progress = track->Add<ProgressBar>();
    progress->bar = AddPicture(track, "Fill", "ui/BarFillGreen", {.size = size - Vec2(16)});
    progress->bar->fill = Image::Fill::FromLeft;
    progress->bar->fillAmount = 0;
    const Ref<Object> fill = progress->bar->object;
    progress->star1Image = AddStar(fill, progress->star1BarHolderRate);
    progress->star2Image = AddStar(fill, progress->star1BarHolderRate + progress->star2BarHolderRate);
    progress->star3Image = AddStar(fill, 1);
    return progress;
}

} // namespace

void AddTopBar(GameSceneParts& parts) {
    const Ref<Object> bar = parts.hud->AddChild("TopBar");
    SpanWidth(bar, Anchor::TOP, 0, TOP_BAR_HEIGHT);
    const Ref<TopHubUIController> frame = AddThemedFrame(bar);
    parts.scenery = frame->topHubBackground->object->Parent();
    parts.stage = AddGroup(bar, "Stage", {{STAGE_X, -STAGE_HEIGHT / 2}, {STAGE_WIDTH, STAGE_HEIGHT}, Anchor::TOP});
    AddMovesCounter(bar, parts);
    parts.ui->levelText = AddLevelCaption(bar);
    parts.ui->progressBar = AddScoreBar(bar);
    parts.ui->scoreText = AddScoreBox(bar);
}
