/*
 * Runs a play of a level from loading to its win or lose popups. OnFirstRun loads the board and
 * shows a booster gift or the goals; once StartGame has set gameStarted, OnFrame passes input to
 * the board, or to the chosen booster in booster mode. When a collected object lands,
 * OnCollectMoveDone looks for a win and then for a lack of moves. A win, a lack of moves and
 * GameOver share EndGame, and its gameFinished flag keeps a second ending from following the
 * first. RestartGame clears flags, timers and popups before it loads the level again.
 */
#include "scenes/GameScene.h"

#include "board/engine/GameBoard.h"
#include "board/engine/SuggestController.h"
#include "board/model/factories/FxPool.h"
#include "board/model/manager/PuzzleMatchManager.h"
#include "foundation/GameSetting.h"
#include "foundation/TaskUtil.h"
#include "foundation/sound/BackgroundMusic.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/SoundPlayer.h"
#include "meta/quests/QuestSystem.h"
#include "modes/boss/BossController.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/draw/Text.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Ui.h"
#include "scenes/boosters/BoosterController.h"
#include "scenes/boosters/BuyBoosterButton.h"
#include "scenes/boosters/GiftBoosterDialog.h"
#include "scenes/hud/ComplimentText.h"
#include "scenes/hud/GameUi.h"
#include "scenes/hud/ProgressBar.h"
#include "scenes/map/StarSystem.h"
#include "scenes/popups/InGameSettingsPopup.h"
#include "scenes/popups/LevelCompletePopup.h"
#include "scenes/popups/LevelGoalsPopup.h"
#include "scenes/popups/LosePopup.h"
#include "scenes/popups/NoMovesOrTimePopup.h"
#include "scenes/popups/WinPopup.h"
#include "services/MyFirebase.h"
#include "tutorial/TutorialController.h"

#include <algorithm>

namespace Cordale::Game::Scenes {
namespace {

constexpr float GOALS_AFTER_GIFT_DELAY = 0.5f;
constexpr float NO_MOVES_DELAY = 0.75f;
constexpr float OVERLAY_FADE_IN = 0.4f;
constexpr float OVERLAY_FADE_OUT = 0.2f;

// Null when the level has no gift. The pointer leads into the config's own rows, so it must not be
// kept across a change to them.
const BoosterLevel* FindGift(int levelId) {
    const auto& rows = PuzzleMatchManager::Instance->boosterLevelConfig.booster;
    const auto found =
        std::find_if(rows.begin(), rows.end(), [levelId](const auto& row) { return row.appearLevel == levelId; });
    return found == rows.end() ? nullptr : &*found;
}

const char* PromptFor(BoosterType booster) {
    switch (booster) {
    case BoosterType::Shovel: return "Select a tile for the Shovel:";
    case BoosterType::Bulldozer: return "Select a row for Bulldozer";
    default: return "";
    }
}

void SendLevelEvent(const std::string& prefix) {
    MyFirebase::Instance->SendLogEvent(prefix +
                                       MyFirebase::FormatLevel(PuzzleMatchManager::Instance->lastSelectLevel->id));
}

// Stores only improvements: with 2 stars saved, 3 replace them and 1 does not. It can therefore
// run twice for one win, before the bonus round and again when the win popup opens, and the later
// call adds what the bonus earned.
void KeepBestResult(int levelId, int stars, int score) {
    if (StarSystem::StarsOfLevel(levelId) < stars) Prefs::SetInt(StarSystem::LevelKey(levelId), stars);
    if (HighScoreManager::GetScore(levelId) < score) HighScoreManager::SetScore(levelId, score);
}

} // namespace

// Valid only while the board has a level, so nothing may call it before the board has loaded one.
const Level& GameScene::level() const { return *gameBoard->level; }

// The start of a play

void GameScene::OnCreate() {
    Instance = this;
    fxPool = FxPool::Instance;
    MyFirebase::Instance->SendLogEvent(MyFirebase::OPEN_GAME_SCENE);
}

void GameScene::OnFirstRun() {
    gameBoard->InitGame();
    gameBoard->LoadLevel();
    // Asked after the level has loaded, because it reads the level's id.
    if (IsShowGift()) {
        ShowBossterUnlockDialog();
    } else {
        OpenGoalsPopup();
    }
}

bool GameScene::IsShowGift() const {
    // Asking changes the answer: with a stored maximum of 4, level 5 is a first visit once, and
    // then 5 is stored. Call it once per load.
    const bool isFirstVisit = GameSetting::MaxPlayedLevel() < level().id;
    if (isFirstVisit) GameSetting::SetMaxPlayedLevel(level().id);
    const BoosterLevel* gift = FindGift(level().id);
    // On later visits the gift is offered again until it has been claimed.
    return gift && (isFirstVisit || !GiftBoosterDialog::HasBeenClaimed(gift->boosterType));
}

void GameScene::ShowBossterUnlockDialog() {
    // Relies on IsShowGift having found a gift for this level, as the pointer is not tested here.
    giftBoosterDialog->Show(*FindGift(level().id));
    GiftBoosterDialog::OnBoosterClamed.Subscribe(this,
                                                 [this](const BoosterLevel&) { GiftBoosterDialog_OnBoosterClamed(); });
}

void GameScene::GiftBoosterDialog_OnBoosterClamed() {
    // The event belongs to the class, not to one dialog, so a subscription left in place would
    // open the goals again on a later claim.
    GiftBoosterDialog::OnBoosterClamed.Unsubscribe(this);
    goalsTimer = TaskUtil::Schedule(
        this, [this] { OpenGoalsPopup(); }, GOALS_AFTER_GIFT_DELAY);
}

void GameScene::OpenGoalsPopup() {
    OpenPopup<LevelGoalsPopup>("Popups/LevelGoalsPopup", [this](Ref<LevelGoalsPopup> popup) { OnGoalUIOpen(popup); });
}

void GameScene::OnGoalUIOpen(Ref<LevelGoalsPopup> popup) {
    // Takes over the handle of the delay that may have led here, which has run out by now.
    // RestartGame thus has one timer to stop, whichever step it interrupts.
    goalsTimer = TaskUtil::Schedule(
        this, [this] { GoalUIShowed = true; }, GameUi::GOAL_APPEAR_DELAY);
    popup->SetGoals(level());
}

void GameScene::StartGame() {
    TutorialController::Instance->ShowTutorial(level().id);
    gameStarted = true;
    Log::Info("StartGame");
}

void GameScene::RestartGame() {
    isWinPopupShowed = gameStarted = gameFinished = GoalUIShowed = false;
    // A timer left from the previous play could open its goals or its no-moves popup over the new
    // one.
    goalsTimer.Stop();
    checkNoMoveRoutor.Stop();
    DisableBoosterMode();
    BoosterController::Instance->Cancel();
    TutorialController::Instance->AbandonTutorial();
    // Also drops popups that are still loading, so none from the old play turns up after the
    // restart.
    ClearAllPopup();
    gameUi->blockInputUI->SetActive(false);
    gameBoard->LoadLevel();
    OpenGoalsPopup();
}

// Input

void GameScene::OnFrame() {
    // Skips the whole frame, booster input included, while the pointer is over a control in a
    // matching tutorial.
    if (gameBoard->isMatchingTutorial && Ui::IsPointerOverControl()) return;
    if (boosterMode) {
        // The Blender needs no target, so it is used on the first frame that gets here instead of
        // waiting for a press.
        if (currentBoosterButton->boosterType == BoosterType::Blender) {
            UseBlender();
            return;
        }
        gameBoard->HandleBoosterInput(currentBoosterButton);
    }
    // A press on a control calls off a booster that is being aimed, and the return keeps that
    // press from the board.
    if (Input::PointerPressed() && Ui::IsPointerOverControl()) {
        DisableBoosterMode();
        return;
    }
    // An open popup holds back the board's input by itself, without a flag of its own, because
    // currentPopups is then not empty.
    if (!gameBoard->inputLocked && gameStarted && !gameFinished && currentPopups.empty() && !boosterMode) {
        gameBoard->HandleInput();
    }
}

void GameScene::OnPauseButtonPressed() {
    if (gameFinished || gameBoard->isComplete || TutorialController::Instance->isTutorialing || boosterMode) return;
    ingameSettingPopup->Togge();
}

void GameScene::HideSettingButton() { settingButtonTranform->SetParent(settingButtonHidePos); }

void GameScene::ShowSettingButton() { settingButtonTranform->SetParent(settingButtonShowPos); }

void GameScene::ShowComplimentText(int type) {
    const Ref<Object> compliment = FxPool::Show(fxPool->complimentTextPool, Vec2(0));
    compliment->Get<ComplimentText>()->SetComplimentType(static_cast<ComplimentType>(type));
}

// Booster mode

void GameScene::EnableBoosterMode(Ref<BuyBoosterButton> button) {
    SuggestController::Instance->ClearSuggestMatch();
    // Extra moves need no target either, so they are applied and consumed at once, without
    // entering booster mode or changing currentBoosterButton.
    if (button->boosterType == BoosterType::ExtraMoves) {
        BoosterController::Instance->ExtraMoves();
        GameBoard::ConsumeBooster(button);
        return;
    }
    currentBoosterButton = button;
    boosterMode = true;
    ingameBoosterText->text = PromptFor(button->boosterType);
    FadeBoosterOverlay(true);
}

void GameScene::DisableBoosterMode() {
    // OnFrame calls this for presses on controls in general, so without the test each of them
    // would restart the overlay's fade and move the settings button.
    if (!boosterMode) return;
    boosterMode = false;
    FadeBoosterOverlay(false);
}

void GameScene::UseBlender() {
    // Left first, so that the next frame does not use the Blender again. This clears only the
    // flag, and currentBoosterButton still names the booster to consume.
    DisableBoosterMode();
    GameBoard::ConsumeBooster(currentBoosterButton);
    BoosterController::Instance->MiniTwister(gameBoard);
}

void GameScene::FadeBoosterOverlay(bool show) {
    if (show) {
        HideSettingButton();
    } else {
        ShowSettingButton();
    }
    const Ref<CanvasGroup> panel = ingameBoosterPanel->Get<CanvasGroup>();
    const Ref<CanvasGroup> prompt = ingameBoosterText->Get<CanvasGroup>();
    const auto setAlpha = [panel, prompt](float alpha) { panel->alpha = prompt->alpha = alpha; };
    // Two tweens running at once would both write the same alphas. The new one starts from the
    // panel's present alpha, so an overlay turned back at 0.6 fades from 0.6 without a jump.
    ingameBoosterBgTweenId.Kill();
    ingameBoosterBgTweenId =
        Tweens::Value(panel, panel->alpha, show ? 1 : 0, show ? OVERLAY_FADE_IN : OVERLAY_FADE_OUT, setAlpha)
            .OnComplete(panel, [panel, show] { panel->blocksPointer = show; });
}

// The end of a play

void GameScene::OnCollectMoveDone(Ref<Object> toMove) {
    // Removed before the checks below, since IsAnythingUnderWay takes a remaining entry for a
    // flight still in the air. An object that is not in the list is let through.
    const auto flight = std::find(moveObjects.begin(), moveObjects.end(), toMove);
    if (flight != moveObjects.end()) moveObjects.erase(flight);
    // The win comes first: if the last move meets the goals, this sets gameFinished and
    // CheckNoMove then returns without a no-moves popup.
    CheckEndGame();
    CheckNoMove();
    gameBoard->CheckShuffle();
}

void GameScene::EndGame() {
    if (gameFinished) return;
    QuestSystem::Instance().Save();
    gameFinished = true;
    gameBoard->StopHighlightingAndShuffle();
    // The board plays on beneath the pause panel, whose replay and exit must not cut into the level's ending. Once
    // hidden, its buttons drop the clicks that are still under way.
    ingameSettingPopup->Hide();
}

void GameScene::CheckEndGame() {
    if (gameFinished || !(AreGoalsMet() || gameBoard->gameState.IsModeWon())) return;
    Log::Info("Check End Game: ");
    EndGame();
    // True only for the level next in line. With 7 stored, winning level 7 stores 8, while
    // replaying level 5 unlocks nothing.
    if (GameSetting::NextLevel() == level().id) UnlockNextLevel();
    gameBoard->RewardScoreGoal();
    // The game may be closed during the bonus round, and the level would stay won without what it has earned so far.
    KeepBestResult(level().id, gameUi->progressBar->starReachNumber, gameBoard->gameState.score);
    gameBoard->AwardSpecialCandies();
}

bool GameScene::AreGoalsMet() const {
    // An empty list of goals counts as met.
    return std::all_of(level().goals.begin(), level().goals.end(),
                       [this](const auto& goal) { return goal->IsComplete(gameBoard->gameState); });
}

void GameScene::UnlockNextLevel() const {
    GameSetting::automaticOpenStartGamePopUp = true;
    QuestSystem::Instance().TriggerEvent(QuestEvent::PassLevel, level().id);
    Prefs::SetInt(GameSetting::NEXT_LEVEL_KEY, level().id + 1);
    PuzzleMatchManager::Instance->unlockedNextLevel = true;
}

void GameScene::CompleteLevel() {
    SoundPlayer::Instance->PlayOneShot(SoundName::LevelComplete);
    OpenPopup<LevelCompletePopup>("Popups/LevelCompletePopup", [this](Ref<LevelCompletePopup> popup) {
        // Kept so that Popup_OnComplete can put this popup in front of the win popup.
        currentLevelCompletePopup = popup;
        popup->OnComplete.Subscribe(this, &GameScene::Popup_OnComplete);
    });
    SendLevelEvent("WIN_LEVEL_");
}

void GameScene::Popup_OnComplete() {
    isWinPopupShowed = true;
    OpenPopup<WinPopup>("Popups/WinPopup", [this](Ref<WinPopup> popup) {
        // The win popup has just been added as the last child, so the level-complete popup is
        // moved behind it in the order to stay on top, provided it still exists.
        if (currentLevelCompletePopup) currentLevelCompletePopup->object->SetAsLastSibling();
        const int stars = gameUi->progressBar->starReachNumber;
        const int score = gameBoard->gameState.score;
        // Saved before the best score is read: with an old best of 900 and a score of 1200, the
        // popup shows 1200 as the best.
        KeepBestResult(level().id, stars, score);
        popup->SetStars(stars);
        popup->SetLevel(level().id);
        popup->SetBest(HighScoreManager::GetScore(level().id));
        popup->SetScore(score);
    });
}

void GameScene::CheckNoMove() {
    // With moves used up, the play still goes on while something is under way, because its outcome
    // may yet meet the goals. OnCollectMoveDone asks again when the next flight lands.
    if (gameBoard->currentLimit != 0 || gameFinished || IsAnythingUnderWay()) return;
    EndGame();
    checkNoMoveRoutor.Stop();
    // The handle is kept so that Continue or RestartGame can call the popup off during the delay.
    checkNoMoveRoutor = TaskUtil::Schedule(
        this, [this] { OpenNoMovesOrTimePopup(); }, NO_MOVES_DELAY);
}

bool GameScene::IsAnythingUnderWay() const {
    if (gameBoard->isFalling || gameBoard->boomActiving || !moveObjects.empty()) return true;
    const Ref<BossController> boss = gameBoard->GetCurrentBoss();
    // A dead boss counts as under way too, as do stored damage and items still on their way to it,
    // so a lack of moves does not end the play at that point.
    return boss && (boss->IsDead() || boss->storeDamage > 0 || !gameBoard->itemHitBossMoveList.empty());
}

void GameScene::OpenNoMovesOrTimePopup() {
    OpenPopup<NoMovesOrTimePopup>("Popups/NoMovesOrTimePopup",
                                  [this](Ref<NoMovesOrTimePopup> popup) { popup->gameScene = this; });
}

void GameScene::Continue() {
    checkNoMoveRoutor.Stop();
    gameBoard->Continue();
}

void GameScene::GameOver() {
    // After a win or a lack of moves gameFinished is already set, so no lose popup follows from
    // here.
    if (gameFinished) return;
    EndGame();
    gameBoard->LoseEffect();
    OpenLosePopup();
    checkNoMoveRoutor.Stop();
}

void GameScene::OpenLosePopup() {
    SoundManager::instance->bgMusic->ReduceBackgroundMusicToZero();
    SendLevelEvent("FAIL_LEVEL_");
    OpenPopup<LosePopup>("Popups/LosePopup", [this](Ref<LosePopup> popup) { popup->Setup(gameBoard); });
}

} // namespace Cordale::Game::Scenes
