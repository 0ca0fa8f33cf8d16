#include "platform/desktop/Speakers.h"

#include "platform/audio/Audio.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/desktop/SoundFile.h"

#include <fmt/format.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <span>
#include <thread>

namespace {

/// Longer clips are decoded by a thread of their own as they play; shorter ones once, when first played.
constexpr float LONGEST_KEPT_SECONDS = 4;
constexpr std::chrono::milliseconds REFILL_INTERVAL{40};
/// Further effects are dropped; nobody would hear them.
constexpr size_t MOST_SOUNDS = 48;

class Buffer {
public:
    Buffer() { alGenBuffers(1, &id); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() { alDeleteBuffers(1, &id); }

    ALuint id = 0;
};

/// False when there is nothing to put in.
bool Upload(ALuint buffer, const SoundFile& file, std::span<const short> samples) {
    if (samples.empty()) return false;
    alBufferData(buffer, file.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), file.SampleRate());
    return true;
}

/// One playing of a clip.
class Sound {
public:
    Sound(float volume, float pitch, bool looping) : loop(looping) {
        alGenSources(1, &source);
        alSourcef(source, AL_PITCH, pitch);
        SetVolume(volume);
    }
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;
    ~Sound() { alDeleteSources(1, &source); }

    void PlayWhole(const Buffer& buffer) const {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer.id));
        alSourcei(source, AL_LOOPING, loop);
        alSourcePlay(source);
    }
    void PlayStreamed(SoundFile file) { stream = std::make_unique<Stream>(std::move(file)); }
    void SetVolume(float volume) const { alSourcef(source, AL_GAIN, volume); }

    /// Keeps a stream supplied. False once the sound has ended.
    bool Continue() {
        if (!stream) return Read(AL_SOURCE_STATE) == AL_PLAYING;
        for (ALint played = Read(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source, 1, &buffer);
        }
        while (Read(AL_BUFFERS_QUEUED) < std::ssize(stream->ring)) {
            const ALuint buffer = stream->ring[stream->filled % stream->ring.size()].id;
            if (!Upload(buffer, stream->file, stream->file.Read(SoundFile::FRAMES_PER_PIECE, loop))) break;
            alSourceQueueBuffers(source, 1, &buffer);
            ++stream->filled;
        }
        if (Read(AL_BUFFERS_QUEUED) == 0) return false;
        if (Read(AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(source);
        return true;
    }

private:
    struct Stream {
        explicit Stream(SoundFile opened) : file(std::move(opened)) {}

        SoundFile file;
        std::array<Buffer, 4> ring;
        size_t filled = 0;
    };

    ALint Read(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source, property, &value);
        return value;
    }

    ALuint source = 0;
    bool loop;
    std::unique_ptr<Stream> stream;
};

void CloseContext(ALCcontext* context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

using Device = std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)>;
using Context = std::unique_ptr<ALCcontext, decltype(&CloseContext)>;

class Speakers final : public AudioOutput {
public:
    Speakers(Device opened, Context current) : device(std::move(opened)), context(std::move(current)) {}

    Voice Play(const AudioClip& clip, float volume, float pitch, bool loop) override {
        const std::scoped_lock lock(mutex);
        const Voice voice = ++lastVoice;
        if (sounds.size() >= MOST_SOUNDS && !loop) return voice;
        if (refused.contains(clip.file)) return voice;
        Errors::Contain([&] {
            try {
                Start(sounds.try_emplace(voice, volume, pitch, loop).first->second, clip);
            } catch (const SoundFile::Fault& fault) {
                sounds.erase(voice);
                refused.insert(clip.file);
                Log::Notice(fmt::format("{}; the sound is left out", fault.what()));
            }
        });
        return voice;
    }

    void SetVolume(Voice voice, float volume) override {
        const std::scoped_lock lock(mutex);
        if (const auto found = sounds.find(voice); found != sounds.end()) found->second.SetVolume(volume);
    }

    void Stop(Voice voice) override {
        const std::scoped_lock lock(mutex);
        sounds.erase(voice);
    }

    void SetPaused(bool paused) override { (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device.get()); }

private:
    void Start(Sound& sound, const AudioClip& clip) {
        if (clip.length > LONGEST_KEPT_SECONDS) {
            sound.PlayStreamed(SoundFile(clip.file));
        } else {
            sound.PlayWhole(Decoded(clip));
        }
    }

    const Buffer& Decoded(const AudioClip& clip) {
        if (const auto found = decoded.find(clip.file); found != decoded.end()) return found->second;
        SoundFile file(clip.file);
        const std::vector<short> samples = file.ReadRest();
        const Buffer& buffer = decoded[clip.file];
        Upload(buffer.id, file, samples);
        return buffer;
    }

    void KeepPlaying(const std::stop_token& stop) {
        std::condition_variable_any timer;
        std::unique_lock lock(mutex);
        while (!timer.wait_for(lock, stop, REFILL_INTERVAL, [&stop] { return stop.stop_requested(); })) {
            for (auto sound = sounds.begin(); sound != sounds.end();) {
                sound = sound->second.Continue() ? std::next(sound) : sounds.erase(sound);
            }
        }
    }

    Device device;
    Context context;
    std::mutex mutex;
    std::map<std::string, Buffer> decoded;
    /// Files that did not read, each told of once.
    std::set<std::string> refused;
    std::map<Voice, Sound> sounds;
    Voice lastVoice = 0;
    /// Last, so that it starts after and stops before everything it uses.
    std::jthread keeper{[this](const std::stop_token& stop) { KeepPlaying(stop); }};
};

} // namespace

std::shared_ptr<AudioOutput> OpenSpeakers() {
    // Having no device is no fault, so OpenAL need not complain of it.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    Device device(alcOpenDevice(nullptr), alcCloseDevice);
    if (!device) return nullptr;
    // The game is flat: headphone surround would only colour its sounds.
    constexpr std::array<ALCint, 3> ATTRIBUTES{ALC_HRTF_SOFT, ALC_FALSE, 0};
    Context context(alcCreateContext(device.get(), ATTRIBUTES.data()), CloseContext);
    if (!context || !alcMakeContextCurrent(context.get())) return nullptr;
    return std::make_shared<Speakers>(std::move(device), std::move(context));
}
