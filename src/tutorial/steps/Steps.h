#pragma once

// The kinds of tutorial step. Each is a record read from a file, and lives for one run of its tutorial.

#include "board/model/level/Enums.h"
#include "tutorial/TutorialDialog.h"

#include <optional>
#include <string>
#include <vector>

class TutorialController;

/// A cell as step files write it.
struct CellPosition {
    float x = 0, y = 0;

    operator Vec2i() const { return {x, y}; }
};

/// One step of a tutorial. A kind says in `Begin` what it shows and waits for, and takes that back in `End`.
struct ITutorialStep : Tracked {
    bool inputLocked = true;
    std::string TalkSomeThing;
    TutorialDialog::MoveWay moveWay = TutorialDialog::MoveWay::Top;
    TutorialDialog::StateButton stateButton = TutorialDialog::StateButton::None;

    /// The file it came from.
    std::string name;
    Event<> OnComplete;

    void OnStepStart(Ref<TutorialController> runner);
    /// Clears the step away and raises `OnComplete` when its panel has left. A second call does nothing.
    void CompleteStep();
    virtual void Tick() {}
    /// Lets go of the board, for a level that is about to be restarted.
    virtual void Reset() {}
    /// Why the step cannot run in this level, if it cannot.
    virtual std::optional<std::string> FindMisfit(const Level& /*level*/) const { return {}; }
    /// Whether only Next ends the step, shown or not as the record's `stateButton` says.
    virtual bool WaitsForNext() const { return false; }

protected:
    virtual void Begin() = 0;
    virtual void End() {}
    virtual bool LeavesAtOnce() const { return false; }

    /// Shows the panel with the step's text, and completes the step when Next is pressed.
    void TalkUntilNext(TutorialDialog::StateButton state, TutorialDialog::MoveWay from, Ref<Object> place,
                       CallBack onArrival = {}, IntroductType variant = IntroductType::Normal);
    /// Runs an action after a while, unless the step is over by then.
    void Later(float seconds, CallBack action);
    /// Unlocking leaves a board that is still settling locked; it opens by itself when it is done.
    void SetInputLock(bool locked) const;

    Ref<TutorialController> tutorialController;
    bool isCompleted = false;
};

/// Talks in the middle of the screen.
struct IntroductStep : ITutorialStep {
    IntroductType type = IntroductType::Normal;

    std::optional<std::string> FindMisfit(const Level& level) const override;

protected:
    void Begin() override;
};

struct CollectShapeHighlightStep : IntroductStep {
private:
    void Begin() override;
    void End() override;
};

/// Points at the frog's power bar.
struct FrogWaitStep : IntroductStep {
    std::optional<std::string> FindMisfit(const Level& level) const override;

private:
    void Begin() override;
    void End() override;
};

/// Introduces the two sides of a duel.
struct PvpOneStep : IntroductStep {
    std::optional<std::string> FindMisfit(const Level& level) const override;

private:
    void Begin() override;
    void End() override;
};

/// The duel's opponent waits for this step before it moves.
struct PvpThreeStep : IntroductStep {
private:
    void Begin() override;
    void End() override;
};

/// Base of the steps that lift cells of the board.
struct CellsStep : ITutorialStep {
    std::vector<CellPosition> highLightingTiles;
    /// The layers to lift with the cells.
    std::string elementTag;
    bool isAboveElement = false;
    bool highLihgitingTeddy = false;

    std::optional<std::string> FindMisfit(const Level& level) const override;

protected:
    void LiftCells() const;
    void LowerCells() const;
};

struct HighlightingTilesStep : CellsStep {
    bool WaitsForNext() const override { return true; }

private:
    void Begin() override;
    void End() override { LowerCells(); }
};

/// Has the player make one given swap, and no other.
struct MatchStep : CellsStep {
    static constexpr float HIGHT_LIGHT_TIME = 0.35f;

    CellPosition tileAPos, tileBPos;
    bool isCombo = false;
    /// The colours of the next candies that drop in.
    std::vector<CandyColor> spawnCandyColors;
    /// Holds the swap for a second talk, until Next is pressed.
    bool talkMore = false;
    std::string scecondTalk = "Great!! you made a match";

    void Reset() override { isSwapHeld = false; }
    std::optional<std::string> FindMisfit(const Level& level) const override;
    /// Gives the tutorial up when the board comes to rest unable to make the swap, which the player could never make.
    void Tick() override;

protected:
    void Begin() override;
    void End() override;

private:
    void InviteSwap();
    void GameBoard_OnPlayerMatched();
    void Match();
    bool CanSwapBeMade() const;

    bool isSwapHeld = false;
    bool isSwapInvited = false;
    bool wasWaitingAtRest = false;
};

/// The player's first swap of a duel.
struct PvpTwoStep : MatchStep {
private:
    void Begin() override;
    void End() override;
};

/// Praises the player while the cascade waits.
struct ComplimentStep : ITutorialStep {
    bool WaitsForNext() const override { return true; }

private:
    void Begin() override;
    void End() override;
};

/// Points at the moves counter.
struct HighlightingMoveBoardStep : ITutorialStep {
    bool WaitsForNext() const override { return true; }

private:
    void Begin() override;
    void End() override;
};

struct HighlightingTeddyGoalStep : ITutorialStep {
    bool WaitsForNext() const override { return true; }

private:
    void Begin() override;
    void End() override;
};

/// Points at one goal widget.
struct HighltightingGoalElement : ITutorialStep {
    float delayShowHand = 0;
    int index = 0;

    std::optional<std::string> FindMisfit(const Level& level) const override;
    bool WaitsForNext() const override { return true; }

private:
    void Begin() override;
    void End() override;
};

/// Points at the classic boss.
struct ShowBossStep : ITutorialStep {
    std::optional<std::string> FindMisfit(const Level& level) const override;
    bool WaitsForNext() const override { return true; }

private:
    void Begin() override;
    void End() override;
};

/// Waits, without a panel, until the turn has ended.
struct WaitingCollectStep : ITutorialStep {
    void Tick() override;

private:
    void Begin() override;
    void End() override;
};

/// Waits, without a panel, until nothing is flying to the display.
struct WaitingFruitsMoveCompleteStep : ITutorialStep {
    void Tick() override;

private:
    void Begin() override {}
    bool LeavesAtOnce() const override { return true; }
};
