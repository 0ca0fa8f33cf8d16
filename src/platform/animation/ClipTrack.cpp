#include "platform/animation/ClipTrack.h"

#include "platform/core/PerGame.h"

#include <algorithm>

namespace {

PerGame<std::vector<Ref<ClipTrack>>> movingTracks;
/// Clips shorter than a thousandth of a frame end less often than they would.
constexpr float MOST_ENDS_A_FRAME = 1000;

} // namespace

void ClipTrack::Play(const AnimationClip& clip, bool loop) {
    queued.clear();
    Begin({&clip, loop});
}

void ClipTrack::Queue(const AnimationClip& clip, bool loop) {
    if (!current.clip || finished) {
        Play(clip, loop);
    } else {
        queued.push_back({&clip, loop});
    }
}

void ClipTrack::Clear() {
    queued.clear();
    Begin({});
}

void ClipTrack::SetRunning(bool value) {
    running = value;
    Enlist();
}

const std::string& ClipTrack::CurrentName() const {
    static const std::string none;
    return current.clip ? current.clip->name : none;
}

void ClipTrack::AdvanceAll(float seconds) {
    auto& tracks = *movingTracks;
    // Handlers add to the list; those tracks start with the next frame.
    for (size_t i = 0, count = tracks.size(); i < count; ++i) {
        if (ClipTrack* track = tracks[i].Get()) track->Advance(track->speed ? seconds * *track->speed : seconds);
    }
    std::erase_if(tracks, [](Ref<ClipTrack> track) {
        if (track) track->listed = track->IsMoving();
        return !track || !track->listed;
    });
}

void ClipTrack::Begin(Entry entry) {
    current = entry;
    time = 0;
    nextEvent = 0;
    finished = false;
    ++changes;
    Enlist();
}

void ClipTrack::Enlist() {
    if (listed || !IsMoving()) return;
    listed = true;
    movingTracks->emplace_back(this);
}

void ClipTrack::Advance(float seconds) {
    // Each end of a clip uses up at least this much, so that no length, however short against the frame, can keep
    // the frame from ending.
    const float leastStep = seconds / MOST_ENDS_A_FRAME;
    while (seconds > 0 && IsMoving()) {
        const float length = current.clip->length;
        if (const float reached = time + seconds; reached < length) {
            time = reached;
            RaisePassedEvents();
            return;
        }
        // A clip of no length takes a frame, or looping it would never end.
        seconds = length > 0 ? seconds - std::max(length - time, leastStep) : 0;
        time = length;
        if (!RaisePassedEvents() || !EndClip()) return;
    }
}

bool ClipTrack::RaisePassedEvents() {
    const unsigned changesBefore = changes;
    const auto& events = current.clip->events;
    while (nextEvent < events.size() && events[nextEvent].time <= time) {
        onEvent(events[nextEvent++].name);
        if (changes != changesBefore) return false;
    }
    return true;
}

bool ClipTrack::EndClip() {
    const unsigned changesBefore = changes;
    onEnd(*current.clip);
    if (changes != changesBefore) return false;

    if (!queued.empty()) {
        Begin(queued.front());
        queued.erase(queued.begin());
    } else if (current.loop) {
        Begin(current);
    } else {
        finished = true;
    }
    return true;
}
