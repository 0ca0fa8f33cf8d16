#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

/// The clock of one clip at a time, and the clips that wait for it. It knows nothing of poses, and costs a frame
/// nothing while it has no clip to move on.
class ClipTrack : public Tracked {
public:
    /// Both may play, queue and clear. The clip that has ended is still the current one during `onEnd`.
    std::function<void(const std::string& event)> onEvent;
    std::function<void(const AnimationClip& clip)> onEnd;
    /// When given, scales the clock.
    const float* speed = nullptr;

    void Play(const AnimationClip& clip, bool loop);
    /// Plays at once when there is nothing to wait for.
    void Queue(const AnimationClip& clip, bool loop);
    void Clear();
    /// The clock stands still until it is set running.
    void SetRunning(bool value);

    /// Null when there is none.
    const AnimationClip* Current() const { return current.clip; }
    const std::string& CurrentName() const;
    float Time() const { return time; }
    /// The current clip has ended and nothing follows it.
    bool IsFinished() const { return finished; }

    static void AdvanceAll(float seconds);

private:
    struct Entry {
        const AnimationClip* clip = nullptr;
        bool loop = false;
    };

    bool IsMoving() const { return running && current.clip && !finished; }
    void Begin(Entry entry);
    void Enlist();
    void Advance(float seconds);
    /// These two answer false when a handler has put something else on the track.
    bool RaisePassedEvents();
    bool EndClip();

    Entry current;
    std::vector<Entry> queued;
    float time = 0;
    size_t nextEvent = 0;
    unsigned changes = 0;
    bool finished = false;
    bool running = false;
    bool listed = false;
};
