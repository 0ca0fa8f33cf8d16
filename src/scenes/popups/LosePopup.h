#pragma once

#include "platform/draw/Sprite.h"
#include "platform/objects/Template.h"
#include "scenes/Popup.h"

class AdsGameLoading;

namespace Cordale::Game::Popups {

/// Shows what was left to do in a lost level, and offers another try.
class LosePopup : public Popup {
public:
    Ref<Text> levelText;
    Ref<Image> featureImage;
    Sprite collectFeatureSprite, teddyFeatureSprite, bossFeatureSprite;
    Ref<Object> bossQuestText, teddyQuest;
    Template startGoalGoalPrefab;
    Ref<Object> goalHolder;
    Ref<AdsGameLoading> adsgameLoading;

    void Setup(Ref<GameBoard> gameBoard);
    void DisplayCollectItems(Ref<GameBoard> gameBoard, const Level& level);
    void TryAgain();
};

} // namespace Cordale::Game::Popups
