#pragma once

#include "platform/core/Event.h"
#include "platform/objects/Object.h"

#include <memory>
#include <string>
#include <string_view>

struct AnimationClip;

/// Plays clips on its object and that object's descendants, chosen by triggers. It sets their `Pose`, so it changes
/// how they look and never where they are; while it is not enabled they show as they stand.
///
/// Its resource has the `clips` of a rig (see docs/art.md), each one a state. A curve's target is a path of child
/// names, "" for the object itself; `X` and `Y` are in the units of the target's parent, and `Alpha` fades the target
/// with all below it. A clip may `loop` or name the `next` one, else it holds its last pose. `initial` names the clip
/// played whenever the animator becomes active, and `triggers` maps a trigger to its clip; one not listed there plays
/// the clip of its own name, and does nothing when there is none.
class Animator : public Component {
public:
    explicit Animator(std::string_view path);
    ~Animator() override;

    /// Raised with the name of each event that a clip passes.
    Event<const std::string&> onEvent;

    /// Does nothing while the animator is off.
    void SetTrigger(std::string_view trigger);
    void Play(std::string_view state);
    /// Empty when no clip has been played.
    const std::string& CurrentState() const;
    float ClipLength(std::string_view state) const;
    /// For an event that the game waits for. When the file lacks it, or the whole state, this is told on stderr once,
    /// and the event is raised as the state ends. A missing state then plays as one of no length, and first whenever
    /// the animator becomes active, before the `initial` one: the game waits for it as the animator opens.
    void ExpectEvent(std::string_view state, std::string_view event);

    /// Called for drawing: writes the poses of this moment.
    void ApplyPoses();

private:
    struct Playback;

    void OnActivate() override;
    void OnDeactivate() override;
    const AnimationClip* StateToPlay(std::string_view state) const;
    void End(const AnimationClip& clip);

    std::unique_ptr<Playback> playback;
};
