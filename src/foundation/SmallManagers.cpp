/*
 * Counts scene loads by name, provides a routine that raises a tick once a second, and creates the
 * game manager where none exists yet.
 */
#include "foundation/SmallManagers.h"

#include "board/model/manager/PuzzleMatchManager.h"
#include "platform/core/Log.h"
#include "platform/objects/SceneLoader.h"

void SceneCountManager::InitInAwake() {
    SceneLoader::onLoaded.Subscribe(this, [this](const std::string& sceneName) {
        Log::Info("OnLevelWasLoaded: " + sceneName);
        ++sceneCountDic[sceneName];
    });
}

bool SceneCountManager::IsFirstTimeLoadScene(const std::string& sceneName) const {
    const auto counted = sceneCountDic.find(sceneName);
    // A scene not counted yet also passes, so the answer is the same just before and just after
    // its first load is counted. The second load makes the count 2 and the answer false.
    return counted == sceneCountDic.end() || counted->second == 1;
}

Routine TickController::IETick() {
    while (true) {
        co_await OneSec;
        OnTick.Raise();
    }
}

void Cordale::Game::Common::Loader::OnCreate() {
    if (!PuzzleMatchManager::Instance) gameManager.Instantiate();
}
