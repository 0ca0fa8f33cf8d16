#pragma once

#include "platform/animation/AnimationClip.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct AnimationFile;

/// What a rig's or an animator's file lacks of the events and clips that the game waits for, and what stands in for
/// them: a missing event is raised as its clip ends, and a missing clip plays as one of no length. Each lack of a file
/// is told on stderr once a game, however many players of the file expect it.
class StandIns {
public:
    void ExpectEvent(const AnimationFile& file, std::string_view clip, std::string_view event);
    void ExpectClip(const AnimationFile& file, std::string_view clip);
    /// Null when no clip stands in under this name.
    const AnimationClip* Find(std::string_view clip) const;
    /// Raises the events that `clip` should have raised, as it ends.
    void RaiseAtEnd(const AnimationClip& clip, const std::function<void(const std::string&)>& raise) const;

private:
    /// Adds the clip of no length; answers whether it is new.
    bool StandInFor(std::string_view clip);

    std::map<std::string, std::vector<std::string>, std::less<>> missingEvents;
    std::map<std::string, AnimationClip, std::less<>> clips;
};
