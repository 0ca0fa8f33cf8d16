#include "platform/animation/StandIns.h"

#include "platform/animation/AnimationFile.h"
#include "platform/core/Log.h"
#include "platform/core/PerGame.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace {

/// What has been told of, so that a file is named once however many rigs and animators play it.
PerGame<std::set<std::string>> toldOfLacks;

void TellOnce(const AnimationFile& file, std::string_view clip, std::string_view event, std::string_view what) {
    // `insert` answers whether the key is new, so looking it up and noting it are one step.
    if (toldOfLacks->insert(fmt::format("{}:{}:{}", file.path, clip, event)).second) {
        Log::Notice(fmt::format("{}: {}: {}", file.path, clip, what));
    }
}

} // namespace

void StandIns::ExpectEvent(const AnimationFile& file, std::string_view clip, std::string_view event) {
    const AnimationClip* found = file.FindClip(clip);
    if (found && std::ranges::any_of(found->events, [event](const auto& cue) { return cue.name == event; })) return;
    auto& missing = missingEvents[std::string(clip)];
    // An event listed twice would be raised twice at each end of the clip.
    if (std::ranges::find(missing, event) != missing.end()) return;
    missing.emplace_back(event);
    if (!found) StandInFor(clip);
    TellOnce(
        file, clip, event,
        fmt::format("there is no event \"{}\"{}; it is raised as the clip ends", event, found ? "" : ", nor the clip"));
}

void StandIns::ExpectClip(const AnimationFile& file, std::string_view clip) {
    // The file is asked first, since `StandInFor` adds a clip as it answers.
    if (file.FindClip(clip) || !StandInFor(clip)) return;
    TellOnce(file, clip, "", "there is no such clip; it ends as soon as it plays");
}

const AnimationClip* StandIns::Find(std::string_view clip) const {
    const auto found = clips.find(clip);
    return found == clips.end() ? nullptr : &found->second;
}

void StandIns::RaiseAtEnd(const AnimationClip& clip, const std::function<void(const std::string&)>& raise) const {
    const auto missing = missingEvents.find(clip.name);
    if (missing == missingEvents.end()) return;
    // A handler may expect another event meanwhile.
    for (const std::string& event : std::vector(missing->second)) raise(event);
}

bool StandIns::StandInFor(std::string_view clip) {
    return clips.try_emplace(std::string(clip), AnimationClip{.name = std::string(clip)}).second;
}
