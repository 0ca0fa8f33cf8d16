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

namespace {
int RefillCost() { return PuzzleMatchManager::Instance->gameConfig.livesRefillCost; }
} // namespace

void BuyLivesPopup::OnFirstRun() {
    Popup::OnFirstRun();
    refillCostText->text = std::to_string(RefillCost());
    PuzzleMatchManager::Instance->livesSystem->Subscribe(
        this, [this](std::chrono::seconds timeLeft, int lives) { Show(lives, LivesSystem::CountdownText(timeLeft)); },
        [this](int lives) { Show(lives, "Full"); });
}

void BuyLivesPopup::Show(int lives, const std::string& time) {
    timeToNextLifeText->text = time;
    UpdateLifeSprites(lives);
}

void BuyLivesPopup::UpdateLifeSprites(int lives) {
    for (int i = 0; i < lives && i < std::ssize(lifeImages); ++i) lifeImages[i]->sprite = lifeSprite;
    if (LivesSystem::IsFull()) DisableRefillButton();
}

void BuyLivesPopup::DisableRefillButton() {
    refillButtonImage->sprite = refillButtonDisabledSprite;
    refillButton->interactable = false;
}

void BuyLivesPopup::OnRefillButtonPressed() {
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
