/*
 * Starts, steps and ends the one running game, and answers the App functions from the setup it was
 * given. The constructor clears what an earlier game left, stores the setup in `given` and opens
 * the platform's parts from there. The owner then calls RunFrame for each frame, whose fixed order
 * decides what each part sees of the others' work. The destructor takes objects down before it
 * writes the preferences and drops the setup.
 */
#include "platform/Engine.h"

#include "platform/animation/Animations.h"
#include "platform/audio/Audio.h"
#include "platform/core/Input.h"
#include "platform/core/Mailbox.h"
#include "platform/core/PerGame.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/draw/Sorting.h"
#include "platform/objects/Lifecycle.h"
#include "platform/objects/SceneLoader.h"
#include "platform/objects/Scheduler.h"
#include "platform/physics/Physics.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Resources.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Ui.h"

#include <stdexcept>

namespace {

PerGame<EngineSetup> given;
PerGame<bool> quitWanted;
// A plain variable, not a PerGame one: the constructor calls ForgetAll just after setting it, and
// the mark has to outlast that.
bool engineExists = false;

} // namespace

Engine::Engine(EngineSetup setup) : heldToTheEnd(std::move(setup.heldToTheEnd)) {
    if (std::exchange(engineExists, true)) throw std::logic_error("a game is already running");
    PerGameBase::ForgetAll();
    // Filled in before the setup is moved into `given`, so RunFrame and App::MainThread can count
    // on a mailbox. From the move on, only `given` may be read.
    if (!setup.mailbox) setup.mailbox = std::make_shared<Mailbox>();
    *given = std::move(setup);
    Random::Seed(given->seed);
    Screen::SetWindowSize(given->windowSize);
    Sorting::DefineLayers(given->sortingLayers);
    Resources::SetFolders(given->resourceFolders);
    Prefs::Open(given->dataFolder / "prefs.json");
}

Engine::~Engine() {
    // Objects go first, while the preferences and the setup are still there for whatever they do
    // as they end. The flush comes next, so that what they stored then is written too.
    Lifecycle::DestroyEverything();
    Scheduler::Sweep();
    Prefs::Flush();
    PerGameBase::ForgetAll();
    engineExists = false;
}

void Engine::RunFrame(float seconds) {
    // Comes first because the steps below read this frame's Time::Delta.
    Time::Advance(seconds);
    given->mailbox->Deliver();
    SceneLoader::CarryOutLoad();
    Ui::FitCanvases();
    Input::TakeReports();
    Ui::RoutePointer();
    Lifecycle::RunFirstRuns();
    RunFixedSteps();
    Lifecycle::RunFrameHandlers();
    Scheduler::ResumeDue();
    Tweens::StepFrame(Time::Delta());
    Animations::Step(Time::Delta());
    Scheduler::ResumeEndOfFrame();
    Lifecycle::DestroyDoomed();
    Scheduler::Sweep();
    Ui::ArrangeLayouts();
    // Goes by unscaled time, so slowing the game does not put off saving.
    Prefs::SaveIfDue(Time::UnscaledDelta());
}

void Engine::RunFixedSteps() {
    // What is short of a whole step is carried over to the next frame. If the step were 0.02 s, a
    // frame of 0.05 s would run two steps and leave 0.01 s; a short frame may run none.
    unsteppedSeconds += Time::Delta();
    while (unsteppedSeconds >= Time::FIXED_STEP) {
        unsteppedSeconds -= Time::FIXED_STEP;
        Physics::BeginStep();
        Tweens::StepFixed(Time::FIXED_STEP);
        Physics::ReportContacts();
    }
}

void Engine::SetPaused(bool value) {
    // Components and audio hear of a change only, not of a repeated call. RunFrame does not look
    // at the flag, so whether frames go on during a pause is up to the owner.
    if (std::exchange(paused, value) == value) return;
    if (given->audio) given->audio->SetPaused(paused);
    Lifecycle::TellPause(paused);
    // Flushed after the components were told, so that what they store on a pause reaches the disk
    // as well.
    if (paused) Prefs::Flush();
}

namespace App {

// The setup must bring a clock: calling an empty std::function throws std::bad_function_call.
LocalTime Now() { return given->clock(); }
const std::filesystem::path& DataFolder() { return given->dataFolder; }
AudioOutput* Audio() { return given->audio.get(); }
Fonts* GetFonts() { return given->fonts.get(); }
const std::shared_ptr<Mailbox>& MainThread() { return given->mailbox; }
void Quit() { quitWanted = true; }
bool WantsToQuit() { return *quitWanted; }

Services& GetServices() {
    if (!given->services) throw std::logic_error("this game was given no services");
    return *given->services;
}

} // namespace App
