// Starting a play: forgetting the last one and making the level's pieces.

#include "board/engine/BoardHelpers.h"

#include "board/engine/SuggestController.h"
#include "board/model/elements/WaterFollowPath.h"
#include "board/model/manager/PuzzleMatchManager.h"
#include "board/model/pieces/BeeHouse.h"
#include "board/model/pieces/Bug.h"
#include "board/model/pieces/CounterBomb.h"
#include "board/model/pieces/Rocket.h"
#include "board/model/pieces/StripedCandy.h"
#include "foundation/FileUtils.h"
#include "foundation/sound/SoundManager.h"
#include "modes/boss/HealthBar.h"
#include "modes/frog/DrawLoveFrogPath.h"
#include "modes/frog/FrogModeController.h"
#include "modes/frog/FrogPower.h"
#include "modes/frog/FrogPrince.h"
#include "modes/snail/Snail.h"
#include "modes/snail/SnailMode.h"
#include "scenes/GameScene.h"
#include "scenes/boosters/BoosterBar.h"
#include "scenes/boosters/BoosterController.h"
#include "scenes/hud/CollectShapeGoalUI.h"
#include "scenes/hud/GameUi.h"
#include "services/ads/AdsGameManager.h"
#include "tutorial/TutorialController.h"

#include <algorithm>

using namespace BoardHelpers;

namespace {

/// A level whose fixed pieces rule out a clean start is given up on after this many tries.
constexpr int GENERATION_LIMIT = 100;

// CandyType numbers the plain candies like CandyColor, then repeats that colour order for the
// bombs from CounterBomb_BlueCandy on. If the first bomb has number N, type 2 and type N + 2 both
// give colour 2. RandomCandy stands for no colour, so callers must sort it out beforehand.
CandyColor ColorOf(CandyType type) {
    const int firstBomb = static_cast<int>(CandyType::CounterBomb_BlueCandy);
    const int value = static_cast<int>(type);
    return static_cast<CandyColor>(value >= firstBomb ? value - firstBomb : value);
}

bool IsRandomCandyCell(const LevelTile& cell) {
    const auto* candy = cell.As<CandyTile>();
    return candy && candy->type == CandyType::RandomCandy;
}

} // namespace

void GameBoard::InitGame() {
    GetTilePositions();
    if (!level->frogData.empty()) DrawLoveFrogPath::Instance->DrawPath(level->frogData);
    if (!level->floors.empty()) WaterFollowPath::Instance->Draw(*level);
}

void GameBoard::LoadLevel() {
    LoadLevelObjects(FileUtils::LoadLevelFile(PuzzleMatchManager::Instance->lastSelectLevel->id));
    CheckShowBannerForTutorialLevel();
}

void GameBoard::CheckShowBannerForTutorialLevel() {
    if (TutorialController::IsLevelTutorial(PuzzleMatchManager::Instance->lastSelectLevel->id)) {
        AdsGameManager::Instance->HideBanner();
    }
}

// The order matters. The old play is stopped while its level and pieces are still in place; then
// the new level gives the cell count and the positions that pieces are placed by. The flags are
// reset before the opening deal, because that deal may start a routine which sets some of them
// again.
void GameBoard::LoadLevelObjects(std::shared_ptr<Level> newLevel) {
    AbandonPlay();
    level = std::move(newLevel);
    // The old references can simply be dropped, because AbandonPlay has already reset the pools.
    tiles.assign(CellCount(), nullptr);
    GetTilePositions();
    ResetPlayState();
    ListPiecesToEnter();
    fallingColumns = GetColumnVer2();
    LogFallingColumns();

    CreateBackground();
    ResetLevelDataTiles();
    ResetLevelDataForTeddyGoal();
    ResetLevelDataForElement();
    IeAppearBringDown();
    CreateTeleportPads();

    ResetDisplay();
    ResetModes();
    const bool hasClassicBoss = level->boss.type != BossType::None;
    SoundManager::instance->SetBackgroundMusic(hasClassicBoss ? bossBackgroundClip : normalBackgroundClip);
    if (!TutorialController::HasTutorial(level->id)) SuggestController::Instance->CheckSuggestMatch();
}

// Routines are stopped first, so that none of them resumes on pieces that are being taken away
// below.
void GameBoard::AbandonPlay() {
    StopHighlightingAndShuffle();
    StopAllRoutines();
    // Both lists are emptied before their objects are discarded, so the loops walk a private copy.
    // Pooled flyers are passed over here, because ResetPool takes them back at the end.
    for (const Ref<Object> flying : std::exchange(gameScene->moveObjects, {})) {
        if (flying && !flying->Has<PooledObject>()) Discard(flying);
    }
    for (const Ref<Object> picture : std::exchange(teddyGoes, {})) Discard(picture);
    BoosterController::Instance->usingBooster = false;
    PutOpponentPointerAway();
    ResetPool();
}

void GameBoard::ResetPlayState() {
    gameState.Reset();
    currentLimit = level->limit;
    PhysicMoveCount = consecutiveCascades = 0;
    inputLocked = isFalling = boomActiving = moveWarninged = explodedChocolate = isOpeningSettle = false;
    isComplete = currentlyAwarding = waitingforReward = isShowWinPopup = false;
    MatchByPlayer = true;
    SetCurrentSwapping(false);
    drag = false;
    dragTime = timeCheckNoSwapDuration;
    selectedTile = lastSelectedTile = lastOtherSelectedTile = nullptr;
    ResetMatchsInAmove();
    activingBooms.clear();
    portalTrips.clear();
    itemHitBossMoveList.clear();
    tutorialMatchCandyColors.clear();
}

// Turns goal amounts into lists with one entry per piece: a goal of 3 items of one type adds that
// type three times. BringDown later strikes out one entry for a wanted item that leaves. Both
// lists are cleared first, or a replay would add to the leftovers.
void GameBoard::ListPiecesToEnter() {
    eligibleCollectables.clear();
    monkeys.clear();
    for (const auto& goal : level->goals) {
        if (const auto* items = goal->As<CollectCollectableGoal>()) {
            std::fill_n(std::back_inserter(eligibleCollectables), items->amount, items->collectableType);
        } else if (const auto* monkeyGoal = goal->As<CollectMonekeyCandyGoal>()) {
            std::fill_n(std::back_inserter(monkeys), monkeyGoal->amount, monkeyGoal->SwitchCandyType());
        }
    }
}

void GameBoard::ResetDisplay() {
    boosterBar->SetData(*level);
    UpdateLimitText();
    gameUi->SetGoals(level->goals, true);
    gameUi->InitializeProgressBar(level->score1, level->score2, level->score3);
    UpdateScoreNew(0);
}

void GameBoard::ResetModes() {
    healthBar->object->SetActive(false);
    ResetLevelDataBoss();
    ResetLevelDataNewBoss1();
    ResetLevelDataNewBoss2();
    ResetLevelDataPvpBoss();

    snailMode->SetReferences(this, gameUi, gameState, gameScene);
    snailMode->ResetLevel();

    // Path data alone does not switch the frog mode on; the level must have the goal as well.
    frogPrinceGoal = !level->frogData.empty() && level->ContainGoal<HoangTuEchGoal>();
    if (frogPrinceGoal) {
        FrogModeController::Instance->Reset();
        FrogModeController::Instance->frogPower->Reset();
    }

    gameUi->collectShapeUI->ResetData();
    gameUi->collectShapeUI->SetEnable(IsCollectShapeGoal());
    if (IsCollectShapeGoal()) gameUi->collectShapeUI->InitTask(*level->GetFirstGoal<CollectShapeGoal>());
}

// Keeps the first deal that passes IsPlayable. If none does within the limit, the last deal stays
// on the board and a routine lets gravity work on it once the game has started.
void GameBoard::ResetLevelDataTiles() {
    for (int attempt = 0; attempt < GENERATION_LIMIT; ++attempt) {
        GenerateRandomLevel();
        if (IsPlayable()) return;
    }
    opening = Start(SettleOpeningBoard());
}

// The flags are set after the wait and before gravity runs, so that whatever the fall sets off is
// taken as part of the opening and not as the player's match.
Routine GameBoard::SettleOpeningBoard() {
    co_await Until([this] { return gameScene->gameStarted; });
    isOpeningSettle = true;
    MatchByPlayer = false;
    ApplyGravity(0);
}

void GameBoard::GenerateRandomLevel() {
    // Takes back the pieces of the attempt before. A cell is nulled before its piece goes to the
    // pool, so the grid does not point at a pooled piece.
    for (Ref<Object>& tile : tiles) DePool(std::exchange(tile, nullptr));
    for (int index = 0; index < CellCount(); ++index) {
        const Vec2i cell = GetPosition(index);
        // The frog and its prize take precedence over what the level lists for their cells.
        Ref<Object> tile = CreateFrogPiece(cell.x, cell.y);
        if (!tile) tile = CreateTileFromLevel(*level->tiles[index], cell.x, cell.y);
        if (tile) Place(tile, cell.x, cell.y);
    }
    // Lines can be judged only when the whole board is filled, so this follows the loop. A candy
    // whose colour is fixed by the level keeps it, even within a line.
    RecolorOutOfMatches(
        PiecesWhere([this](Ref<Object> tile) { return tile->Has<Candy>() && IsRandomCandyCell(*GetLevelTile(tile)); }));
}

// Goes through the candies once and changes just those that stand in a line, trying plain colours
// until one fits. With two reds to the left and two blues above, red and blue fail and green
// stays. A new colour can form a line only through its own cell, so testing that cell is enough.
// If no colour fits, the last one tried remains, and the callers find out through IsPlayable.
void GameBoard::RecolorOutOfMatches(const Pieces& candies) const {
    // A large board of few colours would take thousands of whole deals to come out without a line by luck.
    for (const Ref<Object> tile : candies) {
        const Ref<Candy> candy = tile->Get<Candy>();
        if (!HasMatch(candy->x, candy->y)) continue;
        for (const CandyColor color : Utils::TronList(PlainColors())) {
            candy->SetNormalCandySkin(ShownColor(color));
            if (!HasMatch(candy->x, candy->y)) break;
        }
    }
}

// The path's first cell gets the frog and its last cell the prize. Null for other cells tells the
// caller to use the level's own tile. The pieces are not enlisted here, since Place does that.
Ref<Object> GameBoard::CreateFrogPiece(int x, int y) const {
    const auto* goal = level->GetFirstGoal<HoangTuEchGoal>();
    if (!goal) return {};
    const auto isHere = [x, y](FrogData cell) { return cell.x == x && cell.y == y; };
    if (isHere(level->frogData.front())) {
        const CandyColor color = ShownColor(goal->color);
        const Ref<Object> frog = tilePool->GetFrogPrince(color);
        frog->Get<FrogPrince>()->SetColor(color);
        // The power shares the frog's shown colour, so both are set from the same value.
        FrogModeController::Instance->frogPower->SetColor(color);
        return frog;
    }
    return isHere(level->frogData.back()) ? tilePool->GetFrogPrinceReward() : Ref<Object>();
}

// Returns null for a cell that holds no piece, which leaves the grid empty there. The random test
// must come first: a random cell is a CandyTile too, and the next line would turn its type into a
// colour.
Ref<Object> GameBoard::CreateTileFromLevel(const LevelTile& cell, int x, int y) {
    if (IsRandomCandyCell(cell)) return CreateRandomCandy(x, y);
    if (const auto* candy = cell.As<CandyTile>()) return Enlist(tilePool->GetCandyPool(ColorOf(candy->type)), x, y);
    if (const auto* monkey = cell.As<CandyMonkeyTile>()) return CreateTileMonkey(x, y, ColorOf(monkey->type), true);
    if (const auto* snail = cell.As<SnailTile>()) return CreateSnail(x, y, ColorOf(snail->type));
    if (const auto* bomb = cell.As<CounterBombTile>()) {
        return Enlist(CreateCounterBomb(ColorOf(bomb->type), bomb->bombHealth), x, y);
    }
    if (const auto* special = cell.As<SpecialCandyTile>()) return CreateLevelSpecialCandy(special->type, x, y);
    if (const auto* block = cell.As<SpecialBlockTile>()) return Enlist(CreateSpecialBlock(*block), x, y);
    // The word struct is needed, because inside GameBoard the plain name means the method
    // CollectableTile.
    if (const auto* item = cell.As<struct CollectableTile>()) return Enlist(tilePool->GetCollectable(item->type), x, y);
    return {};
}

// Works on a copy, so the level's own colour list keeps its boss colours.
std::vector<CandyColor> GameBoard::PlainColors() const {
    std::vector<CandyColor> colors = level->availableColors;
    std::erase_if(colors, Utils::isBossCandy);
    return colors;
}

Ref<Object> GameBoard::CreateRandomCandy(int x, int y) {
    return Enlist(tilePool->GetCandyPool(ExtensionUtil::PickARandom(PlainColors())), x, y);
}

Ref<Object> GameBoard::CreateSnail(int x, int y, CandyColor color) {
    const Ref<Object> snail = Enlist(tilePool->GetSnail(ShownColor(color)), x, y);
    // A snail in the first column is not mirrored and one in the last column is; between them
    // chance decides. On a board 9 wide, x = 0 gives false, x = 8 true and x = 4 either. On a
    // board one column wide the first test wins.
    const bool mirrored = x != 0 && (x == level->width - 1 || Random::Value() < 0.5f);
    snail->Get<Snail>()->snailAni->SetFlipX(mirrored);
    return snail;
}

Ref<Object> GameBoard::CreateCounterBomb(CandyColor color, int health) const {
    const Ref<Object> bomb = tilePool->GetCounterBoomb(color);
    bomb->Get<CounterBomb>()->setHealth(health);
    return bomb;
}

// The types come in blocks, one per shape, with the colours in the same order inside a block, so
// the remainder gives the colour: with 6 colours, type 8 gives 8 % 6 = 2. The shape is found from
// the highest block downwards. The colour bomb has no colour and must be handled before the
// division.
Ref<Object> GameBoard::CreateLevelSpecialCandy(SpecialCandyType type, int x, int y) {
    if (type == SpecialCandyType::ColorBomb) return CreateColorBomb(x, y);
    const CandyColor color = ShownColor(static_cast<CandyColor>(static_cast<int>(type) % PLAYABLE_COLOR_COUNT));
    if (type >= SpecialCandyType::BlueCandyWrapped) return CreateWrappedTile(color, x, y);
    const bool vertical = type >= SpecialCandyType::BlueCandyVerticalStriped;
    return CreateStriped(color, x, y, vertical ? StripeDirection::Vertical : StripeDirection::Horizontal);
}

// The cell carries a health value for several kinds of block, and the component found on the piece
// decides which one is used. A pooled block may have served before, so its health is set again
// whenever it is taken.
Ref<Object> GameBoard::CreateSpecialBlock(const SpecialBlockTile& cell) const {
    const Ref<Object> block = tilePool->GetSpecialBlockPool(cell.type)->GetObject();
    if (const auto rocket = block->Get<Rocket>()) rocket->Setup(cell.RocketHealth);
    if (const auto beeHouse = block->Get<BeeHouse>()) beeHouse->SetHealth(cell.BeeHealth);
    if (const auto bug = block->Get<Bug>()) bug->SetHealth(cell.bugHealth);
    return block;
}
