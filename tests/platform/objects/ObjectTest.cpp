/*
 * Pins down the life of objects and components: when they are created, activated, run, paused and
 * destroyed, and in which order. Probes append their name and each event to a shared list, and the
 * tests compare that list with the expected sequence. Time stands still until a test asks for
 * frames, so what happens at once and what waits for a frame can be told apart. Further tests
 * cover scene changes, parenting, events and the restart of a game.
 */
#include "platform/core/Mailbox.h"
#include "platform/core/PerGame.h"
#include "platform/core/Random.h"
#include "platform/objects/SceneLoader.h"
#include "platform/tween/Tween.h"
#include "support/Probe.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

#include <thread>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct EarlyProbe : Probe {
    // A lower number runs earlier, so this probe goes before plain ones even when it is added
    // after them.
    static constexpr int ScriptOrder = -5;
    using Probe::Probe;
};

// Defining these objects makes the scenes known under their names, which the loader is given
// later.
const RegisteredScene firstScene{"First", [](Ref<Object> root) { root->AddChild("Tree")->tag = "Plant"; }};
const RegisteredScene secondScene{"Second", [](Ref<Object> root) { root->AddChild("House"); }};

// The parameters are taken by value because a coroutine keeps its own copies across the wait. The
// list is only pointed to and must outlive the routine.
Routine NoteAfter(Wait wait, Notes* notes, std::string note) {
    co_await wait;
    notes->push_back(note);
}

struct Objects : testing::Test {
    Notes Taken() { return std::exchange(notes, {}); }

    // The list is declared before the game and so is destroyed after it, which lets probes still
    // write to it while the game is torn down.
    Notes notes;
    TestEngine game;
};

TEST_F(Objects, ATemplateIsBuiltWholeAndThenRunsInScriptOrder) {
    const Template pair("Pair", [&](Ref<Object> root) {
        root->Add<Probe>(notes, "a");
        root->AddChild("Child")->Add<EarlyProbe>(notes, "early");
        const auto sleeper = root->AddChild("Sleeper");
        sleeper->Add<Probe>(notes, "sleeper");
        sleeper->SetActive(false);
        EXPECT_THAT(notes, IsEmpty());
    });
    const Ref<Object> root = pair.Instantiate();
    // Creation goes through all active components before the first activation, and script order
    // holds within each phase. The sleeper is switched off and hears nothing yet.
    EXPECT_THAT(Taken(), ElementsAre("early create", "a create", "early activate", "a activate"));
    game.Frames();
    EXPECT_THAT(Taken(), ElementsAre("early first", "a first", "early frame", "a frame"));
    game->SetPaused(true);
    EXPECT_THAT(Taken(), ElementsAre("early pause", "a pause"));

    root->FindChild("Sleeper")->SetActive(true);
    EXPECT_THAT(Taken(), ElementsAre("sleeper create", "sleeper activate"));
    // The sleeper is switched off again before it had a frame. Its "first" is therefore still due
    // and comes after the next activation, while the other two have had theirs and do not get it
    // again.
    root->SetActive(false);
    game.Frames();
    EXPECT_THAT(Taken(), ElementsAre("early deactivate", "a deactivate", "sleeper deactivate"));
    root->SetActive(true);
    Taken();
    game.Frames();
    EXPECT_THAT(Taken(), ElementsAre("sleeper first", "early frame", "a frame", "sleeper frame"));
}

TEST_F(Objects, AReferenceEmptiesAtTheEndOfTheFrameAndStaysEmptyWhenItsSlotIsReused) {
    const Ref<Object> object = Object::Create("Doomed");
    const Ref<Probe> probe = object->AddChild("Child")->Add<Probe>(notes, "p");
    object->Destroy();
    // Destroying only marks the object. Until the frame ends, references to it and its children
    // still hold.
    EXPECT_TRUE(object && probe);
    Taken();
    game.Frames();
    EXPECT_THAT(notes, ElementsAre("p deactivate", "p destroy"));

    // New objects may take over the freed slots, and the old references must not come to mean
    // them.
    for (int i = 0; i < 10; ++i) MakeOwner();
    EXPECT_FALSE(object || probe);
    EXPECT_THROW(object->SetActive(true), std::logic_error);
}

TEST_F(Objects, AFrameRunsItsStagesInOrder) {
    const auto probe = Object::Create("Probe")->Add<Probe>(notes, "probe");
    const auto note = [this](const char* text) { return [this, text] { notes.emplace_back(text); }; };
    // The steps are set up in a different order from the one expected, so the result shows the
    // stages of a frame and not the order of calls.
    probe->Start(NoteAfter(EndOfFrame(), &notes, "end of frame"));
    probe->Start(NoteAfter(NextFrame(), &notes, "routine"));
    Tweens::Move(probe->object, {1, 1}, 0).OnComplete(probe, note("tween"));
    Tweens::Move(probe->object, {1, 1}, 0).SetFixedStep().OnComplete(probe, note("fixed tween"));
    // The thread is joined before the frame, so the note already waits in the mailbox. It is
    // written only when the frame empties the mailbox on the main thread.
    std::thread([&, mailbox = App::MainThread()] { mailbox->Post(note("posted")); }).join();
    probe->onEvent = [&](const std::string& event) {
        // Destroyed in the middle of the frame, the probe still gets its routine and tween,
        // because removal is the last stage.
        if (event == "frame") probe->object->Destroy();
    };
    Taken();
    game.Frames(1, 5);
    EXPECT_THAT(notes, ElementsAre("posted", "probe first", "fixed tween", "probe frame", "routine", "tween",
                                   "end of frame", "probe deactivate", "probe destroy"));
    EXPECT_FLOAT_EQ(Time::Delta(), 0.1f);
}

TEST_F(Objects, AFailingHandlerIsCountedAndTheFrameGoesOn) {
    Object::Create("Bad")->Add<Probe>(notes, "bad")->onEvent = [](const std::string& event) {
        if (event == "frame") throw std::runtime_error("on purpose");
    };
    // This probe comes after the failing one, so its note proves that the loop went on.
    Object::Create("Good")->Add<Probe>(notes, "good");
    game.Frames();
    EXPECT_EQ(notes.back(), "good frame");
    game.expectedErrors = 1;
}

TEST_F(Objects, ASceneChangeComesNextFrameAndSparesKeptObjects) {
    SceneLoader::Load("First");
    EXPECT_TRUE(SceneLoader::IsLoading());
    game.Frames();
    const Ref<Object> tree = Object::FindAllWithTag("Plant").at(0);
    const Ref<Component> kept = MakeOwner();
    kept->object->KeepAcrossScenes();
    // The subscription starts after the first scene has loaded, so only "Second" is noted.
    SceneLoader::onLoaded.Subscribe(kept, [&](const std::string& name) { notes.push_back(name); });

    SceneLoader::Load("Second");
    game.Frames();
    EXPECT_FALSE(tree);
    EXPECT_TRUE(kept && Object::Find("House"));
    EXPECT_THAT(notes, ElementsAre("Second"));
    // An unknown name fails in the call itself and does not wait for the next frame.
    EXPECT_THROW(SceneLoader::Load("Nowhere"), std::runtime_error);
}

TEST_F(Objects, ANewParentKeepsTheWorldPlaceOrTheLocalOne) {
    const Ref<Object> parent = Object::Create("Parent");
    parent->SetPosition({10, 0});
    parent->SetRotation(90);
    parent->SetScale(2);
    const Ref<Object> child = Object::Create("Child");
    child->SetPosition({10, 4});

    child->SetParent(parent);
    // The child is (0, 4) away from the parent. Turned back by 90 degrees that is (4, 0), and
    // divided by the scale of 2 it is (2, 0).
    EXPECT_LT(glm::distance(child->LocalPosition(), {2, 0}), 1e-5);
    EXPECT_NEAR(child->Rotation(), -90, 1e-3);
    EXPECT_NEAR(child->Scale().x, 0.5, 1e-5);
    child->SetParent({}, Keep::LocalPlace);
    // The local (2, 0) is kept as it is and, without a parent, becomes the world place.
    EXPECT_LT(glm::distance(child->Position(), {2, 0}), 1e-5);
    // A parent put below its own child would close a loop.
    EXPECT_THROW(parent->SetParent(parent->AddChild("Below")), std::logic_error);
}

TEST_F(Objects, AnEventSurvivesChangesWhileItIsRaised) {
    auto event = std::make_unique<Event<>>();
    const auto first = MakeOwner(), removed = MakeOwner(), destroyed = MakeOwner(), last = MakeOwner();
    // The first handler does all that could upset the round: it removes a later handler, adds one,
    // deletes the event and throws. The round must still reach the last handler, without running
    // the removed or the added one.
    event->Subscribe(first, [&] {
        event->Unsubscribe(removed);
        event->Subscribe(first, [&] { notes.emplace_back("added"); });
        event.reset();
        throw std::runtime_error("on purpose");
    });
    event->Subscribe(removed, [&] { notes.emplace_back("removed"); });
    event->Subscribe(destroyed, [&] { notes.emplace_back("destroyed"); });
    event->Subscribe(last, [&] { notes.emplace_back("last"); });
    destroyed->object->Destroy();
    game.Frames();
    event->Raise();
    EXPECT_THAT(notes, ElementsAre("last"));
    game.expectedErrors = 1;
}

TEST_F(Objects, ASecondGameSharesNothingAndDrawsTheSameNumbers) {
    // Statics live as long as the process, so they would carry values over if each game did not
    // have its own.
    static PerGame<int> counter{7};
    static Ref<Component> instance;
    counter = 8;
    instance = MakeOwner();
    instance->object->KeepAcrossScenes();
    const int drawn = Random::Range(0, 1'000'000);
    game.Frames(3);

    game.Restart();
    EXPECT_EQ(*counter, 7);
    // Being kept across scenes does not carry an object into the next game.
    EXPECT_FALSE(instance);
    EXPECT_EQ(Time::Frame(), 0);
    // The same first number shows that the random source starts afresh as well.
    EXPECT_EQ(Random::Range(0, 1'000'000), drawn);
}

} // namespace
