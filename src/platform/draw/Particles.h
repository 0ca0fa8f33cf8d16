#pragma once

#include "platform/draw/Drawable.h"
#include "platform/draw/Sprite.h"

#include <memory>
#include <vector>

/// A value drawn anew for each particle.
struct Between {
    float min = 0, max = 0;
};

/// What a particle effect looks like. Lengths are reference pixels, in a canvas or not.
struct ParticleStyle {
    /// Each particle shows one of these.
    std::vector<Sprite> sprites{};
    /// Each particle takes one of these, times the emitter's `color`; white when empty.
    std::vector<Color> colors{};
    /// Particles let go at once at the start, and then each second for `duration` seconds, or for ever when looping.
    int burst = 0;
    float perSecond = 0;
    float duration = 0;
    bool loop = false;
    float delay = 0;
    Between lifetime{0.5f, 0.5f};
    /// Particles start anywhere in a box of this size.
    Vec2 area{0};
    Between direction{0, 360};
    Between speed{};
    float gravity = 0;
    /// The share of its speed that a particle loses, per second.
    float drag = 0;
    /// Width at birth, and the factor on it at death.
    Between size{32, 32};
    float endScale = 1;
    Between rotation{};
    Between spin{};
    bool alignToMotion = false;
    /// The shares of its life over which a particle fades in and out.
    float fadeIn = 0;
    float fadeOut = 0.4f;
    /// Particles stay where they were let go when the emitter moves on, which makes a trail.
    bool trail = false;
};

/// Shows particles. The game keeps only its start time and, for a trail, its path; they are worked out when a frame is
/// drawn.
class ParticleEmitter : public Drawable {
public:
    explicit ParticleEmitter(ParticleStyle look, Sorting place = {});
    ~ParticleEmitter() override;

    ParticleStyle style;
    bool playOnActivate = true;

    /// Starts from time 0, with the emitters below this object too.
    void Play();
    /// Lets no more particles go, here or below this object.
    void StopEmitting();
    bool IsPlaying() const;

    void Draw(Painter& painter) override;

private:
    struct Playback;

    void OnActivate() override;
    void OnFrame() override;
    void OnDeactivate() override;
    void Restart();

    std::unique_ptr<Playback> playback;
};
