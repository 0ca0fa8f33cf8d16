/*
 * Fills in a level's result and runs the ways out of it. Replay restarts the game scene, while
 * next reaches the scene transition through the rate prompt or a possible interstitial. A click in
 * the rate popup arrives as a static event and leads to the same transition.
 */
#include "scenes/popups/WinPopup.h"

#include "board/model/level/Level.h"
#include "meta/prompts/RateController.h"
#include "meta/prompts/RatePopup.h"
#include "platform/draw/Text.h"
#include "platform/ui/Image.h"
#include "scenes/GameScene.h"
#include "scenes/flow/SceneTransition.h"
#include "scenes/popups/Interstitial.h"
#include "services/RemoteConfigController.h"

void EndGamePopup::SetLevel(int level) { levelText->text = "Level " + std::to_string(level); }

void EndGamePopup::SetScore(int score) { scoreText->text = ": " + std::to_string(score); }

void EndGamePopup::OnReplayButtonPressed() {
    // Outside a game scene the button does nothing, and the popup stays open.
    if (const Ref<GameScene> game = parentScene.As<GameScene>()) {
        game->RestartGame();
        Close();
    }
}

void WinPopup::OnActivate() { RatePopup::OnRatePopupClicked.Subscribe(this, &WinPopup::RatePopup_OnRatePopupClicked); }

// The event is static and outlives the popup, so the subscription must end here.
void WinPopup::OnDeactivate() { RatePopup::OnRatePopupClicked.Unsubscribe(this); }

void WinPopup::SetStars(int stars) {
    const std::array images{star1, star2, star3};
    if (stars > std::ssize(images)) return;
    for (int i = 0; i < stars; ++i) images[i]->object->SetActive(true);
}

void WinPopup::SetBest(int best) { bestScoreText->text = ": " + std::to_string(best); }

void WinPopup::NextButtonClicked() {
    const auto leave = [this] { PerformEndWin(); };
    // The rate prompt takes the place of the ad, so one click never asks for both.
    if (RateController::Instance->CanShow(GameScene::Instance->level().id)) {
        // Wrapped here because `Show` is given no owner; `OfferBefore` takes the owner and does
        // its own wrapping.
        RateController::Instance->Show(WhileAlive(this, leave));
    } else {
        Interstitial::OfferBefore(AdsGameConfig::percentAdsClosePopupWin(), this, leave);
    }
}

void WinPopup::PerformEndWin() { transition->PerformTransition(); }
