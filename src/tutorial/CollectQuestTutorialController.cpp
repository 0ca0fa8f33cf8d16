/*
 * Runs a one-time tutorial for the quest tab and then lets the map begin. OnFirstRun starts either
 * the tutorial or, if it isn't due, the LevelScene directly. A click on the highlighted tab leads
 * to the claim step, and closing the popup ends the tutorial, removes the subscriptions and starts
 * the map. Completion is kept in Prefs, while isTabQuestClicked covers the current run only.
 */
#include "tutorial/CollectQuestTutorialController.h"

#include "board/model/manager/PuzzleMatchManager.h"
#include "meta/panel/QuestAndMessengePopup.h"
#include "meta/panel/QuestUIController.h"
#include "meta/rewards/RewardPopup.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Controls.h"
#include "scenes/map/LevelScene.h"

bool CollectQuestTutorialController::IsTutorialCompleted() { return Prefs::GetInt(Key) == 1; }

void CollectQuestTutorialController::SetTutorialCompleted(bool completed) { Prefs::SetInt(Key, completed ? 1 : 0); }

bool CollectQuestTutorialController::HaveQuestTutorial() {
    // A next level of 1 means that no level has been won, so the tutorial is due from 2 on, until
    // the flag is saved.
    return PuzzleMatchManager::NextLevel() > 1 && !IsTutorialCompleted();
}

void CollectQuestTutorialController::OnFirstRun() {
    if (HaveQuestTutorial()) {
        OnTutorialStart();
    } else {
        StartMoveAvatar();
    }
}

void CollectQuestTutorialController::OnTutorialStart() {
    // The subscriptions are made under `this`, which is how OnTutorialEnd finds and removes them.
    tabQuestButton->onClick.Subscribe(this, &CollectQuestTutorialController::OnQuestButtonClicked);
    QuestAndMessengePopup::OnQuestAndMessagePopupShowCompleted.Subscribe(this, [] {
        // With nothing to claim the player could never leave.
        if (!QuestUIController::Instance->ShowFirstClaimTutorial()) QuestAndMessengePopup::instance->DisableTutorial();
    });
    // Closing the reward only lifts the popup's tutorial state; the tutorial itself ends when the
    // popup has closed.
    RewardPopup::OnRewardPopupClosed.Subscribe(this, [] {
        Log::Info("RewardPopup_OnRewardPopupClosed");
        QuestAndMessengePopup::instance->DisableTutorial();
    });
    QuestAndMessengePopup::OnQuestAndMessagePopupClosedCompleted.Subscribe(this, [this] {
        Log::Info("Close Quest and Mesage Popup");
        OnTutorialEnd();
    });
    ShowQuestButtonClick(true);
    isTabQuestClicked = false;
}

void CollectQuestTutorialController::OnQuestButtonClicked() {
    // The button stays subscribed until OnTutorialEnd, so the exchange makes every click after the
    // first do nothing here.
    if (std::exchange(isTabQuestClicked, true)) return;
    // Saved at the click and not at the end, so a player who quits halfway goes straight to the
    // map next time.
    SetTutorialCompleted(true);
    ShowQuestButtonClick(false);
    QuestAndMessengePopup::instance->ShowClaimTutorial();
}

void CollectQuestTutorialController::OnTutorialEnd() {
    Log::Info("OnTutorialEnd");
    // The subscriptions go before the map starts; otherwise each later closing of the popup would
    // come back here and start the map again.
    tabQuestButton->onClick.Unsubscribe(this);
    QuestAndMessengePopup::OnQuestAndMessagePopupShowCompleted.Unsubscribe(this);
    RewardPopup::OnRewardPopupClosed.Unsubscribe(this);
    QuestAndMessengePopup::OnQuestAndMessagePopupClosedCompleted.Unsubscribe(this);
    StartMoveAvatar();
}

void CollectQuestTutorialController::ShowQuestButtonClick(bool isShow) const {
    blackTutorialScreen->SetActive(isShow);
    tutorialHand->SetActive(isShow);
}

// The search result is used without a check, so a LevelScene must be in the object tree by the
// time this runs.
void CollectQuestTutorialController::StartMoveAvatar() { Object::Root().GetInChildren<LevelScene>()->OnStart(); }
