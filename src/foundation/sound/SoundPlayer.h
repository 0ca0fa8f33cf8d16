#pragma once

#include "foundation/sound/SoundName.h"
#include "platform/audio/Audio.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

struct SoundDataItem {
    std::string soundName;
    AudioClip audioClip;
    float volume = 1;
};

/// The authored sound table.
struct SoundData {
    std::string DataName = "SoundNames";
    std::vector<SoundDataItem> sounds;
};

/// Plays the game's sound effects by name: `SoundPlayer::Instance->PlayOneShot(SoundName::Swap)`.
class SoundPlayer : public Component {
public:
    static inline Ref<SoundPlayer> Instance;

    Ref<AudioSource> audioSource;
    SoundData soundData;

    /// Silent for an unknown name and while sound is switched off.
    void PlayOneShot(std::string_view soundName);
    void PlayOneShot(std::string_view soundName, float volume, float pitch);
    /// The clip's length in seconds; 0 for an unknown name.
    float GetSoundTime(std::string_view soundName) const;

private:
    void OnCreate() override;
    void OnFrame() override;
    /// The item to play, unless sound is off, the name unknown or its share of this frame used up.
    const SoundDataItem* Admit(std::string_view soundName);

    int WrappedSoundNumber = 0;
    int HorizontalSoundNumber = 0;
    std::map<std::string, SoundDataItem, std::less<>> clipDic;
};
