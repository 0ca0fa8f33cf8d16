/*
 * Shows how routines, which are coroutines owned by a component, start, wait, stop and fail. A
 * worker notes each point it reaches, so a missing note tells where a routine ended. The tests
 * start routines, stop them or switch off their owner, then run frames and compare the notes. The
 * main distinction is between a routine awaited directly, which is a step of its caller, and one
 * started by itself, which is merely waited for.
 */
#include "support/Probe.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

struct Worker : Component {
    explicit Worker(Notes& notebook) : notes(notebook) {}

    Routine Work(Wait wait) {
        notes.emplace_back("begin");
        co_await wait;
        notes.emplace_back("end");
    }
    Routine WorkAsStep(Ref<Worker> doer) {
        co_await doer->Work(Seconds(0.1f));
        notes.emplace_back("after");
    }
    // The inner routine is started under a name of its own, so it goes on when this one is
    // stopped.
    Routine WorkApart() {
        co_await Start(Work(Seconds(0.1f)), "inner");
        notes.emplace_back("after");
    }
    // When called from within Settle, this stops the very routine that is running. That one goes
    // on until its next wait and is not resumed from there.
    void Restart(int times) {
        Stop("settle");
        Start(Settle(times), "settle");
    }
    Routine Settle(int times) {
        co_await NextFrame();
        if (times > 0) Restart(times - 1);
        notes.push_back("ran on " + std::to_string(times));
        co_await NextFrame();
        notes.push_back("finished " + std::to_string(times));
    }
    static Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("on purpose");
    }
    // The exception passes from the step into this routine, so the last note is not reached.
    Routine FailInStep() {
        co_await Fail();
        notes.emplace_back("after failure");
    }

    Notes& notes;
};

struct Routines : testing::Test {
    Notes notes;
    TestEngine game;
    // Comes last because it needs both the notes and a running game.
    Ref<Worker> worker = Object::Create("Worker")->Add<Worker>(notes);
};

TEST_F(Routines, RunToTheirFirstWaitAndResumeOnALaterFrame) {
    // A wait of zero or less still takes one frame, and so does a condition that already holds.
    // Half a second is 30 frames at sixty a second.
    const std::vector<std::pair<Wait, int>> cases{
        {Seconds(0), 1}, {Seconds(-1), 1}, {NextFrame(), 1}, {Until([] { return true; }), 1}, {Seconds(0.5f), 30}};
    for (const auto& [wait, frames] : cases) {
        notes.clear();
        const RoutineHandle handle = worker->Start(worker->Work(wait));
        game.Frames(frames - 1);
        EXPECT_THAT(notes, ElementsAre("begin"));
        game.Frames();
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(Routines, EndForGoodWhenTheOwnerIsSwitchedOff) {
    worker->Start(worker->Work(NextFrame()));
    worker->object->SetActive(false);
    // Starting on an inactive object does not even run the routine to its first wait, so there is
    // just one "begin".
    EXPECT_FALSE(worker->Start(worker->Work(NextFrame())).IsRunning());
    worker->object->SetActive(true);
    game.Frames(3);
    EXPECT_THAT(notes, ElementsAre("begin"));
}

TEST_F(Routines, OwnTheirStepsButNotTheRoutinesTheyWaitFor) {
    worker->Start(worker->WorkAsStep(worker)).Stop();
    game.Wait(1);
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("begin"));

    worker->Start(worker->WorkApart()).Stop();
    game.Wait(1);
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("begin", "end"));

    worker->Start(worker->WorkApart());
    // Stopping the inner routine releases the one that waits for it: "after" comes although "end"
    // does not.
    worker->Stop("inner");
    game.Wait(1);
    EXPECT_THAT(notes, ElementsAre("begin", "after"));
}

TEST_F(Routines, OneThatStopsItselfRunsOnToItsNextWait) {
    // Each round starts the next before it makes its own note and then ends at its second wait.
    // Only round 0, which starts no other, gets to "finished".
    worker->Restart(2);
    game.Wait(1);
    EXPECT_THAT(notes, ElementsAre("ran on 2", "ran on 1", "ran on 0", "finished 0"));
}

TEST_F(Routines, AreNotResumedInsideSomethingDestroyed) {
    const auto other = Object::Create("Other")->Add<Worker>(notes);
    const RoutineHandle handle = worker->Start(worker->WorkAsStep(other));
    // The step runs in the destroyed worker, though another owns the routine. Resuming it would
    // touch a dead component, so the whole routine ends and "after" is missing.
    other->object->Destroy();
    game.Wait(1);
    EXPECT_THAT(notes, ElementsAre("begin"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, AFailureEndsThatRoutineAlone) {
    worker->Start(worker->FailInStep());
    // Both routines belong to the same worker, and the failure of the first must not take this one
    // along.
    worker->Start(worker->Work(NextFrame()));
    game.Frames();
    EXPECT_THAT(notes, ElementsAre("begin", "end"));
    game.expectedErrors = 1;
}

} // namespace
