/*
 * Builds the card of a level and leads into it. `LoadLevelData` stores the level it reads as
 * `lastSelectLevel`, which `PlayGame` reads again, so loading must come before play. Goal items
 * and boss models are added without removing earlier ones, so one popup serves one load. The play
 * button may pass through an interstitial before the scene transition starts.
 */
#include "scenes/popups/StartGamePopup.h"

#include "board/model/level/Level.h"
#include "board/model/manager/PuzzleMatchManager.h"
#include "foundation/FileUtils.h"
#include "foundation/GameSetting.h"
#include "foundation/TaskUtil.h"
#include "modes/boss/BossController.h"
#include "modes/boss/NewBoss1.h"
#include "platform/draw/Text.h"
#include "platform/ui/Image.h"
#include "scenes/decorations/SwitchColorSpine.h"
#include "scenes/flow/SceneTransition.h"
#include "scenes/hud/StartGoalItem.h"
#include "scenes/map/StarSystem.h"
#include "scenes/popups/Interstitial.h"
#include "services/MyFirebase.h"
#include "services/RemoteConfigController.h"
#include "services/ads/AdsGameManager.h"

void StartGamePopup::OnCreate() {
    Popup::OnCreate();
    killThisBossText->SetActive(false);
    // The transition has to sit on the same object as the popup.
    sceneTransition = Get<SceneTransition>();
}

void StartGamePopup::LoadLevelData(int levelNum) {
    const std::shared_ptr<Level> level = FileUtils::LoadLevelFile(levelNum);
    PuzzleMatchManager::Instance->lastSelectLevel = level;
    if (level->useRandomColor) PuzzleMatchManager::Instance->randomManager->GetNewSkin();

    levelText->text = "Level " + std::to_string(level->id);
    ShowBestScore(level->id);
    ShowStars(GetStartInLevel(levelNum));

    bossHolder->SetActive(level->isKillBossMode());
    killThisBossText->SetActive(level->isKillBossMode());
    // Has to come before `ShowFeature`, which switches the text on again for a shape level.
    shapeQuestText->object->SetActive(false);
    for (const auto& goal : level->goals) {
        if (goal) ShowGoal(*goal, *level);
    }
    ShowFeature(*level);
}

int StartGamePopup::GetStartInLevel(int levelNum) { return StarSystem::StarsOfLevel(levelNum); }

void StartGamePopup::ShowBestScore(int levelNum) {
    const int best = HighScoreManager::GetScore(levelNum);
    highScoreText->text = std::to_string(best);
    // A best score of 0 counts as no score, and hides the number along with its label.
    highScoreText->object->SetActive(best != 0);
    highScoreLabel->SetActive(best != 0);
}

void StartGamePopup::ShowStars(int stars) {
    const std::array images{star1Image, star2Image, star3Image};
    // There are three images: 3 stars light them all, while 4 would index past the end and so
    // light none.
    if (stars > std::ssize(images)) return;
    for (int i = 0; i < stars; ++i) images[i]->sprite = enabledStarSprite;
}

void StartGamePopup::ShowGoal(const Goal& goal, const Level& level) {
    // A goal is shown by the first kind that matches, with the general `CollectGoal` tried last. A
    // goal of no listed kind shows nothing.
    if (const auto* boss = goal.As<KillBossGoal>()) {
        // `at` throws for a missing key, so a boss type without a template is passed over and
        // shows no model.
        if (!bosses.contains(boss->bossType)) return;
        ShowBoss(bosses.at(boss->bossType))->Get<BossController>()->ForSelevelLevel();
    } else if (goal.As<KillNewBoss1Goal>()) {
        ShowBoss(newBoss1Prefab)->Get<NewBoss1>()->collectCandy->object->SetActive(false);
    } else if (goal.As<KillNewBoss2Goal>()) {
        ShowBoss(newBoss2Prefab);
    } else if (goal.As<BossPvPGoal>()) {
        killThisBossText->Get<Text>()->text = "WHO IS THE BOSS !";
        const Ref<SwitchColorSpine> tint = ShowBoss(pvpBossPrefab)->GetInChildren<SwitchColorSpine>();
        const auto select = [tint] { tint->Select(); };
        // The call is put off to the end of the frame in which the model is made, with `tint` as
        // its owner.
        TaskUtil::Scheudle(tint, select, EndOfFrame());
    } else if (goal.As<HoangTuEchGoal>()) {
        frogQuest->SetActive(true);
    } else if (const auto* collect = goal.As<CollectGoal>()) {
        const Ref<StartGoalItem> item = startGoalItemPrefab.Instantiate(itemHolder)->Get<StartGoalItem>();
        item->Show(collect->GetCollectItemSprite(), collect->GetCollectNumber(level), false);
    }
}

Ref<Object> StartGamePopup::ShowBoss(const Template& prefab) {
    const Ref<Object> model = prefab.Instantiate(bossHolder);
    // Centres the model on the holder, whatever position its template has.
    model->SetLocalPosition({0, 0});
    return model;
}

void StartGamePopup::ShowFeature(const Level& level) {
    Sprite& feature = featureQuestImage->sprite;
    // One picture stands for the whole level, so the order ranks the goals: a boss level with
    // teddies shows the boss. Anything unlisted falls through to the collect picture.
    if (level.isKillBossMode()) {
        feature = bossFeatureSprite;
    } else if (level.ContainGoal<CollectAllTeddiesGoal>()) {
        feature = teddyFeatureSprite;
    } else if (level.ContainGoal<CollectShapeGoal>()) {
        feature = collectShapeFeatureSprite;
        shapeQuestText->object->SetActive(true);
    } else if (level.ContainGoal<CollectSnailGoal>()) {
        feature = collectSnailSprite;
    } else {
        feature = level.ContainGoal<HoangTuEchGoal>() ? frogPricessSprite : collectFeatureSprite;
    }
}

void StartGamePopup::OnPlayButtonPressed() {
    if (closing) return;
    // With no ad ready the game starts at once. Otherwise the start waits for the ad service's
    // callback, which is dropped if the popup is gone by then.
    if (Interstitial::IsReady()) {
        AdsGameManager::Instance->ShowInterstitialWithPercentAndCheckLastTimeShow(
            AdsGameConfig::percentAdsPressPopupPlay(), WhileAlive(this, [this] { PlayGame(); }));
    } else {
        PlayGame();
    }
}

void StartGamePopup::PlayGame() {
    // Set on both ways out, here and in `OnCloseButtonPressed`; a new way out has to set it too.
    GameSetting::canOpenStartGamePopUp = true;
    const int level = PuzzleMatchManager::Instance->lastSelectLevel->id;
    MyFirebase::Instance->SendLogEvent("OPEN_LEVEL_" + MyFirebase::FormatLevel(level));
    sceneTransition->PerformTransition();
}

void StartGamePopup::OnCloseButtonPressed() {
    GameSetting::canOpenStartGamePopUp = true;
    Close();
}
