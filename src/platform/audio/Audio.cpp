#include "platform/audio/Audio.h"

#include "platform/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/PerGame.h"
#include "platform/core/Time.h"
#include "platform/json/JsonMapper.h"
#include "platform/storage/Resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <set>

BOOST_DESCRIBE_STRUCT(AudioClip, (), (name, file, length))

namespace {

constexpr std::string_view INDEX = "sounds";

/// What the bake lists. Here a clip's name is still its whole path.
struct Catalogue {
    Catalogue();

    std::vector<AudioClip> clips;
    /// How many clips did not read. A sound asked for that is not listed may be one of them, already told of.
    int leftOut = 0;
    std::set<std::string, std::less<>> toldMissing;
};

/// One clip that does not read is left out alone, with a notice, so that the others still play.
std::vector<AudioClip> ReadClips(const Json::Value& index, int& leftOut) {
    const Json::Place whole{"sounds.json"};
    whole.Expect(index.is_object(), "an object");
    if (!index.contains("clips")) return {};
    const Json::Place list{"clips", &whole};
    list.Expect(index["clips"].is_array(), "a list");
    std::vector<AudioClip> clips;
    for (size_t i = 0; i < index["clips"].size(); ++i) {
        try {
            clips.push_back(Json::FromValue<AudioClip>(index["clips"][i], {{}, &list, i}));
        } catch (const Json::Error& fault) {
            Log::Notice(fmt::format("{}; the clip is left out", fault.what()));
            ++leftOut;
        }
    }
    return clips;
}

Catalogue::Catalogue() {
    if (!Resources::Exists(INDEX)) return;
    Errors::Contain([this] { clips = ReadClips(Json::Parse(Resources::LoadText(INDEX), "sounds.json"), leftOut); });
}

PerGame<Catalogue> catalogue;

AudioClip WithShortName(AudioClip clip) {
    clip.name.erase(0, clip.name.rfind('/') + 1);
    return clip;
}

} // namespace

AudioClip AudioClip::Load(std::string_view path) {
    for (const AudioClip& listed : catalogue->clips) {
        if (listed.name == path) return WithShortName(listed);
    }
    const std::string fault = fmt::format("sounds.json has no sound \"{}\"", path);
    if (catalogue->leftOut == 0) {
        Errors::Report(fault);
    } else if (catalogue->toldMissing.emplace(path).second) {
        Log::Notice(fault + "; it may be one of the clips left out, and stays silent");
    }
    return {};
}

std::vector<AudioClip> AudioClip::LoadAll(std::string_view folder) {
    const std::string prefix = fmt::format("{}{}", folder, folder.ends_with('/') ? "" : "/");
    std::vector<AudioClip> found;
    for (const AudioClip& listed : catalogue->clips) {
        if (listed.name.starts_with(prefix)) found.push_back(WithShortName(listed));
    }
    return found;
}

void AudioSource::Play() {
    StopPlaying();
    if (!clip) return;
    // The game's clock, not the device, says when it ends, so that a silent game plays out the same.
    endsAt = loop ? std::numeric_limits<double>::infinity() : Time::UnscaledNow() + clip.length / pitch;
    if (AudioOutput* output = App::Audio()) voice = output->Play(clip, AudibleVolume(), pitch, loop);
}

void AudioSource::StopPlaying() {
    if (voice != 0 && App::Audio()) App::Audio()->Stop(voice);
    voice = 0;
    endsAt = 0;
}

bool AudioSource::IsPlaying() const { return Time::UnscaledNow() < endsAt; }

void AudioSource::PlayOneShot(const AudioClip& effect, float effectVolume) const {
    const float audible = AudibleVolume() * effectVolume;
    if (effect && audible > 0 && App::Audio()) App::Audio()->Play(effect, audible, pitch, false);
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.f, 1.f);
    if (voice != 0 && App::Audio()) App::Audio()->SetVolume(voice, AudibleVolume());
}

void AudioSource::SetMuted(bool value) {
    muted = value;
    SetVolume(volume);
}
