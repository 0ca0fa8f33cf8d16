// The settle: everything between the clearing of cells and the player's next move.
//
// It is restarted, never queued. Three rules keep it from hanging or ending early:
//  - Whoever stops it (a colour bomb, a rocket, a bee house) restarts it, and the last of them to finish wins.
//  - A step that takes time runs as a routine of its own, so that it always finishes; the next settle waits for it.
//  - A turn does not end while anything could still clear a cell.

#include "board/engine/BoardHelpers.h"

#include "board/engine/SuggestController.h"
#include "board/model/elements/ClearWithPhysic.h"
#include "board/model/elements/MoveFloorBoard.h"
#include "board/model/pieces/BeeHouse.h"
#include "board/model/pieces/CounterBomb.h"
#include "board/model/pieces/Rocket.h"
#include "modes/boss/BossController.h"
#include "modes/boss/NewBoss1.h"
#include "modes/frog/FrogPrince.h"
#include "modes/snail/SnailMode.h"
#include "platform/animation/Rig.h"
#include "platform/physics/Physics.h"
#include "scenes/GameScene.h"
#include "scenes/boosters/BoosterController.h"
#include "scenes/hud/CollectShapeGoalUI.h"
#include "scenes/hud/GameUi.h"
#include "tutorial/TutorialController.h"

#include <algorithm>

using namespace BoardHelpers;

namespace {

// Lets pieces fall, resolves what the fall lines up, and repeats until the board is calm and the
// turn can end. ApplyGravity replaces the running settle with a new one, and ApplyGravityAsync
// takes it through falling, cascades, the mechanics of the mode and the end of the turn. At
// several points it gives up, because a new settle has begun or something still firing will begin
// one. Input stays locked from the start until EndTurn.
constexpr float SETTLE_START_TIME = 0.3f;
constexpr float REFALL_DELAY = 0.2f;
constexpr float REMATCH_DELAY = 0.1f;
constexpr float BOSS_STRIKE_TIME = 1;
constexpr int LIMIT_NUMBER_WARNINIG = 5;

} // namespace

void GameBoard::ApplyGravity(float delay) {
    // Only the locks are set here; the rocket or bee house calls again when it has finished.
    if (IsRocketActving() || IsBeeHouseActiving()) {
        inputLocked = isFalling = true;
        return;
    }
    StopGravity();
    gravityIE = Start(ApplyGravityAsync(delay));
}

void GameBoard::StopGravity() { gravityIE.Stop(); }

Routine GameBoard::ApplyGravityAsync(float delay) {
    inputLocked = isFalling = true;
    co_await Seconds(SETTLE_START_TIME + delay);
    // A step of the settle that was stopped may still be running, and its changes to the grid must
    // be complete before pieces fall.
    co_await While([this] { return turnStep.IsRunning() || IsAnyPieceFalling(); });
    if (IsSomethingFiring()) co_return;

    co_await FallingRoutine();
    co_await While([this] { return TutorialController::Instance->isComplementingStep || IsAnyPieceFalling(); });
    if (StartCascade()) co_return;

    co_await UntilCalm();
    // Reads MatchByPlayer before the next line clears it.
    co_await RunStep(snailMode->IESnailJump(MatchByPlayer));
    // The exchange makes the mechanics run once for each player move. Settles that are restarted
    // later in the same move find the flag false.
    if (std::exchange(MatchByPlayer, false)) co_await RunMoveMechanics();
    AdvanceShapeGoal();
    RestAxeBoss();
    WarnOfFewMoves();
    co_await UntilFlightsLanded();
    if (frogPrinceGoal) co_await RunStep(FrogPrince::Instance->IE_Move());
    // The steps above may have opened gaps or lines, so the grid is examined again before the turn
    // may end.
    if (RestartIfUnsettled()) co_return;

    if (FireCounterBombs()) {
        co_await UntilFlightsLanded();
        // Bombs that cleared cells need another fall, so the end of the turn is left to the new
        // settle.
        if (!isFallingComplete()) co_return ApplyGravity(0);
    }
    co_await StrikeClassicBoss();
    co_await EndTurn();
}

Routine GameBoard::While(std::function<bool()> condition) {
    // A condition that is already false costs no wait. The reference is sound because the
    // parameter lives in this routine's frame, which lasts until the wait is over.
    if (condition()) co_await Until([&condition] { return !condition(); });
}

// Stopping the settle does not stop the step, since the step is a routine of its own held in
// turnStep. It may also finish within Start, in which case there is nothing to wait for.
Routine GameBoard::RunStep(Routine step) {
    turnStep = Start(std::move(step));
    if (turnStep.IsRunning()) co_await turnStep;
}

Routine GameBoard::UntilCalm() {
    return While([this] { return BoosterController::Instance->usingBooster || IsSweepCrossing(); });
}

Routine GameBoard::UntilFlightsLanded() {
    // Sweeps come first, as they can still clear pieces and so add new flights.
    co_await UntilCalm();
    co_await While([this] { return !gameScene->moveObjects.empty(); });
}

bool GameBoard::StartCascade() {
    const bool matched = HandleMatches(false);
    // Called whether or not there was a match, so collectables on an exit leave in the same round.
    const bool collected = CheckCollectables();
    if (matched || IsSomethingFiring()) return true;
    // Without a match HandleMatches has started no settle, so the gap left by the collectable
    // needs one here.
    if (collected) ApplyGravity(0);
    return collected;
}

bool GameBoard::RestartIfUnsettled() {
    // Snails, monkeys, floors and the frog can all leave an item on its exit.
    if (CheckCollectables() || !isFallingComplete()) {
        ApplyGravity(REFALL_DELAY);
        return true;
    }
    const bool matched = HandleMatches(false);
    // HandleMatches has already asked for a settle with its own delay; this call replaces it,
    // giving 0.3 + 0.1 seconds.
    if (matched) ApplyGravity(REMATCH_DELAY);
    return matched || IsSomethingFiring();
}

void GameBoard::AdvanceShapeGoal() {
    if (!IsCollectShapeGoal()) return;
    const Ref<CollectShapeGoalUI> panel = gameUi->collectShapeUI;
    if (panel->IsComplete()) {
        gameState.collectShapeComplete = true;
        panel->DisplayCompleteText();
    } else if (panel->justCompletedAcar) {
        panel->LoadNextTask();
    }
}

void GameBoard::WarnOfFewMoves() {
    // The exchange is reached only with exactly five moves left, so the flag is not used up
    // earlier and the warning comes once.
    if (currentLimit != LIMIT_NUMBER_WARNINIG || std::exchange(moveWarninged, true)) return;
    warningMoveAnimation->Play("animation");
    Sound(SoundName::WarningMove);
}

bool GameBoard::FireCounterBombs() const {
    bool fired = false;
    for (const Ref<CounterBomb> bomb : AllOnGrid<CounterBomb>()) {
        // The bombs were listed beforehand, and the blast of one may have taken another off the
        // grid.
        if (!bomb->Actived || !IsOnGrid(bomb->object)) continue;
        bomb->ActiveBomb();
        fired = true;
    }
    return fired;
}

Routine GameBoard::StrikeClassicBoss() {
    if (!currentBoss || currentBoss->storeDamage <= 0) co_return;
    currentBoss->HitToBoss();
    co_await Seconds(BOSS_STRIKE_TIME);
}

Routine GameBoard::EndTurn() {
    // Unlocked before the checks, so that whatever they lock stays locked.
    isFalling = inputLocked = false;
    gameScene->CheckEndGame();
    gameScene->CheckNoMove();
    if (IsShuffle()) {
        shuffle = Start(RegenerateLevel(WAIT_A_ACTION_TIME));
        co_await shuffle;
        // The shuffle takes time and the game may have been lost meanwhile; a won level goes on to
        // its bonus round.
        if (gameScene->gameFinished && !isComplete) co_return;
    }
    // The first settle of a level follows no move, so it must not pass the turn. The exchange
    // stands first, which clears the flag in levels without a duel as well.
    if (!std::exchange(isOpeningSettle, false) && isPvpBoss() && !isComplete) {
        co_await PassDuelTurn();
        if (isPvpBossWin) co_return LoseDuel();
    }

    // CreationPiece uses justMoved to place specials, so the marks last through all cascades of a
    // turn and are cleared only here.
    SetJustMoveTiles();
    if (!isComplete && currentLimit > 0) SuggestController::Instance->CheckSuggestMatch();
    OnMatchEnded.Raise();
    if (isComplete) co_await PlayBonusRound();
}

void GameBoard::SetJustMoveTiles() const {
    for (const Ref<Tile> tile : AllOnGrid<Tile>()) tile->justMoved = false;
}

bool GameBoard::IsRocketActving() const {
    // A rocket leaves the grid while its last shots are still in the air.
    return !fxPool->rocketProjectilePool->HideAll() || std::any_of(tiles.begin(), tiles.end(), [](Ref<Object> tile) {
        const Ref<Rocket> rocket = PartOf<Rocket>(tile);
        return rocket && rocket->activing;
    });
}

bool GameBoard::IsBeeHouseActiving() {
    const auto& houses = *BeeHouse::activeBeeHouses;
    // An entry may be empty, so it is tested before its object is asked.
    return std::any_of(houses.begin(), houses.end(),
                       [](Ref<BeeHouse> house) { return house && house->object->IsActive() && house->Activing(); });
}

bool GameBoard::IsSomethingFiring() const { return boomActiving || IsRocketActving() || IsBeeHouseActiving(); }

bool GameBoard::IsAnyPieceFalling() const { return std::any_of(tiles.begin(), tiles.end(), Tile::isTileFalling); }

bool GameBoard::IsSweepCrossing() const {
    // A cheap way out that spares the search through both pools.
    if (PhysicMoveCount <= 0) return false;
    // Centred between the first and last cells and one tile larger than the board. An arm that has
    // left this area no longer holds up the settle.
    const Rect area = Rect::Around(Lerp(tilePositions.front(), tilePositions.back(), 0.5f),
                                   Vec2(BoardWidth, BoardHeight) + TILE_SIZE);
    for (const auto& pool : {fxPool->horizontalStripedCandyExplosion, fxPool->verticalStripedCandyExplosion}) {
        for (const Ref<ClearWithPhysic> arm : pool->object->AllInChildren<ClearWithPhysic>()) {
            if (area.Contains(arm->Position())) return true;
        }
    }
    return false;
}

// True only when no swap, settle, step, booster, flight or blast is under way. The cheap flags are
// asked first and the walk over the grid comes last.
bool GameBoard::IsAtRest() const {
    if (CurrentSwapping() || isFalling || isShuffling || boomActiving) return false;
    if (gravityIE.IsRunning() || turnStep.IsRunning() || continuing.IsRunning() || opening.IsRunning()) return false;
    if (BoosterController::Instance->usingBooster || !gameScene->moveObjects.empty()) return false;
    // A new piece cannot be touched for its first moments.
    return !IsSomethingFiring() && std::all_of(tiles.begin(), tiles.end(), [](Ref<Object> tile) {
        const Ref<BoxCollider> collider = PartOf<BoxCollider>(tile);
        return !collider || collider->IsEnabled();
    });
}
