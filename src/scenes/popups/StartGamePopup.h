#pragma once

#include "board/model/level/Enums.h"
#include "platform/draw/Sprite.h"
#include "platform/objects/Template.h"
#include "scenes/Popup.h"

#include <map>

namespace Cordale::Game::Popups {

/// Presents a level on the map, with its goals, stars and best score, and leads into it.
class StartGamePopup : public Popup {
public:
    Ref<Text> levelText, highScoreText;
    Ref<Object> highScoreLabel;
    Sprite enabledStarSprite;
    Ref<Image> star1Image, star2Image, star3Image;
    Template startGoalItemPrefab;
    Ref<Object> itemHolder;
    Ref<Image> featureQuestImage;
    Sprite bossFeatureSprite, teddyFeatureSprite, collectFeatureSprite, collectShapeFeatureSprite, collectSnailSprite,
        frogPricessSprite;
    Ref<Text> shapeQuestText;
    Ref<Object> killThisBossText, frogQuest, bossHolder;
    std::map<BossType, Template> bosses;
    Template newBoss1Prefab, newBoss2Prefab, pvpBossPrefab;

    /// Reads the level, makes it the selected one and shows it. Throws when it cannot be played.
    void LoadLevelData(int levelNum);
    static int GetStartInLevel(int levelNum);
    void OnPlayButtonPressed();
    void OnCloseButtonPressed();
    void PlayGame();

private:
    void OnCreate() override;
    void ShowBestScore(int levelNum);
    void ShowStars(int stars);
    void ShowGoal(const Goal& goal, const Level& level);
    Ref<Object> ShowBoss(const Template& prefab);
    void ShowFeature(const Level& level);

    Ref<SceneTransition> sceneTransition;
};

} // namespace Cordale::Game::Popups
