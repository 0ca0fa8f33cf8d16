/*
 * Plays the clips of a rig file on two tracks and paints the file's slots as sprites carried by
 * bones. The tracks keep only clips and times; `Draw` and `BonePlace` each work out everything
 * else afresh from those, first the poses and then the bone places that depend on them. Both use
 * the same buffers, so what these hold is good only until the next such call. When a clip ends,
 * `End` passes on the events that the file lacks and then the completion.
 */
#include "platform/animation/Rig.h"

#include "platform/animation/AnimationFile.h"
#include "platform/animation/ClipTrack.h"
#include "platform/animation/StandIns.h"
#include "platform/draw/Painter.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <vector>

struct Rig::Playback {
    /// Null when the track shows nothing.
    const AnimationClip* ShownClip(const ClipTrack& track) const {
        // The main track is told by its address, so `track` must be an element of `tracks` and not
        // a copy.
        const bool isOverlay = &track != &tracks.front();
        return isOverlay && track.IsFinished() ? nullptr : track.Current();
    }

    void WorkOutPoses() {
        // Clears what the last call left, so that a bone without a curve returns to its rest pose.
        bonePoses.assign(file->bones.size(), {});
        slotPoses.clear();
        // Slots start from the file's alpha, which stands wherever no clip fades them.
        for (const auto& slot : file->slots) slotPoses.push_back({.alpha = slot.alpha});
        for (const ClipTrack& track : tracks) {
            const AnimationClip* clip = ShownClip(track);
            if (!clip) continue;
            for (const AnimationCurve& curve : clip->curves) {
                // `targetIndex` counts slots for an alpha curve and bones for any other: 2 is the
                // third slot in the one case and the third bone in the other.
                auto& poses = curve.property == AnimationCurve::Property::Alpha ? slotPoses : bonePoses;
                curve.Apply(track.Time(), poses.at(curve.targetIndex));
            }
        }
    }

    void PlaceBones(const Affine& root) {
        bonePlaces.clear();
        for (const auto& bone : file->bones) {
            // Relies on the file listing a parent before its children, since the parent's place
            // must already be in `bonePlaces`.
            const Affine& parent = bone.parent.empty() ? root : bonePlaces[bone.parentIndex];
            // The number of bones placed so far is the index of this one: with three placed, it
            // reads pose 3, the fourth. `parent` may point into the vector, but the product is
            // complete before the vector can grow and move it.
            bonePlaces.push_back(parent * bone.Place(bonePoses[bonePlaces.size()]));
        }
    }

    const std::string& SkinnedSprite(const AnimationFile::Slot& slot) const {
        const auto worn = file->skins.find(skin);
        if (worn == file->skins.end()) return slot.sprite;
        const auto replaced = worn->second.find(slot.name);
        return replaced == worn->second.end() ? slot.sprite : replaced->second;
    }

    const Sprite& ShownSprite(const AnimationFile::Slot& slot) const {
        const std::string* swapped = nullptr;
        for (const ClipTrack& track : tracks) {
            const AnimationClip* clip = ShownClip(track);
            if (!clip) continue;
            for (const auto& swap : clip->swaps) {
                // The last match wins, so track 1 overrides track 0, and within a clip the order
                // of the list decides. With swaps listed at 0.2 and 0.5, a clock at 0.3 shows the
                // first and one at 0.6 the second.
                if (swap.time <= track.Time() && swap.slot == slot.name) swapped = &swap.sprite;
            }
        }
        // A swap to `OWN_SPRITE` gives the slot back its skin's sprite, and on track 1 it also
        // undoes a swap made by track 0.
        return file->sprites.at(swapped && *swapped != AnimationFile::OWN_SPRITE ? *swapped : SkinnedSprite(slot));
    }

    std::shared_ptr<const AnimationFile> file;
    std::array<ClipTrack, 2> tracks;
    std::string skin;
    StandIns standIns;
    // Kept between frames only for their memory.
    std::vector<Pose> bonePoses, slotPoses;
    std::vector<Affine> bonePlaces;
};

Rig::Rig(std::string_view path, std::string_view firstClip, Sorting place) : playback(std::make_unique<Playback>()) {
    sorting = place;
    playback->file = AnimationFile::Load(path);
    for (ClipTrack& track : playback->tracks) {
        // The track reads the speed through this pointer at each step, so a change of `speed`
        // counts from the next frame.
        track.speed = &speed;
        track.onEvent = [this](const std::string& name) { onEvent.Raise(name); };
        track.onEnd = [this](const AnimationClip& clip) { End(clip); };
    }
    if (!firstClip.empty()) Play(firstClip, Repeat::Loop);
}

Rig::~Rig() = default;

void Rig::Play(std::string_view clip, Repeat repeat, int track) {
    // `at` throws for a track other than 0 or 1.
    if (const AnimationClip* found = ClipToPlay(clip)) playback->tracks.at(track).Play(*found, repeat == Repeat::Loop);
}

void Rig::Queue(std::string_view clip, Repeat repeat, int track) {
    if (const AnimationClip* found = ClipToPlay(clip)) playback->tracks.at(track).Queue(*found, repeat == Repeat::Loop);
}

const AnimationClip* Rig::ClipToPlay(std::string_view clip) {
    if (const AnimationClip* found = playback->file->RequireClip(clip)) return found;
    return playback->standIns.Find(clip);
}

void Rig::End(const AnimationClip& clip) {
    playback->standIns.RaiseAtEnd(clip, [this](const std::string& event) { onEvent.Raise(event); });
    // Raised after the missing events, and even when one of their handlers has already put another
    // clip on the track.
    onComplete.Raise(clip.name);
}

void Rig::ExpectEvent(std::string_view clip, std::string_view event) {
    playback->standIns.ExpectEvent(*playback->file, clip, event);
}

void Rig::ExpectClip(std::string_view clip) { playback->standIns.ExpectClip(*playback->file, clip); }

void Rig::ClearTrack(int track) { playback->tracks.at(track).Clear(); }

void Rig::ClearTracks() {
    for (ClipTrack& track : playback->tracks) track.Clear();
}

const std::string& Rig::CurrentClip(int track) const {
    static const std::string none;
    // Goes by what is shown: a finished clip still gives its name on track 0 but an empty one on
    // track 1.
    const AnimationClip* clip = playback->ShownClip(playback->tracks.at(track));
    return clip ? clip->name : none;
}

bool Rig::HasClip(std::string_view clip) const { return playback->file->FindClip(clip) != nullptr; }

float Rig::ClipLength(std::string_view clip) const {
    const AnimationClip* found = playback->file->RequireClip(clip);
    return found ? found->length : 0;
}

void Rig::SetSkin(std::string_view skin) {
    if (skin.empty() || playback->file->skins.contains(std::string(skin))) {
        playback->skin = skin;
    } else {
        // The skin worn so far stays on.
        Errors::Report(fmt::format("{} has no skin \"{}\"", playback->file->path, skin));
    }
}

const std::string& Rig::Skin() const { return playback->skin; }

Affine Rig::BonePlace(std::string_view bone) {
    playback->WorkOutPoses();
    // Flipping mirrors about the origin: a bone at x 30 is given as -30, with y unchanged.
    playback->PlaceBones(Affine::From(Vec2(0), 0, Vec2(flipX ? -1 : 1, 1)));
    for (size_t i = 0; i < playback->bonePlaces.size(); ++i) {
        if (playback->file->bones[i].name == bone) return playback->bonePlaces[i];
    }
    throw std::runtime_error(fmt::format("{} has no bone \"{}\"", playback->file->path, bone));
}

void Rig::Draw(Painter& painter) {
    playback->WorkOutPoses();
    // The same root as in `BonePlace`, but scaled to the painter's units: at 0.5 units a pixel, a
    // bone at x 30 lands at 15, or at -15 when flipped.
    playback->PlaceBones(Affine::From(Vec2(0), 0, Vec2(flipX ? -1 : 1, 1) * painter.UnitsPerPixel()));
    const auto& slots = playback->file->slots;
    for (size_t i = 0; i < slots.size(); ++i) {
        painter.PaintSprite(playback->ShownSprite(slots[i]),
                            playback->bonePlaces[slots[i].boneIndex] * slots[i].Place(),
                            WHITE.WithAlpha(playback->slotPoses[i].alpha), slots[i].additive);
    }
}

void Rig::OnActivate() {
    for (ClipTrack& track : playback->tracks) track.SetRunning(true);
}

// The clips stay on their tracks, so a rig that was off goes on from where it stopped.
void Rig::OnDeactivate() {
    // A rig that is only hidden plays on, since the game may be waiting for its clip to end.
    for (ClipTrack& track : playback->tracks) track.SetRunning(object->IsActiveInHierarchy());
}
