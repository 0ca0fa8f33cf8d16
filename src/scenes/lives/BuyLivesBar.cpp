#include "scenes/lives/BuyLivesBar.h"

#include "board/model/manager/PuzzleMatchManager.h"
#include "platform/draw/Text.h"
#include "platform/ui/Image.h"
#include "scenes/lives/LivesSystem.h"
#include "scenes/map/LevelScene.h"

void BuyLivesBar::OnFirstRun() {
    PuzzleMatchManager::Instance->livesSystem->Subscribe(
        this,
        [this](std::chrono::seconds timeLeft, int lives) {
            Show(lives, LivesSystem::CountdownText(timeLeft), !LivesSystem::IsFull());
        },
        [this](int lives) { Show(lives, "Full", false); });
}

void BuyLivesBar::Show(int lives, const std::string& time, bool canBuy) {
    timeToNextLifeText->text = time;
    numLivesText->text = std::to_string(lives);
    lifeImage->sprite = lives == 0 ? disabledLifeSprite : enabledLifeSprite;
    buttonImage->sprite = canBuy ? enabledButtonSprite : disabledButtonSprite;
}

void BuyLivesBar::OnBuyButtonPressed() {
    if (!LivesSystem::IsFull()) levelScene->OpenPopup("Popups/BuyLivesPopup");
}
