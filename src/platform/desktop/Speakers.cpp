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
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <span>
#include <thread>

namespace {

/// Longer clips are decoded piece by piece as they play; shorter ones whole, once, when first played. Both on the
/// keeper thread, so that no frame waits for a decoder.
constexpr float LONGEST_KEPT_SECONDS = 4;
constexpr std::chrono::milliseconds REFILL_INTERVAL{40};
/// An effect still decoding after this is skipped: the game has seen most of it play already.
constexpr std::chrono::milliseconds LATEST_START{250};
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

/// Decoded samples and how to play them.
struct Samples {
    int channels = 1;
    int rate = 0;
    std::vector<short> samples;
};

/// False when there is nothing to put in.
bool Upload(ALuint buffer, const Samples& decoded) {
    if (decoded.samples.empty()) return false;
    alBufferData(buffer, decoded.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, decoded.samples.data(),
                 static_cast<ALsizei>(std::span(decoded.samples).size_bytes()), decoded.rate);
    return true;
}

/// Short clips decoded, by file and length.
using Decoded = std::map<std::pair<std::string, float>, Buffer>;

/// A clip as its decoder needs it: its file, found on the main thread, and the length that the game gives it.
struct Wanted {
    std::string file;
    std::optional<std::filesystem::path> path;
    float length = 0;

    bool IsKept() const { return length <= LONGEST_KEPT_SECONDS; }
    std::pair<std::string, float> Key() const { return {file, length}; }
};

/// The decoding of a long clip as it plays, a few pieces ahead. Only the keeper thread works on it, and without the
/// lock; the main thread at most lets go of it.
class Feed {
public:
    /// Pieces decoded ahead, as many as a sound queues.
    static constexpr int AHEAD = 4;

    Feed(Wanted clip, bool looping) : clip(std::move(clip)), loop(looping) {}

    /// Throws `SoundFile::Fault`.
    void Fill(const std::stop_token& stop) {
        if (!file) file.emplace(clip.file, clip.path, clip.length, stop);
        while (std::ssize(ready) < AHEAD && !ended && !stop.stop_requested()) {
            const auto piece = file->Read(SoundFile::FRAMES_PER_PIECE, loop);
            ended = piece.empty();
            if (!ended) ready.push_back({file->Channels(), file->SampleRate(), {piece.begin(), piece.end()}});
            if (ended && !given) throw SoundFile::Fault(fmt::format("{}: none of its sound decodes", clip.file));
            given = given || !ended;
        }
    }

    /// The next piece, or none for now.
    std::optional<Samples> Take() {
        if (ready.empty()) return std::nullopt;
        Samples next = std::move(ready.front());
        ready.pop_front();
        return next;
    }
    bool HasEnded() const { return ended && ready.empty(); }

    /// The buffers that the sound queues in turn.
    std::array<Buffer, AHEAD> ring;
    size_t filled = 0;

private:
    Wanted clip;
    bool loop;
    std::optional<SoundFile> file;
    std::deque<Samples> ready;
    bool ended = false;
    bool given = false;
};

/// One playing of a clip, from its request on the main thread. It waits for its decoding, then plays.
class Sound {
public:
    Sound(Wanted wanted, float volume, float pitch, bool looping)
        : clip(std::move(wanted)), loop(looping), asked(std::chrono::steady_clock::now()),
          feed(clip.IsKept() ? nullptr : std::make_shared<Feed>(clip, looping)) {
        alGenSources(1, &source);
        alSourcef(source, AL_PITCH, pitch);
        SetVolume(volume);
    }
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;
    ~Sound() { alDeleteSources(1, &source); }

    const Wanted& Clip() const { return clip; }
    const std::shared_ptr<Feed>& StreamFeed() const { return feed; }
    void SetVolume(float volume) const { alSourcef(source, AL_GAIN, volume); }

    /// Starts a kept clip at once when it is decoded already. False while it waits.
    bool StartKept(const Decoded& decoded) {
        const auto found = decoded.find(clip.Key());
        if (found == decoded.end()) return false;
        alSourcei(source, AL_BUFFER, static_cast<ALint>(found->second.id));
        alSourcei(source, AL_LOOPING, loop);
        alSourcePlay(source);
        started = true;
        return true;
    }

    /// Starts the sound once it is decoded and keeps a stream supplied. False once the sound has ended, or when it
    /// comes too late to be worth starting.
    bool Continue(const Decoded& decoded, std::chrono::steady_clock::time_point now) {
        const bool mayWait = loop || now - asked < LATEST_START;
        if (feed) return KeepSupplied() || (!feed->HasEnded() && (started || mayWait));
        if (started || StartKept(decoded)) return Read(AL_SOURCE_STATE) == AL_PLAYING;
        return mayWait;
    }

private:
    bool KeepSupplied() {
        for (ALint played = Read(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source, 1, &buffer);
        }
        while (Read(AL_BUFFERS_QUEUED) < Feed::AHEAD) {
            const auto piece = feed->Take();
            if (!piece) break;
            const ALuint buffer = feed->ring[feed->filled++ % Feed::AHEAD].id;
            Upload(buffer, *piece);
            alSourceQueueBuffers(source, 1, &buffer);
        }
        if (Read(AL_BUFFERS_QUEUED) == 0) return false;
        started = true;
        if (Read(AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(source);
        return true;
    }

    ALint Read(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source, property, &value);
        return value;
    }

    Wanted clip;
    bool loop;
    std::chrono::steady_clock::time_point asked;
    bool started = false;
    ALuint source = 0;
    /// Only for a long clip.
    std::shared_ptr<Feed> feed;
};

void CloseContext(ALCcontext* context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

using Device = std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)>;
using Context = std::unique_ptr<ALCcontext, decltype(&CloseContext)>;

/// The device. The main thread asks for sounds; the keeper thread decodes them, outside the lock, so that a frame
/// waits for nothing but a few OpenAL calls, and starts and feeds them.
class Speakers final : public AudioOutput {
public:
    Speakers(Device opened, Context current) : device(std::move(opened)), context(std::move(current)) {}

    Voice Play(const AudioClip& clip, float volume, float pitch, bool loop) override {
        std::optional<Wanted> wanted;
        Errors::Contain([&] { wanted = Find(clip); });
        const std::scoped_lock lock(mutex);
        const Voice voice = ++lastVoice;
        if (!wanted || (sounds.size() >= MOST_SOUNDS && !loop) || refused.contains(clip.file)) return voice;
        Errors::Contain([&] {
            Sound& sound = sounds.try_emplace(voice, std::move(*wanted), volume, pitch, loop).first->second;
            if (!sound.Clip().IsKept() || !sound.StartKept(decoded)) Wake();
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
    /// None when the file cannot be looked for, which is told of once; a missing file is told of by the keeper.
    std::optional<Wanted> Find(const AudioClip& clip) {
        try {
            return Wanted{clip.file, SoundFile::Find(clip.file), clip.length};
        } catch (const SoundFile::Fault& fault) {
            const std::scoped_lock lock(mutex);
            Refuse(clip.file, fault.what());
            return std::nullopt;
        }
    }

    void Wake() {
        asked = true;
        wake.notify_one();
    }

    /// Under the lock.
    void Refuse(const std::string& file, std::string_view fault) {
        if (refused.insert(file).second) Log::Notice(fmt::format("{}; the sound is left out", fault));
    }

    void KeepPlaying(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        while (!stop.stop_requested()) {
            wake.wait_for(lock, stop, REFILL_INTERVAL, [this] { return asked; });
            asked = false;
            DecodeKept(lock, stop);
            FillStreams(lock, stop);
            if (!stop.stop_requested()) ContinueAll();
        }
    }

    /// Decodes each short clip that a sound waits for, once.
    void DecodeKept(std::unique_lock<std::mutex>& lock, const std::stop_token& stop) {
        for (const Wanted& clip : KeptToDecode()) {
            lock.unlock();
            std::optional<Samples> samples;
            std::string fault;
            try {
                SoundFile file(clip.file, clip.path, clip.length, stop);
                samples = Samples{file.Channels(), file.SampleRate(), file.ReadRest()};
            } catch (const std::exception& error) {
                fault = error.what();
            }
            lock.lock();
            if (stop.stop_requested()) return;
            if (samples) Upload(decoded[clip.Key()].id, *samples);
            if (!fault.empty()) Refuse(clip.file, fault);
        }
    }

    std::vector<Wanted> KeptToDecode() const {
        std::vector<Wanted> wanted;
        for (const auto& [voice, sound] : sounds) {
            const Wanted& clip = sound.Clip();
            if (!clip.IsKept() || decoded.contains(clip.Key()) || refused.contains(clip.file)) continue;
            if (std::ranges::none_of(wanted, [&](const Wanted& other) { return other.Key() == clip.Key(); })) {
                wanted.push_back(clip);
            }
        }
        return wanted;
    }

    /// Decodes the next pieces of every stream.
    void FillStreams(std::unique_lock<std::mutex>& lock, const std::stop_token& stop) {
        std::vector<std::pair<std::shared_ptr<Feed>, std::string>> feeds;
        for (const auto& [voice, sound] : sounds) {
            if (sound.StreamFeed()) feeds.emplace_back(sound.StreamFeed(), sound.Clip().file);
        }
        lock.unlock();
        std::vector<std::pair<std::string, std::string>> faults;
        for (const auto& [feed, file] : feeds) {
            try {
                feed->Fill(stop);
            } catch (const std::exception& error) {
                faults.emplace_back(file, error.what());
            }
        }
        lock.lock();
        // What the decoders say once stopped is of no interest.
        if (stop.stop_requested()) return;
        for (const auto& [file, fault] : faults) Refuse(file, fault);
    }

    /// Starts what is decoded, feeds the streams, and lets go of what has ended or cannot play.
    void ContinueAll() {
        const auto now = std::chrono::steady_clock::now();
        for (auto sound = sounds.begin(); sound != sounds.end();) {
            const bool goesOn = !refused.contains(sound->second.Clip().file) && sound->second.Continue(decoded, now);
            sound = goesOn ? std::next(sound) : sounds.erase(sound);
        }
    }

    Device device;
    Context context;
    std::mutex mutex;
    std::condition_variable_any wake;
    /// Set when a sound waits for the keeper.
    bool asked = false;
    Decoded decoded;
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
