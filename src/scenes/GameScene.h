#pragma once

#include "foundation/Forward.h"
#include "platform/tween/Tween.h"
#include "scenes/BaseScene.h"

#include <vector>

class GiftBoosterDialog;
class LevelCompletePopup;

namespace Cordale::Game::Popups {
class InGameSettingsPopup;
class LevelGoalsPopup;
} // namespace Cordale::Game::Popups

namespace Cordale::Game::Scenes {

/// Runs one visit of a level: it starts the board, sends each touch to the board or to the chosen booster, decides
/// when the level is won or lost, stores the progress and opens the popups that go with each of these.
class GameScene : public BaseScene {
public:
    static inline Ref<GameScene> Instance;

    // Set by the scene's builder

    /// The pace of the flights to the display.
    Curve moveCurve;
    Ref<GameBoard> gameBoard;
    Ref<GameUi> gameUi;
    /// The overlay of booster mode; each of the two has a `CanvasGroup` on its object.
    Ref<Image> ingameBoosterPanel;
    Ref<Text> ingameBoosterText;
    Ref<InGameSettingsPopup> ingameSettingPopup;
    /// The pause button and its two parents, one below the booster overlay and one above it.
    Ref<Object> settingButtonTranform, settingButtonHidePos, settingButtonShowPos;
    Ref<GiftBoosterDialog> giftBoosterDialog;

    // The play

    Ref<FxPool> fxPool;
    /// The goals popup has closed, so input may reach the board.
    bool gameStarted = false;
    /// Won, lost, or waiting for the player to buy more moves.
    bool gameFinished = false;
    /// A booster has been chosen and waits for its target.
    bool boosterMode = false;
    bool isWinPopupShowed = false;
    /// The goal widgets have had the time to appear; hints wait for it.
    bool GoalUIShowed = false;
    /// What is flying to the display. The level cannot be lost while anything is.
    std::vector<Ref<Object>> moveObjects;

    const Level& level() const;

    void StartGame();
    void RestartGame();
    /// Goes on after the player has bought more moves.
    void Continue();
    void EndGame();
    /// Wins the level if its goals are met or its mode is won.
    void CheckEndGame();
    /// Offers more moves if none is left and nothing is still under way.
    void CheckNoMove();
    void OnCollectMoveDone(Ref<Object> toMove);
    /// The bonus round is over.
    void CompleteLevel();
    /// Loses the level at once, without an offer of more moves.
    void GameOver();
    void OpenLosePopup();
    void OpenNoMovesOrTimePopup();

    void EnableBoosterMode(Ref<BuyBoosterButton> button);
    void DisableBoosterMode();

    void OnPauseButtonPressed();
    void HideSettingButton();
    void ShowSettingButton();
    /// `type` is the number of a `ComplimentType`.
    void ShowComplimentText(int type);

private:
    void OnCreate() override;
    void OnFirstRun() override;
    void OnFrame() override;

    /// Also records the visit. A gift is offered at its level until it has been claimed.
    bool IsShowGift() const;
    void ShowBossterUnlockDialog();
    void GiftBoosterDialog_OnBoosterClamed();
    void OpenGoalsPopup();
    void OnGoalUIOpen(Ref<LevelGoalsPopup> popup);

    bool AreGoalsMet() const;
    bool IsAnythingUnderWay() const;
    void UnlockNextLevel() const;
    void Popup_OnComplete();

    void UseBlender();
    void FadeBoosterOverlay(bool show);

    Ref<BuyBoosterButton> currentBoosterButton;
    Tween ingameBoosterBgTweenId;
    RoutineHandle goalsTimer, checkNoMoveRoutor;
    Ref<LevelCompletePopup> currentLevelCompletePopup;
};

} // namespace Cordale::Game::Scenes
