#include "scenes/lives/BuyLivesPopup.h"

#include "board/model/manager/PuzzleMatchManager.h"
#include "foundation/sound/SoundPlayer.h"
#include "platform/draw/Particles.h"
#include "platform/draw/Text.h"
#include "platform/ui/Image.h"
#include "scenes/BaseScene.h"
#include "scenes/controls/AnimatedButton.h"
#include "scenes/lives/LivesSystem.h"
#include "scenes/popups/ShopPopup.h"

#include <algorithm>

namespace {
/// The popup has a picture for each of the first five lives.
constexpr int SHOWN_LIVES = 5;

int RefillCost() { return PuzzleMatchManager::Instance->gameConfig.livesRefillCost; }
} // namespace

void BuyLivesPopup::OnFirstRun() {
    Popup::OnFirstRun();
    refillCostText->text = std::to_string(RefillCost());
    PuzzleMatchManager::Instance->livesSystem->Subscribe(
        this, std::bind_front(&BuyLivesPopup::OnLivesCountdownUpdated, this),
        std::bind_front(&BuyLivesPopup::OnLivesCountdownFinished, this));
    if (LivesSystem::IsFull()) DisableRefillButton();
}

void BuyLivesPopup::OnLivesCountdownUpdated(std::chrono::seconds timeLeft, int lives) {
    timeToNextLifeText->text = LivesSystem::CountdownText(timeLeft);
    UpdateLifeSprites(lives);
}

void BuyLivesPopup::OnLivesCountdownFinished(int lives) {
    timeToNextLifeText->text = "Full";
    UpdateLifeSprites(lives);
}

void BuyLivesPopup::UpdateLifeSprites(int lives) {
    const int shown = std::min(lives, SHOWN_LIVES);
    for (int i = 0; i < shown && i < std::ssize(lifeImages); ++i) lifeImages[i]->sprite = lifeSprite;
    if (shown == PuzzleMatchManager::Instance->gameConfig.maxLives) DisableRefillButton();
}

void BuyLivesPopup::DisableRefillButton() {
    refillButtonImage->sprite = refillButtonDisabledSprite;
    refillButton->interactable = false;
}

void BuyLivesPopup::OnRefillButtonPressed() {
    // A tap that lands as the popup closes must not send the player to the shop, and the button stays on when lives
    // beyond the five shown fill up while the popup is open: a tap then must not pay for nothing.
    if (closing || LivesSystem::IsFull()) return;
    if (CoinsSystem::Coin() >= RefillCost()) {
        PuzzleMatchManager::Instance->livesSystem->RefillLives();
        lifeParticles->Play();
        DisableRefillButton();
    } else if (const Ref<BaseScene> scene = parentScene) {
        scene->CloseCurrentPopup();
        SoundPlayer::Instance->PlayOneShot(SoundName::Button);
        ShopPopup::Open(scene, [scene] { scene->OpenPopup("Popups/BuyLivesPopup"); });
    }
}
