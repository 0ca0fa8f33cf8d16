/*
 * Drives an Animator on a small object tree with clips written here, and then loads the animations
 * that come with the game. The fixture's file has a looping rest state, a clip that leads back to
 * it and one that leads nowhere. Triggers choose the clip, time passes through the test engine,
 * and ApplyPoses writes the result into the objects' poses.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/AnimationFile.h"
#include "platform/storage/Resources.h"
#include "support/TestEngine.h"

namespace {

class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() {
        game.AddResource("Animators/Test", R"({"initial": "Rest", "triggers": {"Go": "Slide"}, "clips": {
            "Rest": {"length": 1, "loop": true},
            "Slide": {"length": 1, "next": "Rest", "events": [{"time": 0.25, "name": "off"}], "curves": [
                {"target": "Arm", "property": "X", "times": [0, 1], "values": [0, 10], "ease": "Linear"}]},
            "Shrink": {"length": 0.5, "curves": [
                {"target": "", "property": "Scale", "times": [0, 0.5], "values": [1, 0.25]}]}}})");
        body = Object::Create("Body");
        arm = body->AddChild("Arm");
        animator = body->Add<Animator>("Animators/Test");
    }

    // Poses are applied explicitly, so that a test reads those of the time just reached.
    void ShowAfter(float seconds) {
        game.Wait(seconds);
        animator->ApplyPoses();
    }

    TestEngine game;
    Ref<Object> body, arm;
    Ref<Animator> animator;
};

TEST_F(AnimatorTest, TriggeredClipPosesItsTargetAndHandsOverToTheNext) {
    std::string heard;
    animator->onEvent.Subscribe(animator, [&heard](const std::string& name) { heard += name; });
    animator->SetTrigger("Go");
    // An unknown trigger is ignored, and the slide goes on.
    animator->SetTrigger("NoSuchTrigger");
    ShowAfter(0.5f);
    // Halfway through the linear curve from 0 to 10. The pose is kept apart from the object's own
    // position, which stays put.
    EXPECT_NEAR(arm->pose.offset.x, 5, 0.01);
    EXPECT_EQ(arm->Position(), Vec2(0));
    EXPECT_EQ(heard, "off");

    // 1.1 seconds in all, past the clip's end. Rest has no curve for the arm, so its offset falls
    // back to 0.
    ShowAfter(0.6f);
    EXPECT_EQ(animator->CurrentState(), "Rest");
    EXPECT_EQ(arm->pose.offset.x, 0);
}

TEST_F(AnimatorTest, LastPoseHoldsUntilTheAnimatorIsSwitchedOff) {
    animator->SetTrigger("Shrink");
    // The clip takes half a second and names no successor, so its last value has to last through
    // both waits.
    ShowAfter(1);
    ShowAfter(1);
    EXPECT_EQ(body->pose.scale, Vec2(0.25f));

    body->SetActive(false);
    // Switching off restores the pose at once, without another ApplyPoses.
    EXPECT_EQ(body->pose.scale, Vec2(1));
    // A trigger set while the object is off is not saved up: the animator wakes in its initial
    // state.
    animator->SetTrigger("Shrink");
    body->SetActive(true);
    EXPECT_EQ(animator->CurrentState(), "Rest");
}

TEST(ShippedAnimations, AllLoadWithTheirSprites) {
    const TestEngine game;
    // Without any rigs the loop below would pass without checking them.
    ASSERT_FALSE(Resources::List("Rigs").empty());
    for (const char* folder : {"Rigs", "Animators"}) {
        for (const std::string& path : Resources::List(folder)) {
            EXPECT_FALSE(AnimationFile::Load(path)->clips.empty()) << path;
        }
    }
}

} // namespace
