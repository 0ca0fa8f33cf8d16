/*
 * Runs emitters in a test game and judges them by the vertices the painter makes, so only what
 * would be drawn counts. Each test adds an emitter at the origin, lets game time pass and reads
 * the particle centres back. Times and speeds are chosen so that the results can be worked out by
 * hand.
 */
#include "DrawingTest.h"

#include "platform/core/Random.h"
#include "platform/draw/Particles.h"

namespace {

class Particles : public DrawingTest {
protected:
    static Ref<ParticleEmitter> AddEmitter(ParticleStyle style) {
        style.sprites = {Sprite("Quarters")};
        return At({0, 0})->Add<ParticleEmitter>(style);
    }

    /// The middle of each particle, the oldest first.
    std::vector<Vec2> Shown() {
        const auto& vertices = painter.Paint().Vertices();
        std::vector<Vec2> centers;
        // A particle takes six vertices, and the first and third are opposite corners, so their
        // mean is the centre.
        for (size_t i = 0; i < vertices.size(); i += 6) {
            centers.push_back((vertices[i].position + vertices[i + 2].position) / 2.f);
        }
        return centers;
    }
};

TEST_F(Particles, AreTheSameWhetherOrNotEarlierFramesWereDrawnAndLeaveTheGamesRandomSourceAlone) {
    const auto play = [this](bool drawEveryFrame) {
        game.Restart();
        AddEmitter({.burst = 5, .perSecond = 20, .loop = true, .lifetime = {0.4, 1}, .speed = {50, 200}, .drag = 2});
        for (int frame = 0; frame < 45; ++frame) {
            game.Frames();
            if (drawEveryFrame) Shown();
        }
        return std::pair(Shown(), Random::Value());
    };
    const auto drawn = play(true);
    // Two empty pictures would be equal as well, so there must be something to compare.
    EXPECT_GT(drawn.first.size(), 8U);
    EXPECT_EQ(drawn, play(false));
}

TEST_F(Particles, BurstWaitsFallsAndEnds) {
    const auto emitter =
        AddEmitter({.burst = 3, .delay = 0.5f, .lifetime = {2, 2}, .gravity = Screen::PIXELS_PER_UNIT});
    game.Wait(0.4f);
    EXPECT_TRUE(Shown().empty());
    game.Wait(1.1f);
    ASSERT_EQ(Shown().size(), 3U);
    // The picture is taken at 1.5 s, one second after the burst, and a pull of one unit per second
    // squared gives a fall of 1 / 2.
    EXPECT_NEAR(Shown()[0].y, -0.5, 0.01);
    game.Wait(1.1f);
    EXPECT_FALSE(emitter->IsPlaying());
    emitter->Play();
    EXPECT_TRUE(emitter->IsPlaying());
}

TEST_F(Particles, TrailStaysWhereItWasLetGoAndOutlivesTheEmitting) {
    const auto emitter = AddEmitter({.perSecond = 4, .loop = true, .lifetime = {2, 2}, .trail = true});
    // At sixty frames a second the emitter moves 4 units per second and drops a particle every
    // 0.25 s. The 54 frames last 0.9 s, so four come out, at x = 0, 1, 2 and 3.
    for (int frame = 1; frame <= 54; ++frame) {
        game.Frames();
        emitter->SetPosition({static_cast<float>(frame) / 15, 0});
    }
    emitter->StopEmitting();
    game.Wait(0.5f);
    const std::vector<Vec2> shown = Shown();
    ASSERT_EQ(shown.size(), 4U);
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_NEAR(shown[i].x, static_cast<float>(i), 0.01);
    game.Wait(1.6f);
    EXPECT_FALSE(emitter->IsPlaying());
}

} // namespace
