/*
 * Logs the opening of the home screen to Firebase, with one more event while
 * logAppFromNotification is set, and hands the scene's clip to SoundManager from a separate
 * component.
 */
#include "scenes/flow/HomeScene.h"

#include "foundation/sound/SoundManager.h"
#include "services/LocalNotificationController.h"
#include "services/MyFirebase.h"

void HomeScene::OnFirstRun() {
    MyFirebase::Instance->SendLogEvent(MyFirebase::OPEN_HOME_SCENE);
    MyFirebase::Instance->SendLogEvent("BUILD_DAY_2019_9_19");
    if (LocalNotificationController::logAppFromNotification) {
        MyFirebase::Instance->SendLogEvent(MyFirebase::OPEN_GAME_WITH_NOTIFICATION);
    }
}

void HomeSceneBackgroundMusic::OnFirstRun() { SoundManager::instance->SetBackgroundMusic(clip); }
