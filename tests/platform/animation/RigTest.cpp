/*
 * Plays small rigs written in the tests and checks which clips and events they report, and when.
 * The fixture subscribes to both of the rig's signals and writes them into `heard`, so that a test
 * can compare the whole sequence. Later tests load faulty, incomplete and very large files. Errors
 * that a test causes on purpose are announced in expectedErrors.
 */
#include "platform/animation/Rig.h"

#include "support/ChainedRig.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class RigTest : public testing::Test {
protected:
    RigTest() {
        // The events of "hit" are listed last first, so they come out in order only if sorted by
        // time. "pose" has no length and thus ends as soon as it is played.
        game.AddResource("Rigs/Test", R"({"bones": [{"name": "body"}], "skins": {"Red": {}}, "clips": {
            "idle": {"length": 1, "events": [{"time": 0.5, "name": "blink"}]},
            "hit": {"length": 0.25, "events": [{"time": 0.25, "name": "last"}, {"time": 0, "name": "first"}]},
            "pose": {"length": 0}}})");
        rig = Object::Create("Rig")->Add<Rig>("Rigs/Test");
        rig->onEvent.Subscribe(rig, [this](const std::string& name) { heard.push_back(name); });
        rig->onComplete.Subscribe(rig, [this](const std::string& clip) { heard.push_back("end " + clip); });
    }

    TestEngine game;
    Ref<Rig> rig;
    std::vector<std::string> heard;
};

TEST_F(RigTest, RaisesEveryEventInOrderAtAnyFrameRate) {
    for (const int framesPerSecond : {10, 60, 300}) {
        heard.clear();
        rig->Play("idle", Repeat::Loop);
        rig->Queue("hit");
        // A queued clip waits for the end of the current pass, even of a loop, so the first idle
        // runs once and not for ever.
        rig->Queue("idle", Repeat::Loop);
        // 2.8 seconds at each rate, in 28, 168 or 840 frames. Idle ends at 1 and hit at 1.25; the
        // second idle blinks at 1.75, ends its pass at 2.25 and blinks at 2.75. The clock stops
        // short of its next end at 3.25.
        game.Frames(framesPerSecond * 28 / 10, 1.f / static_cast<float>(framesPerSecond));
        EXPECT_THAT(heard, ElementsAre("blink", "end idle", "first", "last", "end hit", "blink", "end idle", "blink"))
            << framesPerSecond;
    }
}

TEST_F(RigTest, FinishedClipEndsOnceAndHoldsOnlyOnTheMainTrack) {
    rig->Play("idle");
    // Both tracks run at the same time, so the events of the short clip on track 1 come before the
    // blink at 0.5.
    rig->Play("hit", Repeat::Once, 1);
    EXPECT_EQ(rig->CurrentClip(1), "hit");
    game.Wait(3);
    EXPECT_THAT(heard, ElementsAre("first", "last", "end hit", "blink", "end idle"));
    // The main track keeps a finished clip and its last pose, while other tracks become empty.
    EXPECT_EQ(rig->CurrentClip(0), "idle");
    EXPECT_EQ(rig->CurrentClip(1), "");

    // Nothing is running any more, so the queued clip starts at once.
    rig->Queue("hit");
    EXPECT_EQ(rig->CurrentClip(), "hit");
}

TEST_F(RigTest, ClipPlayedByAHandlerReplacesTheQueue) {
    rig->onComplete.Subscribe(rig, [this](const std::string& clip) {
        // While the end is reported, the clip that ended is still the current one.
        EXPECT_EQ(rig->CurrentClip(), clip);
        // Play clears the queue even from within a handler: idle was waiting, but its blink is
        // never heard.
        if (clip == "hit") rig->Play("pose");
    });
    rig->Play("hit");
    rig->Queue("idle");
    game.Wait(2);
    EXPECT_THAT(heard, ElementsAre("first", "last", "end hit", "end pose"));
}

TEST_F(RigTest, ClockStopsWithTheObjectButNotWhenHidden) {
    rig->Play("idle");
    // An inactive object stops the clock, so two seconds pass without the blink at 0.5.
    rig->object->SetActive(false);
    game.Wait(2);
    EXPECT_THAT(heard, IsEmpty());

    rig->object->SetActive(true);
    // Disabling only hides the rig. At double speed 0.3 seconds bring the clip to 0.6, past the
    // blink but short of the end.
    rig->SetEnabled(false);
    rig->speed = 2;
    game.Wait(0.3f);
    EXPECT_THAT(heard, ElementsAre("blink"));
}

TEST_F(RigTest, LoopOfNoLengthTakesAFrameAndEndsWithItsRig) {
    rig->Play("pose", Repeat::Loop);
    game.Frames(2);
    rig->object->Destroy();
    game.Frames(5);
    // Seven frames are run, but the ends stop with the object. A loop that outlived it would add
    // one in each further frame, and one that ended again within the same frame would never
    // return.
    EXPECT_EQ(heard.size(), 3U);
}

TEST_F(RigTest, UnknownClipOrSkinIsReportedAndChangesNothing) {
    rig->Play("idle");
    rig->SetSkin("Red");
    rig->Play("fly");
    rig->SetSkin("Gold");
    // One error for the clip and one for the skin.
    game.expectedErrors = 2;
    EXPECT_EQ(rig->CurrentClip(), "idle");
    EXPECT_EQ(rig->Skin(), "Red");
}

TEST_F(RigTest, FaultyFileIsReportedAndGivesAnEmptyRig) {
    // In turn: a parent listed after its child, a slot on an unknown bone, a curve on an unknown
    // bone, two times for one value, and an unknown next clip. Each file also has a clip "c", so
    // its absence shows that the file was refused as a whole.
    for (const std::string fault : {
             R"("bones": [{"name": "a", "parent": "b"}, {"name": "b"}], "clips": {"c": {}})",
             R"("slots": [{"name": "s", "bone": "none"}], "clips": {"c": {}})",
             R"("bones": [{"name": "a"}], "clips": {"c": {"curves": [{"target": "b", "times": [0], "values": [0]}]}})",
             R"("clips": {"c": {"curves": [{"times": [0, 1], "values": [0]}]}})",
             R"("clips": {"c": {"next": "none"}})",
         }) {
        // The count of expected errors also numbers the files, which gives each fault a path of
        // its own.
        const std::string path = "Rigs/Faulty" + std::to_string(++game.expectedErrors);
        game.AddResource(path, "{" + fault + "}");
        EXPECT_FALSE(Object::Create("Faulty")->Add<Rig>(path)->HasClip("c")) << fault;
    }
}

TEST(RigFile, ASlotOfASpriteThatIsNotBakedIsBlankAndItsErrorNamesTheRig) {
    TestEngine game;
    game.AddResource("Rigs/Blank",
                     R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "sprite": "Gone"}],
                        "clips": {"c": {"length": 1}}})");
    testing::internal::CaptureStderr();
    // Unlike the faults above, a missing sprite costs only its slot, and the clips still load.
    EXPECT_TRUE(Object::Create("Blank")->Add<Rig>("Rigs/Blank")->HasClip("c"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: Rigs/Blank: sprites.json has no sprite \"Gone\"\n");
    game.expectedErrors = 1;
}

/// Each bone's parent is found by its name, which bench/ measures, so a long chain loads at once.
TEST(RigFile, ALongChainOfBonesLoadsWithEveryBoneOnItsParent) {
    constexpr int BONES = 100'000;
    const TestEngine game;
    game.AddResource("Rigs/Chain", ChainedRig(BONES));
    const Ref<Rig> rig = Object::Create("Chain")->Add<Rig>("Rigs/Chain", "wave");
    // Whole numbers of this size are exact in a float, so the places can be compared for equality.
    EXPECT_EQ(rig->BonePlace(fmt::format("b{}", BONES - 1)).origin, Vec2(BONES + 2, 0));
    EXPECT_EQ(rig->BonePlace(fmt::format("b{}", BONES / 2 - 1)).origin, Vec2(BONES / 2, 0));
}

} // namespace
