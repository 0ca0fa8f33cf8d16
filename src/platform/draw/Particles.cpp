/*
 * Draws particles as a function of time and a seed, with no stored list of them. `Restart` makes a
 * `Playback` with a start time and a seed; `Draw` works out which particle numbers can be alive,
 * and `PaintParticle` rolls each one's traits again and computes its flight from its age. Only
 * trailing emitters gather state from frame to frame: `OnFrame` notes their places in a `Track`,
 * so that each particle can start where the emitter was at its birth.
 */
#include "platform/draw/Particles.h"

#include "platform/core/PerGame.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/draw/Painter.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

namespace {

constexpr double NEVER = std::numeric_limits<double>::infinity();

/// Gives each playing particles of its own without touching the game's random source.
PerGame<RandomSource> seeds;

/// Where an emitter has been lately.
class Track {
public:
    // Drops a mark only when the one after it is also too old, so one mark from before the kept
    // span remains for `At` to interpolate from.
    void Note(double time, const Affine& place, float secondsKept) {
        while (marks.size() > 1 && marks[1].time < time - secondsKept) marks.pop_front();
        // Replacing a mark of the same or a later time keeps the times strictly rising, which the
        // search and the division in `At` rely on.
        if (!marks.empty() && marks.back().time >= time) marks.pop_back();
        marks.push_back({time, place});
    }

    // Only the origin is interpolated; the axes come from the later mark. Times before the first
    // mark get that mark's place.
    Affine At(double time, const Affine& now) const {
        const auto next =
            std::partition_point(marks.begin(), marks.end(), [time](const Mark& mark) { return mark.time < time; });
        // For a birth after the last mark, the current place closes the interval.
        const Mark after = next == marks.end() ? Mark{Time::Now(), now} : *next;
        if (next == marks.begin()) return after.place;
        const Mark& before = *std::prev(next);
        const auto share = static_cast<float>((time - before.time) / (after.time - before.time));
        return {after.place.xAxis, after.place.yAxis, Lerp(before.place.origin, after.place.origin, share)};
    }

private:
    struct Mark {
        double time;
        Affine place;
    };
    std::deque<Mark> marks;
};

struct Motion {
    Vec2 position;
    Vec2 velocity;
};

/// The exact flight under gravity and drag, so that no frame before this one needs to have been drawn.
Motion Fly(Motion start, const ParticleStyle& style, float age) {
    // The general formula divides by the drag, so tiny values use the plain parabola instead.
    constexpr float LEAST_DRAG = 0.01f;
    const Vec2 gravity{0, -style.gravity};
    if (style.drag < LEAST_DRAG) {
        return {start.position + start.velocity * age + gravity * (age * age / 2), start.velocity + gravity * age};
    }
    // Drag pulls the velocity towards this one: gravity 10 and drag 2 give a fall of 5 per second.
    // What the start velocity has beyond it decays exponentially.
    const Vec2 terminal = gravity / style.drag;
    const Vec2 excess = start.velocity - terminal;
    const float left = std::exp(-style.drag * age);
    return {start.position + terminal * age + excess * ((1 - left) / style.drag), terminal + excess * left};
}

// With a `fadeIn` of 0.2, a particle at 0.1 of its life has opacity 0.5. When the two fades
// overlap, the lower value wins.
float Opacity(const ParticleStyle& style, float life) {
    const float rising = style.fadeIn > 0 ? life / style.fadeIn : 1;
    const float falling = style.fadeOut > 0 ? (1 - life) / style.fadeOut : 1;
    return std::min({rising, falling, 1.f});
}

/// Paints the particle that `random` stands for. `space` maps reference pixels around its emitter for the painter.
void PaintParticle(Painter& painter, const ParticleStyle& style, RandomSource random, float age, const Affine& space) {
    // `random` is a copy, so each frame repeats the same rolls for a particle. The order of the
    // rolls is part of its look: a new one put in between changes every trait rolled after it, and
    // one made only at some ages would make the particle jump.
    const auto roll = [&random](Between range) { return Lerp(range.min, range.max, random.Range(0.f, 1.f)); };
    const auto pick = [&random](const auto& list) -> const auto& { return list[random.Next() % list.size()]; };
    const float lifetime = roll(style.lifetime);
    if (age >= lifetime) return;
    const float life = age / lifetime;

    const Vec2 start = style.area * Vec2{roll({-0.5f, 0.5f}), roll({-0.5f, 0.5f})};
    const float direction = roll(style.direction) * RADIANS_PER_DEGREE;
    const Motion motion = Fly({start, Vec2(std::cos(direction), std::sin(direction)) * roll(style.speed)}, style, age);
    float rotation = roll(style.rotation);
    rotation += roll(style.spin) * age;
    if (style.alignToMotion) rotation += std::atan2(motion.velocity.y, motion.velocity.x) / RADIANS_PER_DEGREE;

    const Sprite& sprite = pick(style.sprites);
    if (!sprite) return;
    // Dividing by the sprite's width makes `size` the width drawn: size 30 with a sprite 60 wide
    // gives a scale of 0.5 before `endScale`.
    const float scale = roll(style.size) * Lerp(1, style.endScale, life) / sprite.Size().x;
    const Color color = style.colors.empty() ? WHITE : pick(style.colors);
    painter.PaintSprite(sprite, space * Affine::From(motion.position, rotation, Vec2(scale)),
                        color.WithAlpha(color.a * Opacity(style, life)));
}

} // namespace

struct ParticleEmitter::Playback {
    /// The time of the last birth, counted from the first; below 0 when it was stopped before that.
    double EmittingSeconds(const ParticleStyle& style) const {
        // Without a rate only the burst remains, and its birth is at 0. A looping style has no
        // planned end, so only a stop limits it.
        double planned = 0;
        if (style.perSecond > 0) planned = style.loop ? NEVER : style.duration;
        return std::min(planned, stoppedAt - startedAt - style.delay);
    }

    double startedAt = 0;
    double stoppedAt = NEVER;
    uint64_t seed = 0;
    Track track;
};

ParticleEmitter::ParticleEmitter(ParticleStyle look, Sorting place) : style(std::move(look)) { sorting = place; }

// Defaulted here because destroying the playback needs its complete type, which is defined in this
// file.
ParticleEmitter::~ParticleEmitter() = default;

void ParticleEmitter::Play() {
    for (const Ref<ParticleEmitter> emitter : object->AllInChildren<ParticleEmitter>(Search::All)) emitter->Restart();
}

void ParticleEmitter::Restart() {
    // A fresh playback also clears the stop time and the track, and its new seed makes this run
    // look different from the last.
    playback = std::make_unique<Playback>(Playback{.startedAt = Time::Now(), .seed = seeds->Next()});
}

void ParticleEmitter::StopEmitting() {
    for (const Ref<ParticleEmitter> emitter : object->AllInChildren<ParticleEmitter>(Search::All)) {
        // Particles already born live on. Taking the minimum keeps the first stop when it is
        // called again.
        if (emitter->playback) emitter->playback->stoppedAt = std::min(emitter->playback->stoppedAt, Time::Now());
    }
}

bool ParticleEmitter::IsPlaying() const {
    if (!playback) return false;
    const double emitting = playback->EmittingSeconds(style);
    // The end allows for the last birth living the longest: a delay of 0.5, 2 seconds of emitting
    // and a longest life of 1 give 3.5 seconds.
    return emitting >= 0 && Time::Now() < playback->startedAt + style.delay + emitting + style.lifetime.max;
}

void ParticleEmitter::OnActivate() {
    if (playOnActivate) Restart();
}

// Without a playback `IsPlaying` is false, so living particles vanish at once.
void ParticleEmitter::OnDeactivate() { playback.reset(); }

void ParticleEmitter::OnFrame() {
    if (!style.trail || !IsPlaying()) return;
    // Tweens have not yet moved anything in this frame, so this is still the place of the frame before.
    playback->track.Note(Time::Now() - Time::Delta(), object->LocalToWorld(), style.lifetime.max);
}

void ParticleEmitter::Draw(Painter& painter) {
    if (!IsPlaying() || style.sprites.empty()) return;
    const double firstBirth = playback->startedAt + style.delay;
    const double elapsed = Time::Now() - firstBirth;
    if (elapsed < 0) return;

    const Affine pixels = Affine::From(Vec2(0), 0, Vec2(painter.UnitsPerPixel()));
    const Affine here = object->LocalToWorld();
    if (style.trail) painter.UseWorldSpace();
    const auto paint = [&](int64_t number, double bornAfter) {
        // Seeding from the particle's number gives it the same traits in every frame, whichever
        // others are drawn.
        const RandomSource random(RandomSource(playback->seed + number).Next());
        // A trailing particle is placed in the world where the emitter was at its birth and stays
        // independent of it; others move along with the object.
        const Affine space = style.trail ? playback->track.At(firstBirth + bornAfter, here) * pixels : pixels;
        PaintParticle(painter, style, random, static_cast<float>(elapsed - bornAfter), space);
    };

    if (elapsed < style.lifetime.max) {
        for (int number = 0; number < style.burst; ++number) paint(number, 0);
    }
    // Particle n is born at n / `perSecond`, so this counts births strictly before `time`: at 10
    // per second, 0.25 gives 3, for those at 0, 0.1 and 0.2.
    const auto bornBefore = [this](double time) { return static_cast<int64_t>(std::ceil(time * style.perSecond)); };
    const int64_t born = bornBefore(std::min(elapsed, playback->EmittingSeconds(style)));
    // Starts at the oldest that could still live: at 10 per second, 5 seconds in and with a
    // longest life of 1, the numbers run from 40 to 49. Long loops therefore cost no more than
    // short ones.
    for (int64_t number = bornBefore(std::max(0.0, elapsed - style.lifetime.max)); number < born; ++number) {
        // Numbers go on after the burst's, so no two particles share a seed.
        paint(style.burst + number, static_cast<double>(number) / style.perSecond);
    }
}
