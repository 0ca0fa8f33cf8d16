/*
 * Plays tweens on one object in a test game, moves game time on by known amounts and compares
 * position, scale and the number of completions with values worked out by hand. The fixture holds
 * the object, an owner for callbacks and the counter that Counted raises. The last test needs no
 * game and checks the easing functions and a curve by themselves.
 */
#include "platform/tween/Tween.h"

#include "support/Probe.h"
#include "support/TestEngine.h"

namespace {

struct TweenTest : testing::Test {
    float X() const { return object->Position().x; }
    Tween Counted(const Tween& tween) {
        return tween.OnComplete(owner, [this] { ++completions; });
    }

    // Members are built in this order and destroyed in reverse, so the game runs before the object
    // is made and outlasts the references below.
    TestEngine game;
    Ref<Object> object = Object::Create("Moved");
    Ref<Component> owner = MakeOwner();
    int completions = 0;
};

TEST_F(TweenTest, EasesOutQuadSurvivesSwitchingOffAndDiesWithItsTarget) {
    const Tween tween = Counted(Tweens::Move(object, {8, 0}, 1));
    object->SetActive(false);
    game.Wait(0.5f);
    // With the default easing, half the time covers 1 - 0.5 * 0.5 = 0.75 of the way: 6 of 8,
    // although the object is inactive.
    EXPECT_NEAR(X(), 6, 1e-3);
    object->Destroy();
    game.Wait(1);
    EXPECT_FALSE(tween.IsActive());
    // A tween cut off by the loss of its target ends without completing.
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayPausesAndLoopsBack) {
    const Tween tween =
        Counted(Tweens::MoveX(object, 4, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(2, LoopType::Yoyo));
    game.Wait(0.25f);
    // Moved during the delay, so the tween must start from 2. At 0.75 seconds it is halfway
    // through its first run, at 3; the paused 5 seconds do not count; 0.25 more reach 4, and the
    // second loop returns to 2.
    object->SetPosition({2, 0});
    game.Wait(0.5f);
    EXPECT_NEAR(X(), 3, 1e-3);
    tween.Pause();
    game.Wait(5);
    tween.Play();
    game.Wait(0.25f);
    EXPECT_NEAR(X(), 4, 1e-3);
    game.Wait(0.5f);
    EXPECT_EQ(X(), 2);
    // Both loops together complete once.
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EveryMoveEndsExactlyWhereItShould) {
    const Vec2 goal(3, 1);
    const std::vector<std::pair<std::function<Tween()>, Vec2>> cases{
        {[&] { return Tweens::Jump(object, goal, 2, 3, 0.3f); }, goal},
        {[&] {
             // OutBack overshoots its goal on the way, but must still finish exactly on it.
             return Tweens::Path(object, {{0, 0}, {1, 5}, goal}, 0.3f).SetEase(Ease::OutBack);
         },
         goal},
        {[&] {
             // One point and no duration: still has to complete and be counted.
             return Tweens::Path(object, {{0, 0}}, 0);
         },
         {0, 0}},
        {[&] { return Tweens::LocalMoveBy(object, goal, 0.3f).SetFixedStep(); }, goal},
        {[&] {
             return Tweens::Shake(object, {1, 1}, 0.3f);
         },
         {0, 0}},
    };
    for (const auto& [start, end] : cases) {
        object->SetPosition({0, 0});
        Counted(start());
        // Longer than the 0.3 seconds of the longest case, so each is over before the next resets
        // the position.
        game.Wait(0.4f);
        EXPECT_EQ(object->Position(), end);
    }
    EXPECT_EQ(completions, std::ssize(cases));
}

TEST_F(TweenTest, AShakeSwingsBothWaysAlongItsLineAndStraysOnlyWhenLetTo) {
    for (const float randomness : {0.f, 90.f}) {
        object->SetPosition({0, 0});
        Tweens::Shake(object, {2, 0}, 1, 10, randomness);
        Rect reached;
        for (int frame = 0; frame < 60; ++frame) {
            game.Frames();
            reached.min = glm::min(reached.min, object->Position());
            reached.max = glm::max(reached.max, object->Position());
        }
        EXPECT_LT(reached.min.x, -1) << randomness;
        EXPECT_GT(reached.max.x, 1) << randomness;
        // Movement across the line appears exactly when randomness is not 0.
        EXPECT_EQ(reached.Size().y == 0, randomness == 0) << randomness;
        EXPECT_LE(std::max(-reached.min.x, reached.max.x), 2) << randomness;
    }
}

TEST_F(TweenTest, APathPassesItsWaypointsAtEvenSpeed) {
    // From the origin, the legs to (1, 2) and on to (2, 0) mirror each other, so half the time at
    // even speed ends at the waypoint.
    Tweens::Path(object, {{1, 2}, {2, 0}}, 1).SetEase(Ease::Linear);
    game.Wait(0.5f);
    EXPECT_LT(glm::distance(object->Position(), {1, 2}), 0.01f);
}

TEST_F(TweenTest, ASequencePlaysItsPartsInTurnAndKillingItStopsThemAll) {
    float xAtCallback = -1;
    const Tween sequence = Sequence(object)
                               .Append(Tweens::MoveX(object, 1, 0.25f))
                               .Join(Tweens::Scale(object, 2, 0.25f))
                               .AppendInterval(0.25f)
                               .AppendCallback([&] { xAtCallback = X(); })
                               .Append(Tweens::MoveX(object, 3, 0.5f).SetEase(Ease::Linear));
    // The move and scale take 0.25 seconds together, the interval ends at 0.5 and the callback
    // sees x at 1. By 0.75 the last move is halfway from 1 to 3, and the kill leaves x at 2.
    game.Wait(0.75f);
    sequence.Kill();
    game.Wait(1);
    EXPECT_EQ(xAtCallback, 1);
    EXPECT_EQ(object->Scale().x, 2);
    EXPECT_NEAR(X(), 2, 1e-3);
}

TEST(Easing, NoEasingJumpsAtItsEndsOrInItsMiddle) {
    // Relies on the easings being numbered from 0 without gaps and InOutBounce being the last; one
    // added after it would not be checked.
    for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index) {
        const auto ease = static_cast<Ease>(index);
        EXPECT_NEAR(Eased(ease, 1e-5f), 0, 0.01) << index;
        EXPECT_NEAR(Eased(ease, 1 - 1e-5f), 1, 0.01) << index;
        // In-out easings are made of two halves that must meet here.
        EXPECT_NEAR(Eased(ease, 0.49999f), Eased(ease, 0.50001f), 0.01) << index;
    }
    // Two keys of time, value and slope: the cubic through them is t squared, so 0.25 at the
    // middle.
    EXPECT_FLOAT_EQ((Curve{{{0, 0, 0}, {1, 1, 2}}}).Evaluate(0.5f), 0.25f);
}

} // namespace
