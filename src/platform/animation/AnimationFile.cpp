/*
 * Reads the files of rigs and animators, checks them and turns the names in them into indices.
 * Load looks in the game's cache first and otherwise has Read parse the text and run a Linker over
 * the result. Faults in the structure throw and cost the whole file, while a missing sprite is
 * reported and left blank. Load catches the throw and caches the empty file in its place, so
 * callers get an object in either case.
 */
#include "platform/animation/AnimationFile.h"

#include "platform/core/Durations.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/PerGame.h"
#include "platform/json/JsonMapper.h"
#include "platform/storage/Resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>

// The descriptions below leave out the members that are filled in after reading, such as `path`,
// `sprites`, a clip's `name` and the indices.
BOOST_DESCRIBE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
                    InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc,
                    OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce,
                    OutBounce, InOutBounce)
BOOST_DESCRIBE_ENUM(AnimationCurve::Property, X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha)
BOOST_DESCRIBE_STRUCT(AnimationCurve, (), (target, property, times, values, ease))
BOOST_DESCRIBE_STRUCT(AnimationClip::Cue, (), (time, name))
BOOST_DESCRIBE_STRUCT(AnimationClip::Swap, (), (slot, time, sprite))
BOOST_DESCRIBE_STRUCT(AnimationClip, (), (length, curves, events, swaps, loop, next))
BOOST_DESCRIBE_STRUCT(AnimationFile::Part, (), (name, x, y, rotation, scaleX, scaleY))
BOOST_DESCRIBE_STRUCT(AnimationFile::Bone, (AnimationFile::Part), (parent))
BOOST_DESCRIBE_STRUCT(AnimationFile::Slot, (AnimationFile::Part), (bone, sprite, alpha, additive))
BOOST_DESCRIBE_STRUCT(AnimationFile, (), (clips, bones, slots, skins, initial, triggers))

namespace {

/// Checks a file that has just been read, and looks up the names in it.
class Linker {
    using Names = std::unordered_map<std::string_view, size_t>;

public:
    explicit Linker(AnimationFile& read) : file(read) {}

    void Link() {
        // Both tables must stand before the skeleton and the clips are linked, as IndexIn searches
        // them. Their keys are views into the names in `file`, so bones and slots must not be
        // added, removed or renamed while the linker works.
        bones = NamesOf(file.bones);
        slots = NamesOf(file.slots);
        LinkSkeleton();
        for (auto& [name, clip] : file.clips) {
            // Set first, because the messages from LinkClip name the clip.
            clip.name = name;
            LinkClip(clip);
        }
        CheckClipName(file.initial);
        for (const auto& [trigger, clip] : file.triggers) CheckClipName(clip);
    }

private:
    void LinkSkeleton() {
        for (size_t i = 0; i < file.bones.size(); ++i) {
            auto& bone = file.bones[i];
            // A root keeps `parentIndex` 0, the same as a child of the first bone. Only the empty
            // `parent` tells them apart.
            if (bone.parent.empty()) continue;
            bone.parentIndex = IndexIn(bones, bone.parent);
            // With each parent ahead of its children, one pass from front to back can place all
            // bones. The test also rules out cycles and a bone that is its own parent.
            if (bone.parentIndex >= i) Fail("a bone comes before its parent", bone.name);
        }
        for (auto& slot : file.slots) {
            slot.boneIndex = IndexIn(bones, slot.bone);
            LoadSprite(slot.sprite);
        }
        for (const auto& [name, skin] : file.skins) {
            for (const auto& [slot, sprite] : skin) {
                // Called for its check alone: a skin that names an unknown slot fails the file.
                IndexIn(slots, slot);
                LoadSprite(sprite);
            }
        }
    }

    void LinkClip(AnimationClip& clip) {
        const float cut = clip.length > Durations::LONGEST ? LastKeyWithinLimit(clip) : Durations::LONGEST;
        // The length has to be settled before the events, which are clamped to it.
        clip.length = Durations::FromFile(clip.length, fmt::format("{}: {}", file.path, clip.name), cut);
        for (AnimationClip::Cue& cue : clip.events) BringIntoClip(clip, cue);
        // Clips later in the file can be named here too, since all of them have been read by now
        // and FindClip goes by their keys.
        CheckClipName(clip.next);
        for (AnimationCurve& curve : clip.curves) LinkCurve(curve);
        for (const auto& swap : clip.swaps) {
            IndexIn(slots, swap.slot);
            // OWN_SPRITE is a mark and not the name of a sprite, so looking it up would report an
            // error for nothing.
            if (swap.sprite != AnimationFile::OWN_SPRITE) LoadSprite(swap.sprite);
        }
        const auto earlier = [](const auto& a, const auto& b) { return a.time < b.time; };
        // Sorted only now, since BringIntoClip may have changed times. Stable, so that events at
        // one time keep the file's order: in a clip of 3 s, events at 5 s and 4 s both move to 3
        // s, and the one written first stays first.
        std::stable_sort(clip.events.begin(), clip.events.end(), earlier);
        std::stable_sort(clip.swaps.begin(), clip.swaps.end(), earlier);
    }

    /// Where a clip too long to wait for ends: at the last of its keys, events and swaps that come before the limit.
    static float LastKeyWithinLimit(const AnimationClip& clip) {
        // Starting from 0 keeps the result from being negative. If the limit were 60, keys at 0, 2
        // and 90 would give 2.
        float last = 0;
        const auto reach = [&last](float time) {
            if (time <= Durations::LONGEST) last = std::max(last, time);
        };
        for (const AnimationCurve& curve : clip.curves) std::ranges::for_each(curve.times, reach);
        for (const auto& cue : clip.events) reach(cue.time);
        for (const auto& swap : clip.swaps) reach(swap.time);
        return last;
    }

    /// An event that the clip would never reach is raised at its end, or at its start for one before it.
    void BringIntoClip(const AnimationClip& clip, AnimationClip::Cue& cue) const {
        // In a clip of 2 s, an event at 2.5 s moves to 2 s and one at -1 s to 0. One at exactly 2
        // s is inside and passes without a notice.
        const float within = std::clamp(cue.time, 0.f, clip.length);
        if (within == cue.time) return;
        Log::Notice(fmt::format("{}: {}: the event \"{}\" at {} s is outside the clip's {} s; it is raised at {} s",
                                file.path, clip.name, cue.name, cue.time, clip.length, within));
        cue.time = within;
    }

    void LinkCurve(AnimationCurve& curve) const {
        // Equal neighbouring times pass, which lets a curve jump. An empty curve must not, because
        // ValueAt reads the first or last value without asking.
        if (curve.times.empty() || curve.times.size() != curve.values.size() ||
            !std::is_sorted(curve.times.begin(), curve.times.end())) {
            Fail("a curve needs rising times and a value for each", curve.target);
        }
        const bool isRig = !file.bones.empty();
        // An animator's file has no bones, so its targets stay names and `targetIndex` keeps its
        // 0.
        if (!isRig) return;
        // Alpha belongs to slots, and every other property moves bones. A bone's name under Alpha
        // therefore fails unless a slot has that name too.
        const bool onSlot = curve.property == AnimationCurve::Property::Alpha;
        curve.targetIndex = IndexIn(onSlot ? slots : bones, curve.target);
    }

    /// A sprite that is not baked leaves its slot blank, and the error names the file that asks for it.
    void LoadSprite(const std::string& name) {
        // An empty name is a blank on purpose and raises no error.
        const bool found = !name.empty() && Sprite::Exists(name);
        if (!name.empty() && !found)
            Errors::Report(fmt::format("{}: sprites.json has no sprite \"{}\"", file.path, name));
        // Entered even when the sprite was not found, so each name that was checked here has an
        // entry in the map.
        file.sprites[name] = found ? Sprite(name) : Sprite();
    }

    void CheckClipName(const std::string& name) const {
        // An empty name means that no clip is meant, as with a clip that has no `next`.
        if (!name.empty() && !file.FindClip(name)) Fail("there is no such clip", name);
    }

    /// The number of each name, the first one's where names repeat.
    template <class Part> static Names NamesOf(const std::vector<Part>& parts) {
        Names names;
        names.reserve(parts.size());
        // `emplace` leaves an existing entry alone, which is what lets the first of two equal
        // names win.
        for (size_t i = 0; i < parts.size(); ++i) names.emplace(parts[i].name, i);
        return names;
    }

    size_t IndexIn(const Names& names, std::string_view name) const {
        const auto found = names.find(name);
        if (found == names.end()) Fail("there is no such bone or slot", name);
        return found->second;
    }

    [[noreturn]] void Fail(std::string_view problem, std::string_view name) const {
        // The throw leaves Read without a result, so nothing of a half-linked file gets out.
        throw Json::Error(fmt::format("{}: {}: \"{}\"", file.path, problem, name));
    }

    AnimationFile& file;
    /// Of the file's bones and slots, whose names they point into.
    Names bones, slots;
};

AnimationFile Read(std::string_view path) {
    auto file = Json::Read<AnimationFile>(Resources::LoadText(path), path);
    // Needed before linking, as the linker's messages begin with the path.
    file.path = path;
    Linker(file).Link();
    return file;
}

PerGame<std::map<std::string, std::shared_ptr<const AnimationFile>, std::less<>>> files;

} // namespace

std::shared_ptr<const AnimationFile> AnimationFile::Load(std::string_view path) {
    // A faulty file is found here as well, so it is neither read nor reported a second time.
    if (const auto found = files->find(path); found != files->end()) return found->second;
    auto file = std::make_shared<AnimationFile>();
    // Set ahead of the reading, so that a file that comes out empty can still be named by
    // RequireClip.
    file->path = path;
    // The assignment happens only if Read returns. When it throws, `file` stays as it was, with
    // its path and no clips.
    Errors::Contain([&] { *file = Read(path); });
    files->emplace(path, file);
    return file;
}

const AnimationClip* AnimationFile::FindClip(std::string_view name) const {
    // The pointer handed out leads into `clips`, so it must not be used after the file has been
    // let go.
    const auto found = clips.find(std::string(name));
    return found == clips.end() ? nullptr : &found->second;
}

const AnimationClip* AnimationFile::RequireClip(std::string_view name) const {
    const AnimationClip* clip = FindClip(name);
    // Reporting does not stop the caller, who still gets null and has to deal with it.
    if (!clip) Errors::Report(fmt::format("{} has no clip \"{}\"", path, name));
    return clip;
}
