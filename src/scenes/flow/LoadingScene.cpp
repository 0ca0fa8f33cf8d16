/*
 * Runs a change of scene behind the overlay and then sets the music to the volume that suits the
 * new scene. Both public requests end in BeginLoad, which sets isLoading and starts the Load
 * routine; the routine hides the overlay and clears the flag. LoadingObject makes the first
 * request after its delay.
 */
#include "scenes/flow/LoadingScene.h"

#include "foundation/EventDispacher.h"
#include "foundation/GameSetting.h"
#include "foundation/RandomPicks.h"
#include "foundation/Singleton.h"
#include "foundation/TaskUtil.h"
#include "foundation/sound/BackgroundMusic.h"
#include "foundation/sound/SoundManager.h"
#include "platform/animation/Rig.h"
#include "platform/draw/Text.h"
#include "platform/objects/SceneLoader.h"
#include "scenes/flow/SceneTransition.h"

#include <stdexcept>

namespace {

/// The music that falls silent for this load; none when the home screen is left, whose tune plays on.
Ref<BackgroundMusic> MusicToMute() {
    if (!SoundManager::instance || SceneLoader::ActiveName() == SceneName::Home) return {};
    return SoundManager::instance->bgMusic;
}

} // namespace

void LoadingScene::OnCreate() { ClaimInstance(instance, this); }

void LoadingScene::LoadSceneForFirstOpenGame(const std::string& scene) {
    if (!isLoading) BeginLoad(scene, false);
}

void LoadingScene::LoadScene(const std::string& scene) {
    // Checked before the animation and tip are touched, so a dropped request cannot change the tip
    // of the load in progress.
    if (isLoading) return;
    skeAni->Play(loadingAnimationName, Repeat::Loop);
    tipText->text = ExtensionUtil::PickARandom(tips);
    BeginLoad(scene, true);
}

void LoadingScene::BeginLoad(const std::string& scene, bool withTip) {
    // Thrown before isLoading is set; otherwise a wrong name would block every later load.
    if (!SceneLoader::Exists(scene)) throw std::runtime_error("There is no scene " + scene);
    isLoading = true;
    loadingGo->SetActive(withTip);
    tipContent->SetActive(withTip);
    loadingGroup->SetActive(true);
    Start(Load(scene));
}

// Takes the name by value, because the routine may go on after the caller's string is gone.
Routine LoadingScene::Load(std::string scene) {
    GameSetting::LastSceneName = SceneLoader::ActiveName();
    SceneLoader::Load(scene);
    const Ref<BackgroundMusic> music = MusicToMute();
    if (music) {
        music->StopAllRoutines();
        // A volume fade still running would raise the sound again after it is set to 0.
        music->KillTweenVolume();
        music->SetVolume(0);
    }

    co_await Until([] { return !SceneLoader::IsLoading(); });
    if (music) music->SetVolume(scene == SceneName::Game ? music->MaxGameVolume : music->MaxMapVolume);
    loadingGroup->SetActive(false);

    // The flag outlasts the overlay by a frame, so requests made in between are still dropped.
    co_await NextFrame();
    isLoading = false;
}

void LoadingObject::OnFirstRun() {
    const auto goHome = [] { LoadingScene::instance->LoadSceneForFirstOpenGame(SceneName::Home); };
    TaskUtil::Schedule(this, goHome, delayTime);
}

void LoadingEvent::OnFirstRun() { EventDispacher<>::Dispach(EventName::ON_GAMESCENE_START); }
