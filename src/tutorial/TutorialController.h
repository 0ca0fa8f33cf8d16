#pragma once

#include "foundation/Forward.h"
#include "platform/objects/Object.h"
#include "platform/tween/Tween.h"
#include "tutorial/steps/Steps.h"

#include <memory>
#include <string_view>
#include <vector>

/// Marks the pointing hand of a goal widget.
class GoalUiHand : public Component {};

/// Runs a level's tutorial, one step at a time, and lifts what a step points at above the dimmed screen. Nothing is
/// stored: a level that has steps runs them whenever it starts.
class TutorialController : public Component {
public:
    static constexpr int SortingOrder = 10;
    static constexpr float HandMoveDuration = 1;
    static constexpr const char* SORTING_TUTORIAL = "BlackTutorial";
    static constexpr const char* SORTING_GEM = "Gem";
    static constexpr const char* SORTING_BELOW_GEM = "BelowGem";
    static constexpr const char* SORTING_ABOVE_GEM = "AboveGem";
    static constexpr const char* SORTING_IN_GAME_BG = "InGameBackground";

    static inline Ref<TutorialController> Instance;

    // Set by the scene's builder

    Ref<Object> blackTutorial;
    Ref<Object> hand;
    Ref<Object> goalGroup;
    /// The moves counter, and the hand that points at it.
    Ref<Object> moveBoard, moveBoardHand;
    Ref<Object> teddyGoalGo;
    float blackFadeDuration = 0.5f;
    /// Keeps every tutorial from starting.
    bool freeze = false;

    // What the rest of the game asks

    Ref<GameBoard> board;
    bool isTutorialing = false;
    /// The step that is running, or the one that was skipped.
    std::shared_ptr<ITutorialStep> currentStep;
    /// The settle waits while this is set.
    bool isComplementingStep = false;
    /// While this is set, new flights to the display pause themselves and join `moveTweens`.
    bool isPauseMove = false;
    std::vector<Tween> moveTweens;

    template <class Step> bool IsRunningStep() const { return isTutorialing && dynamic_cast<Step*>(currentStep.get()); }
    bool HasStepToCome() const { return isTutorialing && stepIndex + 1 < steps.size(); }

    // Running (TutorialController.cpp)

    static bool IsLevelTutorial(int level) { return HasTutorial(level); }
    static bool HasTutorial(int level);
    /// A tutorial that cannot be read, or does not fit the level, is reported and left out.
    void ShowTutorial(int level);
    void CompleteTutorial();
    void SkipTutorial();
    void OnSkipTutorialClicked();
    /// Reports why the running step cannot go on, and ends the tutorial there as a skip would.
    void DropTutorial(std::string_view fault);
    /// Clears a running tutorial away before its level is restarted.
    void AbandonTutorial();
    void PauseMoveTween();
    void ResumeMoveTween();

    // Pointing (TutorialHighlights.cpp)

    Ref<Object> GetTile(Vec2i position) const;
    Ref<Object> GetBackgroundTile(Vec2i position) const;
    static void HighlightingUI(Ref<Object> toHighlighting);
    static void HideHighlightingUI(Ref<Object> toHideHightlighting);
    void HighlightingGoal(int index) const;
    void HideHighlightingGoal(int index) const;
    void HighlightingMoveBoard() const;
    void HideHighlightingMoveBoard() const;
    void ShowTeddyGoal() const { HighlightingUI(teddyGoalGo); }
    void HideTeddyGoal() const { HideHighlightingUI(teddyGoalGo); }
    /// Lifts a cell with its piece and with its layers of this tag, which lie over the piece when `isabove`.
    void ShowTile(Vec2i cell, std::string_view elementTag, bool isabove) const;
    void HideTile(Vec2i cell, std::string_view elementTag, bool isabove) const;
    static void ShowTeddy(Ref<Object> teddy);
    static void HideTeddy(Ref<Object> teddy);
    void ChangeSortingLayoutByTag(std::string_view tag, Vec2i cell, std::string_view sortingName, int order) const;
    void MoveHand(Vec2i startTilePos, Vec2i endTilePos) const;
    void HideHand() const;
    void HideBlackScreen() const;

private:
    void OnCreate() override { Instance = this; }
    void OnFirstRun() override;
    void OnFrame() override;
    void StartStep();
    void Step_OnComplete();

    std::vector<std::shared_ptr<ITutorialStep>> steps;
    size_t stepIndex = 0;
    int currentLevel = 0;
};
