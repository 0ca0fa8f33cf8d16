#include "platform/animation/ClipTrack.h"

#include "platform/core/PerGame.h"

#include <algorithm>

namespace {

PerGame<std::vector<Ref<ClipTrack>>> movingTracks;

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
    while (seconds > 0 && IsMoving()) {
        const float length = current.clip->length;
        const float reached = time + seconds;
        time = std::min(reached, length);
        // A clip of no length takes a frame, or looping it would never end.
        seconds = length > 0 ? reached - time : 0;
        if (!RaisePassedEvents() || time < length || !EndClip()) return;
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
