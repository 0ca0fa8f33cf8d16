/*
 * Connects the map's star counter and shop button to the star system and the popups.
 */
#include "scenes/map/MapBars.h"

#include "board/model/manager/PuzzleMatchManager.h"
#include "platform/draw/Text.h"
#include "scenes/map/LevelScene.h"
#include "scenes/map/StarSystem.h"
#include "scenes/popups/ShopPopup.h"

#include <fmt/format.h>

void BuyStarBar::OnFirstRun() {
    // The total is read once here, and the subscription then brings later changes.
    ShowTotal(StarSystem::TotalStars());
    PuzzleMatchManager::Instance->starsSystem->Subscribe(this, [this](int total) { ShowTotal(total); });
}

// Groups the digits, so 12345 appears as "12,345".
void BuyStarBar::ShowTotal(int total) { numStarsText->text = fmt::format("{}", fmt::group_digits(total)); }

void BuyStarBar::OpenStartPopup() { levelScene->OpenPopup("Popups/StarPopup"); }

void ShopButton::OnShopClick() { ShopPopup::Open(levelScene); }
