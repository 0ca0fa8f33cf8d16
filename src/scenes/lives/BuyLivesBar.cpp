/*
 * Mirrors the state of `LivesSystem` in the map's bar. Its two handlers receive the countdown and
 * the full state, and both pass through `ShowLives`. A tap opens the popup that sells lives.
 */
#include "scenes/lives/BuyLivesBar.h"

#include "board/model/manager/PuzzleMatchManager.h"
#include "platform/draw/Text.h"
#include "platform/ui/Image.h"
#include "scenes/lives/LivesSystem.h"
#include "scenes/map/LevelScene.h"

void BuyLivesBar::OnFirstRun() {
    // Subscribing also raises the matching event at once, so the bar is filled without waiting for
    // the next tick.
    PuzzleMatchManager::Instance->livesSystem->Subscribe(this,
                                                         std::bind_front(&BuyLivesBar::OnLivesCountdownUpdated, this),
                                                         std::bind_front(&BuyLivesBar::OnLivesCountdownFinished, this));
}

void BuyLivesBar::OnLivesCountdownUpdated(std::chrono::seconds timeLeft, int lives) {
    timeToNextLifeText->text = LivesSystem::CountdownText(timeLeft);
    ShowLives(lives, !LivesSystem::IsFull());
}

void BuyLivesBar::OnLivesCountdownFinished(int lives) {
    timeToNextLifeText->text = "Full";
    ShowLives(lives, false);
}

void BuyLivesBar::ShowLives(int lives, bool canBuy) {
    numLivesText->text = std::to_string(lives);
    lifeImage->sprite = lives == 0 ? disabledLifeSprite : enabledLifeSprite;
    // Changes the look alone; the button still takes taps, which is why `OnBuyButtonPressed` asks
    // `IsFull` again.
    buttonImage->sprite = canBuy ? enabledButtonSprite : disabledButtonSprite;
}

void BuyLivesBar::OnBuyButtonPressed() {
    if (!LivesSystem::IsFull()) levelScene->OpenPopup("Popups/BuyLivesPopup");
}
