/*
 * Turns a trigger or state name into a clip, runs it on a single track and writes the clip's
 * curves into the poses of the objects they target. The clock moves apart from this, in
 * `ClipTrack::AdvanceAll`; `ApplyPoses` only reads the time it has reached. At a clip's end the
 * track calls back into `End`, which raises the events that the file lacks and queues the next
 * clip. Deactivation empties the track, and activation fills it again if nothing else has.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/AnimationFile.h"
#include "platform/animation/ClipTrack.h"
#include "platform/animation/StandIns.h"

struct Animator::Playback {
    // Without this, an object that the last clip moved and the present one does not would keep its
    // old pose. A target destroyed since then reads as null and is skipped.
    void ReleasePoses() {
        for (const Ref<Object> target : posed) {
            if (target) target->pose = {};
        }
        posed.clear();
    }

    // The track holds bare pointers to clips in here and in `standIns`, so neither may be replaced
    // while a clip is on it.
    std::shared_ptr<const AnimationFile> file;
    ClipTrack track;
    std::vector<Ref<Object>> posed;
    StandIns standIns;
    /// A state that the file lacks and the game waits for, played before the initial one.
    std::string initialStandIn;
};

Animator::Animator(std::string_view path) : playback(std::make_unique<Playback>()) {
    playback->file = AnimationFile::Load(path);
    playback->track.onEvent = [this](const std::string& name) { onEvent.Raise(name); };
    playback->track.onEnd = [this](const AnimationClip& clip) { End(clip); };
}

Animator::~Animator() = default;

void Animator::SetTrigger(std::string_view trigger) {
    // Not `IsActiveAndEnabled`: a neighbour may pull a trigger from its own `OnActivate`, before this one's has run.
    if (!IsEnabled() || !object->IsActiveInHierarchy()) return;
    const AnimationFile& file = *playback->file;
    const auto listed = file.triggers.find(std::string(trigger));
    const std::string_view state = listed == file.triggers.end() ? trigger : listed->second;
    const AnimationClip* clip = file.FindClip(state);
    if (!clip) clip = playback->standIns.Find(state);
    if (clip) playback->track.Play(*clip, clip->loop);
}

void Animator::Play(std::string_view state) {
    if (const AnimationClip* clip = StateToPlay(state)) playback->track.Play(*clip, clip->loop);
}

const AnimationClip* Animator::StateToPlay(std::string_view state) const {
    if (const AnimationClip* found = playback->file->RequireClip(state)) return found;
    return playback->standIns.Find(state);
}

// Runs inside the track's `onEnd`, before the track looks at its queue. A clip queued here
// therefore follows at once, and a looping clip that names a `next` moves on to it instead of
// repeating.
void Animator::End(const AnimationClip& clip) {
    playback->standIns.RaiseAtEnd(clip, [this](const std::string& event) { onEvent.Raise(event); });
    // A handler just called may have put another clip on the track, and the old clip's successor
    // must not follow that one.
    if (playback->track.Current() != &clip) return;
    if (const AnimationClip* next = playback->file->FindClip(clip.next)) playback->track.Queue(*next, next->loop);
}

void Animator::ExpectEvent(std::string_view state, std::string_view event) {
    playback->standIns.ExpectEvent(*playback->file, state, event);
    // Only the first missing state is kept for the opening. With "Open" and then "Close" both
    // missing, "Open" plays on activation and "Close" only when asked for.
    if (playback->standIns.Find(state) && playback->initialStandIn.empty()) playback->initialStandIn = state;
}

const std::string& Animator::CurrentState() const { return playback->track.CurrentName(); }

float Animator::ClipLength(std::string_view state) const {
    const AnimationClip* clip = playback->file->RequireClip(state);
    return clip ? clip->length : 0;
}

void Animator::ApplyPoses() {
    playback->ReleasePoses();
    const AnimationClip* clip = playback->track.Current();
    if (!clip) return;
    for (const AnimationCurve& curve : clip->curves) {
        const Ref<Object> target = curve.target.empty() ? object : object->FindChild(curve.target);
        if (!target) continue;
        curve.Apply(playback->track.Time(), target->pose);
        // A target with several curves is listed once for each, which does no more than reset it
        // again.
        playback->posed.push_back(target);
    }
}

void Animator::OnActivate() {
    playback->track.SetRunning(true);
    // A trigger pulled before this ran has already chosen a clip; it starts to move now, and the
    // initial one must not replace it.
    if (playback->track.Current()) return;
    const std::string& initial = playback->file->initial;
    if (const AnimationClip* standIn = playback->standIns.Find(playback->initialStandIn)) {
        playback->track.Play(*standIn, false);
        if (const AnimationClip* first = playback->file->FindClip(initial)) playback->track.Queue(*first, first->loop);
    } else if (!initial.empty()) {
        Play(initial);
    }
}

void Animator::OnDeactivate() {
    playback->track.SetRunning(false);
    // An empty track is what makes the next `OnActivate` choose an opening clip again.
    playback->track.Clear();
    playback->ReleasePoses();
}
