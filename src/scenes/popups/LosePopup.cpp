/*
 * Fills the popup from the board's level and its state at the end, and hands a retry to the ad
 * loader. A boss level is told by a picture and a line of text, other levels by a picture and an
 * item for each collect goal.
 */
#include "scenes/popups/LosePopup.h"

#include "board/engine/GameBoard.h"
#include "platform/draw/Text.h"
#include "platform/ui/Image.h"
#include "scenes/GameScene.h"
#include "scenes/hud/StartGoalItem.h"
#include "services/ads/AdPlacements.h"

void LosePopup::Setup(Ref<GameBoard> gameBoard) {
    const Level& level = *gameBoard->level;
    levelText->text = "Level " + std::to_string(level.id);
    if (level.isKillBossMode()) {
        featureImage->sprite = bossFeatureSprite;
        bossQuestText->SetActive(true);
        bossQuestText->Get<Text>()->text = "Lose The Boss!";
        // Collect goals of a boss level are left out of the popup.
        return;
    }
    // Teddies come first, so a level that mixes them with other collect goals shows the teddy
    // picture.
    if (level.ContainGoal<CollectAllTeddiesGoal>()) {
        featureImage->sprite = teddyFeatureSprite;
        teddyQuest->SetActive(true);
    } else if (level.ContainGoal<CollectGoal>()) {
        featureImage->sprite = collectFeatureSprite;
    }
    DisplayCollectItems(gameBoard, level);
}

void LosePopup::DisplayCollectItems(Ref<GameBoard> gameBoard, const Level& level) {
    for (const auto& goal : level.goals) {
        const auto* collect = goal->As<CollectGoal>();
        if (!collect) continue;
        const Ref<StartGoalItem> item = startGoalGoalPrefab.Instantiate(goalHolder)->Get<StartGoalItem>();
        // The last argument marks the goals that were met before the level was lost.
        item->Show(collect->GetCollectItemSprite(), collect->GetCollectNumber(level),
                   collect->IsComplete(gameBoard->gameState));
    }
}

void LosePopup::TryAgain() {
    // A second tap during the close must not ask for another restart.
    if (closing) return;
    Close();
    // The ad outlasts this popup, so the restart belongs to the scene.
    adsgameLoading->LoadSceneWithAdsVer2(WhileAlive(GameScene::Instance, [] { GameScene::Instance->RestartGame(); }));
}
