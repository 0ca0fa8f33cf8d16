/*
 * Carries out the tutorial's steps: what a step shows when it begins, what ends it and what it
 * puts back. OnStepStart sets the input lock and calls Begin. TalkUntilNext slides the panel in
 * and leaves the step to the Next button, while match and waiting steps end on a board event or
 * from Tick. These ways, and a skip too, meet in CompleteStep, which takes effect once per start,
 * calls End and raises OnComplete so that the controller can go on. End can therefore run before a
 * highlight was shown, and Later drops a delayed action once the step is over.
 */
#include "tutorial/steps/Steps.h"

#include "board/engine/GameBoard.h"
#include "board/model/matching/Swap.h"
#include "foundation/TaskUtil.h"
#include "modes/boss/BossController.h"
#include "modes/duel/PvpTurnSwitchController.h"
#include "modes/frog/FrogModeController.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scenes/GameScene.h"
#include "scenes/hud/CollectShapeGoalUI.h"
#include "scenes/hud/GameUi.h"
#include "tutorial/TutorialController.h"

#include <fmt/format.h>

namespace {

using MoveWay = TutorialDialog::MoveWay;
using StateButton = TutorialDialog::StateButton;

constexpr float FROG_BAR_DELAY = 0.5f;

TutorialDialog& Panel() { return *TutorialDialog::Instance; }
GameBoard& Board() { return *GameBoard::Instance; }
// With the default slide of 0.5 s this is 0.4 s, just before the panel comes to rest.
float SecondsToNearArrival() { return Panel().FadeInDuration - 0.1f; }
void LiftDuelDisplay(bool lifted) { Board().gameUi->pvpCanvas->overrideSorting = lifted; }

} // namespace

void ITutorialStep::OnStepStart(Ref<TutorialController> runner) {
    tutorialController = runner;
    isCompleted = false;
    SetInputLock(inputLocked);
    Begin();
}

void ITutorialStep::CompleteStep() {
    // From here on a second call returns at once, so a click on Next and a skip cannot both run
    // End.
    if (std::exchange(isCompleted, true)) return;
    TutorialDialog::OnNextButtonCallback.Unsubscribe(this);
    // Between two steps the board stays locked, or a swap could spoil the one that the next step scripts.
    SetInputLock(tutorialController->HasStepToCome());
    End();
    // Raised after End, as the handler may start the next step, which must find this one's
    // highlights already put back.
    if (LeavesAtOnce()) return OnComplete.Raise();
    Panel().Hide(WhileAlive(this, [this] { OnComplete.Raise(); }));
}

// While pieces fall, a request to unlock leaves the board locked; the settle unlocks it when it
// ends.
void ITutorialStep::SetInputLock(bool locked) const { Board().inputLocked = locked || Board().isFalling; }

void ITutorialStep::TalkUntilNext(StateButton state, MoveWay from, Ref<Object> place, CallBack onArrival,
                                  IntroductType variant) {
    TutorialDialog::OnNextButtonCallback.Subscribe(this, &ITutorialStep::CompleteStep);
    // A settle that ends during the talk unlocks the board, so the dimming keeps the pointer off it.
    Panel().fadeImage->blocksPointer = inputLocked;
    // An empty callback is left empty, because Show tests whether there is one.
    if (onArrival) onArrival = WhileAlive(this, std::move(onArrival));
    Panel().Show(TalkSomeThing, state, from, place, std::move(onArrival), variant);
}

void ITutorialStep::Later(float seconds, CallBack action) {
    // After a skip End has already run when a late action comes due, so whatever the action lifted
    // would not be put back.
    const auto unlessOver = [this, action = std::move(action)] {
        if (!isCompleted) action();
    };
    TaskUtil::Schedule(tutorialController, WhileAlive(this, unlessOver), seconds);
}

void IntroductStep::Begin() { TalkUntilNext(StateButton::Next, moveWay, Panel().midPos, {}, type); }

void CollectShapeHighlightStep::Begin() {
    IntroductStep::Begin();
    Later(SecondsToNearArrival(), [] { Board().gameUi->collectShapeUI->SetSortingForTutorial(true); });
}

void CollectShapeHighlightStep::End() { Board().gameUi->collectShapeUI->SetSortingForTutorial(false); }

void FrogWaitStep::Begin() {
    IntroductStep::Begin();
    Later(FROG_BAR_DELAY, [] { FrogModeController::Instance->HightlightPowerBar(true); });
}

void FrogWaitStep::End() { FrogModeController::Instance->HightlightPowerBar(false); }

void PvpOneStep::Begin() {
    IntroductStep::Begin();
    PvpTurnSwitchController::Select(Board().pvpTurnController->player);
    PvpTurnSwitchController::Select(Board().pvpTurnController->boss);
    Later(SecondsToNearArrival(), [] { LiftDuelDisplay(true); });
}

void PvpOneStep::End() {
    LiftDuelDisplay(false);
    PvpTurnSwitchController::Select(Board().pvpTurnController->player);
    PvpTurnSwitchController::UnSelect(Board().pvpTurnController->boss);
}

void PvpThreeStep::Begin() {
    IntroductStep::Begin();
    LiftDuelDisplay(true);
}

void PvpThreeStep::End() { LiftDuelDisplay(false); }

void CellsStep::LiftCells() const {
    for (const CellPosition cell : highLightingTiles) {
        tutorialController->ShowTile(cell, elementTag, isAboveElement);
        if (highLihgitingTeddy) TutorialController::ShowTeddy(Board().GetTeddy1X1(cell.x, cell.y));
    }
}

void CellsStep::LowerCells() const {
    for (const CellPosition cell : highLightingTiles) {
        tutorialController->HideTile(cell, elementTag, isAboveElement);
        if (highLihgitingTeddy) TutorialController::HideTeddy(Board().GetTeddy1X1(cell.x, cell.y));
    }
}

void HighlightingTilesStep::Begin() {
    TalkUntilNext(stateButton, MoveWay::Bottom, Panel().bottomPos, [this] { LiftCells(); });
}

void MatchStep::Begin() {
    Log::Info(name + "Math OnstepStart");
    isSwapInvited = wasWaitingAtRest = false;
    // Locked whatever the step's own setting, until InviteSwap has lifted the cells and set the
    // hand moving.
    SetInputLock(true);
    Board().OnPlayerTutorialMatched.Subscribe(this, &MatchStep::GameBoard_OnPlayerMatched);
    Board().StartMatchTutorial(Vec2i(tileAPos), Vec2i(tileBPos));
    // The swap is made while the screen is dimmed, so the dimming must let the pointer through to
    // the board.
    Panel().fadeImage->blocksPointer = false;
    Panel().Show(TalkSomeThing, stateButton, MoveWay::Bottom, Panel().bottomPos,
                 WhileAlive(this, [this] { Later(HIGHT_LIGHT_TIME, [this] { InviteSwap(); }); }));
}

void MatchStep::InviteSwap() {
    LiftCells();
    tutorialController->MoveHand(tileAPos, tileBPos);
    SetInputLock(false);
    isSwapInvited = true;
}

void MatchStep::Tick() {
    // Looked at once each time the board comes to rest: a cascade may have changed what the step was written for.
    const bool isWaitingAtRest = isSwapInvited && !isSwapHeld && Board().isPlayerTurn && Board().IsAtRest();
    // The exchange stands first so that the state is recorded on each tick. Over ticks of rest,
    // rest, falling and rest, the swap is looked up on the first and the last.
    if (std::exchange(wasWaitingAtRest, isWaitingAtRest) || !isWaitingAtRest || CanSwapBeMade()) return;
    tutorialController->DropTutorial(fmt::format("{}.json: the board cannot make the swap", name));
}

bool MatchStep::CanSwapBeMade() const {
    const Ref<Object> a = Board().GetTile(Vec2i(tileAPos).x, Vec2i(tileAPos).y);
    const Ref<Object> b = Board().GetTile(Vec2i(tileBPos).x, Vec2i(tileBPos).y);
    // The pair may be listed in either order, and the tiles are compared as objects, not by
    // position.
    return std::ranges::any_of(Board().DetectPossibleSwaps(), [&](const Swap& swap) {
        return (swap.tileA == a && swap.tileB == b) || (swap.tileA == b && swap.tileB == a);
    });
}

void MatchStep::GameBoard_OnPlayerMatched() {
    Log::Warning("GameBoard_OnPlayerMatched");
    // The board now holds the swap unresolved until End releases it, at once or after the second
    // talk.
    isSwapHeld = true;
    if (!talkMore) return Match();
    tutorialController->PauseMoveTween();
    Panel().ShowButton(StateButton::Next);
    Panel().Talk(scecondTalk);
    Panel().NextGirlAnimationState();
    TutorialDialog::OnNextButtonCallback.Subscribe(this, &MatchStep::Match);
}

void MatchStep::Match() {
    Log::Info("MATCH NOW");
    CompleteStep();
}

void MatchStep::End() {
    Board().OnPlayerTutorialMatched.Unsubscribe(this);
    tutorialController->HideHand();
    Board().isMatchingTutorial = false;
    // Comes before the swap is resolved, since HideTile finds pieces by their cells and resolving
    // may move or remove them.
    LowerCells();
    // After a skip too: the board takes no input while it holds a swap.
    if (std::exchange(isSwapHeld, false)) isCombo ? Board().ComboMatched() : Board().NormalMatched();
    // Comes after the swap is resolved: with a second talk the pause lasts until here, so flights
    // that start meanwhile join the list and are played now.
    tutorialController->ResumeMoveTween();
}

void PvpTwoStep::Begin() {
    MatchStep::Begin();
    LiftDuelDisplay(true);
}

void PvpTwoStep::End() {
    MatchStep::End();
    LiftDuelDisplay(false);
}

void ComplimentStep::Begin() {
    tutorialController->isComplementingStep = true;
    TalkUntilNext(stateButton, moveWay, Panel().bottomPos);
}

void ComplimentStep::End() { tutorialController->isComplementingStep = false; }

void HighlightingMoveBoardStep::Begin() {
    tutorialController->HighlightingMoveBoard();
    TalkUntilNext(stateButton, moveWay, Panel().bottomPos);
}

void HighlightingMoveBoardStep::End() { tutorialController->HideHighlightingMoveBoard(); }

void HighlightingTeddyGoalStep::Begin() {
    // Lifted on arrival; a step that ends before that reaches End with no canvas to remove, which
    // HideHighlightingUI allows for.
    TalkUntilNext(stateButton, MoveWay::Top, Panel().midPos, [this] { tutorialController->ShowTeddyGoal(); });
}

void HighlightingTeddyGoalStep::End() { tutorialController->HideTeddyGoal(); }

void HighltightingGoalElement::Begin() {
    TalkUntilNext(stateButton, MoveWay::Top, Panel().midPos, [this] { tutorialController->HighlightingGoal(index); });
}

void HighltightingGoalElement::End() { tutorialController->HideHighlightingGoal(index); }

void ShowBossStep::Begin() {
    TutorialController::HighlightingUI(Board().GetCurrentBoss()->object);
    TalkUntilNext(stateButton, moveWay, Panel().midPos);
}

void ShowBossStep::End() { TutorialController::HideHighlightingUI(Board().GetCurrentBoss()->object); }

// Shows no panel; it ends when a match ends, or from Tick when the board is locked and already at
// rest.
void WaitingCollectStep::Begin() { GameBoard::OnMatchEnded.Subscribe(this, &WaitingCollectStep::CompleteStep); }

void WaitingCollectStep::Tick() {
    // The turn ended before this step began, and with the board locked no other can come.
    if (inputLocked && Board().IsAtRest()) CompleteStep();
}

void WaitingCollectStep::End() { GameBoard::OnMatchEnded.Unsubscribe(this); }

void WaitingFruitsMoveCompleteStep::Tick() {
    // With nothing in flight when the step starts, its first tick ends it.
    if (GameScene::Instance->moveObjects.empty()) CompleteStep();
}
