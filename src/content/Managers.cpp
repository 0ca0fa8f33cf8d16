/*
 * Builds the game's managers as objects under one scene. `AddManagers` is the single entry: it
 * adds the plain managers itself and passes the same scene to one helper for each larger group,
 * the sound objects among them.
 */
#include "content/Managers.h"

#include "content/board/Factories.h"
#include "content/board/GameManager.h"
#include "content/game/DisplayManagers.h"
#include "content/meta/Meta.h"
#include "content/services/ServiceManagers.h"
#include "foundation/ObjectPool.h"
#include "foundation/SmallManagers.h"
#include "foundation/sound/BackgroundMusic.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/SoundPlayer.h"

namespace {

void AddSound(Ref<Object> scene) {
    const auto music = scene->AddChild("BackgroundMusic");
    const auto tune = music->Add<AudioSource>();
    tune->clip = AudioClip::Load("Music/Home");
    tune->loop = true;
    // Added once the source beside it has its clip and is set to loop.
    music->Add<BackgroundMusic>();

    const auto manager = scene->AddChild("SoundManager");
    manager->Add<SoundManager>();
    // The function describes how one pooled sound effect is built: an audio source first, then the
    // `SoundFx` that goes with it.
    manager->Add<ObjectPool>(Template("SoundFx", [](Ref<Object> effect) {
        effect->Add<AudioSource>();
        effect->Add<SoundFx>();
    }));

    const auto player = scene->AddChild("SoundPlayer")->Add<SoundPlayer>();
    // The player gets a source of its own, apart from the music and the pooled effects.
    player->audioSource = player->object->Add<AudioSource>();
    // The clips are baked at the loudness they are meant to have.
    for (const AudioClip& clip : AudioClip::LoadAll("Sounds/Game"))
        player->soundData.sounds.push_back({clip.name, clip});
}

// For managers that need no setup beyond their component. The type must be named at the call,
// since no argument reveals it.
template <class Manager> void AddPlainManager(Ref<Object> scene, const char* name) {
    scene->AddChild(name)->Add<Manager>();
}

} // namespace

void AddManagers(Ref<Object> scene) {
    AddPlainManager<SceneCountManager>(scene, "SceneCountManager");
    AddPlainManager<TickController>(scene, "TickController");
    AddPlainManager<LevelDataController>(scene, "LevelDataController");
    AddServiceManagers(scene);
    AddGameManager(scene);
    AddMetaManagers(scene);
    AddSound(scene);
    AddDisplayManagers(scene);
    AddFactories(scene);
}
