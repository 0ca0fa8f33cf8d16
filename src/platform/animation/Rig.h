#pragma once

#include "platform/core/Event.h"
#include "platform/draw/Drawable.h"

#include <memory>
#include <string>
#include <string_view>

struct AnimationClip;

enum class Repeat { Once, Loop };

/// A character or effect of sprites on bones, played from a rig resource (see docs/art.md). Track 0 is the main
/// one and track 1 overlays it; a finished clip holds its last pose on track 0 and lets go on track 1. A clip or skin
/// that the rig does not have is reported as an error. Clips stand still while the object is off.
class Rig : public Drawable {
public:
    /// `firstClip`, when given, loops from the start.
    explicit Rig(std::string_view path, std::string_view firstClip = {}, Sorting place = {});
    ~Rig() override;

    bool flipX = false;
    float speed = 1;
    /// Raised with the clip's name each time a clip reaches its end, loops included.
    Event<const std::string&> onComplete;
    /// Raised with the name of each event that a clip passes.
    Event<const std::string&> onEvent;

    /// Plays at once and drops what was queued.
    void Play(std::string_view clip, Repeat repeat = Repeat::Once, int track = 0);
    /// Plays when the last clip on the track next reaches its end.
    void Queue(std::string_view clip, Repeat repeat = Repeat::Once, int track = 0);
    void ClearTrack(int track);
    void ClearTracks();
    /// Empty when the track has no clip.
    const std::string& CurrentClip(int track = 0) const;
    bool HasClip(std::string_view clip) const;
    /// For an event that the game waits for. When the file lacks it, or the whole clip, this is told on stderr once,
    /// and the event is raised as the clip ends; a missing clip then plays as one of no length.
    void ExpectEvent(std::string_view clip, std::string_view event);
    /// For a clip whose end the game waits for. When the file lacks it, this is told on stderr once, and it plays as
    /// one of no length.
    void ExpectClip(std::string_view clip);
    float ClipLength(std::string_view clip) const;
    void SetSkin(std::string_view skin);
    const std::string& Skin() const;
    /// Where a bone stands now, in reference pixels from the origin. Throws for a bone that the rig does not have.
    Affine BonePlace(std::string_view bone);

    void Draw(Painter& painter) override;

private:
    struct Playback;

    void OnActivate() override;
    void OnDeactivate() override;
    const AnimationClip* ClipToPlay(std::string_view clip);
    void End(const AnimationClip& clip);

    std::unique_ptr<Playback> playback;
};
