/*
 * Loads a level's steps, runs them in order and finishes the tutorial after the last. ShowTutorial
 * fills the step list, StartStep subscribes to a step's completion and begins it, and
 * Step_OnComplete moves to the next one or finishes. OnFrame ticks the current step while
 * isTutorialing is set. A skip, a dropped step and a level that ends first go through
 * SkipTutorial, which unsubscribes, so that the CompleteStep call after it cleans the step up
 * without starting another.
 */
#include "tutorial/TutorialController.h"

#include "board/engine/GameBoard.h"
#include "board/engine/SuggestController.h"
#include "platform/core/Log.h"
#include "scenes/GameScene.h"
#include "services/MyFirebase.h"
#include "services/ads/AdsGameManager.h"
#include "tutorial/steps/StepFiles.h"

void TutorialController::OnFirstRun() {
    board = GameScene::Instance->gameBoard;
    TutorialDialog::OnSkipButtonCalback.Subscribe(this, &TutorialController::OnSkipTutorialClicked);
}

void TutorialController::OnFrame() {
    if (!isTutorialing) return;
    // A copy, as the step may end the tutorial.
    const auto step = currentStep;
    if (!board->isComplete && !GameScene::Instance->gameFinished) return step->Tick();
    // A lucky cascade has ended the level, and the rest would talk over that or ask for a swap that cannot be made.
    SkipTutorial();
    step->CompleteStep();
}

bool TutorialController::HasTutorial(int level) { return !StepFiles::Paths(level).empty(); }

void TutorialController::ShowTutorial(int level) {
    if (freeze || !IsLevelTutorial(level)) return;
    Log::Info("SHOW TUTORIAL");
    try {
        steps = StepFiles::Load(level, *board->level);
    } catch (const std::exception& error) {
        Log::Notice(error.what());
        // The board has held back the banner and the hint for it.
        return CompleteTutorial();
    }
    // The list cannot be empty here: there is at least one path, and Load returns one step per
    // path or throws.
    stepIndex = 0;
    currentLevel = level;
    isTutorialing = true;
    StartStep();
}

void TutorialController::StartStep() {
    currentStep = steps[stepIndex];
    currentStep->OnComplete.Subscribe(this, &TutorialController::Step_OnComplete);
    currentStep->OnStepStart(this);
    if (const auto* match = dynamic_cast<const MatchStep*>(currentStep.get())) {
        board->tutorialMatchCandyColors = match->spawnCandyColors;
    }
}

void TutorialController::Step_OnComplete() {
    if (!isTutorialing) return;
    Log::Info("Step_Complete: " + currentStep->name);
    currentStep->OnComplete.Unsubscribe(this);
    if (++stepIndex < steps.size()) return StartStep();
    CompleteTutorial();
    currentStep = nullptr;
}

void TutorialController::CompleteTutorial() {
    isTutorialing = false;
    AdsGameManager::Instance->ShowBanner();
    SuggestController::Instance->CheckSuggestMatch();
}

void TutorialController::SkipTutorial() {
    if (currentStep) currentStep->OnComplete.Unsubscribe(this);
    CompleteTutorial();
}

void TutorialController::OnSkipTutorialClicked() {
    if (!isTutorialing) return;
    MyFirebase::Instance->SendLogEvent(MyFirebase::SKIP_TUTORIAL_ + MyFirebase::FormatLevel(currentLevel));
    // Clearing isTutorialing first makes HasStepToCome false, so CompleteStep does not keep the
    // board locked for a next step. currentStep stays set for that call.
    SkipTutorial();
    currentStep->CompleteStep();
}

void TutorialController::DropTutorial(std::string_view fault) {
    if (!isTutorialing) return;
    Log::Notice(fault);
    SkipTutorial();
    currentStep->CompleteStep();
}

void TutorialController::AbandonTutorial() {
    if (!std::exchange(isTutorialing, false)) return;
    currentStep->Reset();
    // A completion raised from here finds isTutorialing false, so Step_OnComplete returns early,
    // and neither the banner nor a hint is asked for.
    std::exchange(currentStep, nullptr)->CompleteStep();
}

void TutorialController::PauseMoveTween() {
    moveTweens.clear();
    isPauseMove = true;
}

void TutorialController::ResumeMoveTween() {
    isPauseMove = false;
    // The list is emptied before any flight plays, so code that runs from Play cannot alter the
    // list being walked.
    for (const Tween& flight : std::exchange(moveTweens, {})) flight.Play();
}
