/*
 * Chooses the music track, stores the sound and music switches and plays clips through pooled
 * objects. `OnCreate` binds the pool and the music source, which the other methods then use
 * unchecked. A clip goes from `PlaySound` to a pooled `SoundFx`, which starts it and schedules its
 * own return; `StopSound` finds such effects by their clip and returns them early.
 */
#include "foundation/sound/SoundManager.h"

#include "foundation/GameSetting.h"
#include "foundation/ObjectPool.h"
#include "foundation/Singleton.h"
#include "foundation/TaskUtil.h"
#include "foundation/sound/BackgroundMusic.h"
#include "foundation/sound/SoundPlayer.h"
#include "platform/objects/SceneLoader.h"
#include "platform/storage/Prefs.h"

namespace Cordale::Core {
namespace {

// Added to the clip's length before an effect goes back: one of 1.5 seconds is returned after 1.6.
constexpr float RETURN_MARGIN_SECONDS = 0.1f;

/// Unlike `GameSetting`, the sound objects take a switch that has never been stored as off.
bool IsStoredAsOn(const char* key) { return Prefs::GetInt(key) == GameSetting::ON; }

} // namespace

void SoundManager::OnCreate() {
    // A surplus copy leaves here with nothing bound, as its object is being destroyed.
    if (!ClaimInstance(instance, this)) return;
    soundPool = Get<ObjectPool>();
    // The object with this name must exist by now, since the result is used directly.
    bgMusic = Object::Find("BackgroundMusic")->Get<BackgroundMusic>();
    bgAudio = bgMusic->Get<AudioSource>();
}

void SoundManager::SetBackgroundMusic(const AudioClip& clip) {
    // A fade still running would go on lowering the volume that the next line sets.
    bgMusic->KillTweenVolume();
    bgMusic->SetVolume(SceneLoader::ActiveName() == "GameScene" ? bgMusic->MaxGameVolume : bgMusic->MaxMapVolume);
    // Tracks are compared by name. The volume has been restored by this point, so a faded track
    // that is chosen again becomes audible without starting over.
    if (bgAudio->clip && bgAudio->clip.name == clip.name) return;
    bgAudio->clip = clip;
    bgAudio->Play();
}

// A switch that was never stored counts as off, so the first toggle turns sound on.
void SoundManager::ToggleSound() { SetSoundEnabled(!IsStoredAsOn(GameSetting::SOUND_PLAYERPREF_KEY)); }

void SoundManager::ToggleMusic() { SetMusicEnabled(!IsStoredAsOn(GameSetting::MUSIC_PLAYERPREF_KEY)); }

void SoundManager::SetSoundEnabled(bool on) { GameSetting::SetSounOn(on); }

void SoundManager::SetMusicEnabled(bool on) {
    GameSetting::SetMusicOn(on);
    // Takes effect at once; for a new music source, `BackgroundMusic::OnFirstRun` applies the
    // stored switch instead.
    bgAudio->SetMuted(!on);
}

void SoundManager::PlaySound(const AudioClip& clip, bool loop) {
    // Tested before the pool is asked, so an empty clip or switched-off sound takes no object from
    // it.
    if (clip && IsStoredAsOn(GameSetting::SOUND_PLAYERPREF_KEY))
        soundPool->GetObject()->Get<SoundFx>()->Play(clip, loop);
}

// `at` throws for a name that was not added or has been removed.
void SoundManager::PlaySound1(const std::string& soundName, bool loop) { PlaySound(nameToSound.at(soundName), loop); }

void SoundManager::StopSound(const std::string& soundName) {
    const AudioClip& clip = nameToSound.at(soundName);
    // Stops each effect found with this clip, not just the latest one.
    for (const auto effect : soundPool->object->AllInChildren<SoundFx>()) {
        if (effect->Get<AudioSource>()->clip == clip) effect->DisableSoundFx();
    }
}

void SoundManager::AddSounds(const std::vector<AudioClip>& clips) {
    // `emplace` keeps the clip that is already there when a name comes twice.
    for (const AudioClip& clip : clips) nameToSound.emplace(clip.name, clip);
}

void SoundManager::RemoveSounds(const std::vector<AudioClip>& clips) {
    // Goes by name alone, and a name that is not in the map is ignored.
    for (const AudioClip& clip : clips) nameToSound.erase(clip.name);
}

void SoundFx::Play(const AudioClip& clip, bool loop) {
    if (!clip) return;
    const auto audioSource = Get<AudioSource>();
    audioSource->clip = clip;
    audioSource->loop = loop;
    audioSource->Play();
    TaskUtil::Schedule(
        this, [this] { DisableSoundFx(); }, clip.length + RETURN_MARGIN_SECONDS);
}

void SoundFx::DisableSoundFx() { FruitExtensionUtil::DePool(object); }

void PlaySound::Play(const std::string& soundName) {
    if (SoundPlayer::Instance) SoundPlayer::Instance->PlayOneShot(soundName);
}

void PlaySound::Stop(const std::string& soundName) {
    if (SoundManager::instance) SoundManager::instance->StopSound(soundName);
}

} // namespace Cordale::Core

void PlayOneShotController::OnCreate() {
    // `Volume` is not set here, so each entry keeps its default of 1.
    for (const AudioClip& clip : AudioClip::LoadAll("Sounds/Game")) sounds.push_back({.Name = clip.name, .clip = clip});
}
