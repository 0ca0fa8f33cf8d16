#pragma once

#include "foundation/Forward.h"
#include "platform/draw/Sprite.h"
#include "platform/objects/Object.h"

#include <chrono>

namespace Cordale::Game::UI {

/// A bar for the map with the lives, the time to the next one and a button to buy more.
class BuyLivesBar : public Component {
public:
    Ref<LevelScene> levelScene;
    Sprite enabledLifeSprite, disabledLifeSprite;
    Ref<Image> lifeImage;
    Ref<Text> numLivesText, timeToNextLifeText;
    Ref<Image> buttonImage;
    Sprite enabledButtonSprite, disabledButtonSprite;

    void OnBuyButtonPressed();

private:
    void OnFirstRun() override;
    void OnLivesCountdownUpdated(std::chrono::seconds timeLeft, int lives);
    void OnLivesCountdownFinished(int lives);
    void ShowLives(int lives, bool canBuy);
};

} // namespace Cordale::Game::UI
