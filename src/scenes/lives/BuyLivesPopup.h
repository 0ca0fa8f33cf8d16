/*
 * Follows the lives countdown while open, and sells a refill or leads to the shop when coins are
 * short.
 */
#pragma once

#include "platform/draw/Sprite.h"
#include "scenes/Popup.h"

#include <chrono>
#include <vector>

namespace Cordale::Game::Popups {

/// Shows the lives and refills them for coins.
class BuyLivesPopup : public Popup {
public:
    Sprite lifeSprite;
    // Filled from the front; lives beyond the images given here are not drawn.
    std::vector<Ref<Image>> lifeImages;
    Ref<Text> refillCostText, timeToNextLifeText;
    Ref<ParticleEmitter> lifeParticles;
    Ref<AnimatedButton> refillButton;
    Ref<Image> refillButtonImage;
    Sprite refillButtonDisabledSprite;

    void OnRefillButtonPressed();
    void OnCloseButtonPressed() { Close(); }

private:
    void OnFirstRun() override;
    void OnLivesCountdownUpdated(std::chrono::seconds timeLeft, int lives);
    void OnLivesCountdownFinished(int lives);
    void UpdateLifeSprites(int lives);
    // Nothing in this class turns the button on again, so it stays off while this popup is open.
    void DisableRefillButton();
};

} // namespace Cordale::Game::Popups
