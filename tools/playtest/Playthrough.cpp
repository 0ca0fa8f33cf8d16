/*
 * Runs the game frame by frame and plays it through pointer input, as a player would. Presses,
 * drags and taps all go through Point, which feeds one input report and runs one frame. Settle is
 * what callers use between actions: it runs frames until Question, a text for what the game wants
 * from the player, has stood unchanged for long enough, and then checks a resting board. The game
 * starts on first use, and after Quit it can be started again with its clock running on.
 */
#include "playtest/Playthrough.h"

#include "board/engine/GameBoard.h"
#include "board/model/manager/PuzzleMatchManager.h"
#include "board/model/pieces/Tile.h"
#include "foundation/FileUtils.h"
#include "foundation/GameSetting.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/objects/SceneLoader.h"
#include "platform/physics/Physics.h"
#include "platform/services/Services.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Ui.h"
#include "playtest/BoardView.h"
#include "scenes/GameScene.h"
#include "scenes/Popup.h"
#include "scenes/boosters/BoosterController.h"
#include "scenes/flow/LoadingScene.h"
#include "scenes/popups/InGameSettingsPopup.h"
#include "tutorial/TutorialController.h"

#ifdef TOFFEE_DESKTOP
#include "platform/desktop/FontFiles.h"
#include "platform/desktop/Offscreen.h"
#include "platform/desktop/Web.h"
#endif

#include <boost/core/demangle.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace {

// Game time that Settle allows before it throws Stuck.
constexpr double STUCK_SECONDS = 180;
constexpr double LOOK_EVERY_SECONDS = 0.1;
/// How long the same question must stand. A button answers 0.1 s after a tap, and a popup takes 0.5 s to leave.
constexpr double BOARD_QUIET_SECONDS = 0.15;
constexpr double DIALOG_QUIET_SECONDS = 0.65;
constexpr const char* WHICH_SWAP = "which swap?";

/// Notes what is played instead of playing it.
class SoundNotes : public AudioOutput {
public:
    // Keeps a reference to the caller's list, which has to outlive the audio output.
    explicit SoundNotes(std::vector<std::string>& notes) : played(notes) {}

    Voice Play(const AudioClip& clip, float /*volume*/, float /*pitch*/, bool /*loop*/) override {
        played.push_back(clip.name);
        return ++lastVoice;
    }
    void SetVolume(Voice /*voice*/, float /*volume*/) override {}
    void Stop(Voice /*voice*/) override {}
    void SetPaused(bool /*paused*/) override {}

private:
    std::vector<std::string>& played;
    Voice lastVoice = 0;
};

Vec2 MiddleOf(const Control& control) { return control.object->WorldRect().Center(); }

// Asks which control is on top at the middle, the very point that Tap clicks. A control whose
// middle is covered counts as covered, even if its edge shows.
bool IsReachable(Ref<Control> control) { return Ui::ControlAt(MiddleOf(*control)) == control; }

/// The tutorial's Skip, the ad banner and the save fault stay up while the game goes on, so they ask nothing.
bool IsPartOfDialog(Ref<Control> control) {
    const std::string& name = control->object->name;
    if (name == "Skip" || name == "AdBanner" || name == "SaveFault") return false;
    // Looks for the nearest canvas with a sorting of its own. At or above the tutorial's dimming
    // the control belongs to a dialog; below it, or without such a canvas, to the game screen.
    Ref<Canvas> canvas = control->object->GetInParents<Canvas>();
    while (canvas && !canvas->overrideSorting) canvas = canvas->object->Parent()->GetInParents<Canvas>();
    return canvas && canvas->sorting >= Sorting("TutorialDim");
}

std::vector<std::string> ReachableNames(bool (*isWanted)(Ref<Control>)) {
    std::vector<std::string> names;
    for (const auto control : Object::FindAll<Control>()) {
        if (isWanted(control) && IsReachable(control)) names.push_back(control->object->name);
    }
    return names;
}

bool IsChangingScene() { return SceneLoader::IsLoading() || LoadingScene::instance->IsLoading(); }

/// New pieces cannot be touched for a moment, and those that a blast has pushed are still swinging back.
bool IsStill(Ref<Object> piece) {
    if (!piece) return true;
    const auto box = piece->Get<BoxCollider>();
    return !piece->Get<Tile>()->waving && (!box || box->IsEnabled());
}

// Says nothing about whether a swap would be taken: a finished level or one behind a dialog can be
// idle too.
bool IsIdle(const GameBoard& board) {
    return board.IsAtRest() && !BoosterController::Instance->usingBooster && board.gameScene->moveObjects.empty() &&
           std::ranges::all_of(board.tiles, IsStill);
}

bool TakesSwaps(const GameBoard& board) {
    const GameScene& scene = *board.gameScene;
    // A popup that is leaving still covers the board with its panel.
    if (scene.ingameSettingPopup->IsShown() || !Object::FindAll<Popup>().empty()) return false;
    // While a tutorial talks, the board may be idle and still take no swap; only its matching step
    // lets one through.
    if (TutorialController::Instance->isTutorialing && !board.isMatchingTutorial) return false;
    return scene.gameStarted && !scene.gameFinished && scene.currentPopups.empty() && !board.inputLocked &&
           board.isPlayerTurn && board.currentLimit > 0 && IsIdle(board);
}

/// A popup without controls closes by itself.
bool IsTimedPopupShowing() {
    return std::ranges::any_of(Object::FindAll<Popup>(),
                               [](Ref<Popup> popup) { return !popup->object->GetInChildren<Control>(Search::All); });
}

} // namespace

Playthrough::Playthrough(PlaythroughOptions playOptions) : options(std::move(playOptions)) {}

Playthrough::~Playthrough() { Quit(); }

void Playthrough::Set(const std::string& key, int value) {
    if (engine) {
        // Before the start there is nowhere to write yet, so values are queued for Start, and for
        // a key given twice the later one wins.
        Prefs::SetInt(key, value);
    } else {
        profile.emplace_back(key, value);
    }
}

void Playthrough::Start() {
    if (engine) return;
    Devices devices;
    // The game's clock follows played time and not real time. After 90 s of play and a Quit,
    // skipped is 90 s, so the next run counts on from there. The callbacks hold this, so the
    // object must stay in place while the game runs.
    devices.clock = [this] {
        const std::chrono::duration<double> played(Time::UnscaledNow());
        return options.now + skipped + std::chrono::duration_cast<std::chrono::microseconds>(played);
    };
    devices.audio = std::make_shared<SoundNotes>(sounds);
    devices.services.onAnalyticsEvent = [this](const std::string& name) { events.push_back(name); };
    devices.services.openBrowser = [this](const std::string& address) { openedLinks.push_back(address); };
#ifdef TOFFEE_DESKTOP
    devices.fonts = std::make_shared<FontFiles>();
    devices.services.http = MakeCurlHttp();
#endif
    engine = LaunchGame(options.launch, std::move(devices), [this] {
#ifdef TOFFEE_DESKTOP
        InstallOffscreenCapture();
#endif
        // Taking the values out of the queue applies them once, so a later Start does not write
        // over what the game has saved since.
        for (const auto& [key, value] : std::exchange(profile, {})) Prefs::SetInt(key, value);
    });
}

void Playthrough::Quit() {
    if (!engine) return;
    engine->SetPaused(true);
    // Has to be added up before the engine is gone, as the clock given to the next one builds on
    // it.
    skipped +=
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<double>(Time::UnscaledNow()));
    engine.reset();
}

void Playthrough::SetPaused(bool paused) {
    Start();
    engine->SetPaused(paused);
}

void Playthrough::RunFrame() {
    Start();
    // Lets the services finish first, so that what a frame sees does not depend on how fast they
    // work in real time.
    App::GetServices().WaitUntilIdle();
    if (beforeFrame) beforeFrame();
    engine->RunFrame(1.f / static_cast<float>(options.framesPerSecond));
    if (afterFrame) afterFrame();
}

void Playthrough::Wait(double seconds) {
    Start();
    // Rounds to whole frames: at 60 frames a second 0.15 s is 9 frames, and 0.004 s is none.
    for (auto frames = std::llround(seconds * options.framesPerSecond); frames > 0; --frames) RunFrame();
}

// An empty text means that the game is busy or about to go on by itself, and Settle keeps waiting.
std::string Playthrough::Question() {
    if (IsChangingScene() || SceneLoader::ActiveName() == "LoadingScene") return "";
    const Ref<GameBoard> board = Board();
    const std::vector<std::string> dialog = DialogControls();
    if (board && dialog.empty()) return TakesSwaps(*board) ? WHICH_SWAP : "";
    if (IsTimedPopupShowing()) return "";
    // The map keeps its level buttons shut while the avatar walks to the next one.
    if (dialog.empty() && SceneLoader::ActiveName() == "LevelScene" && !GameSetting::canOpenStartGamePopUp) return "";
    const std::vector<std::string> controls = Controls();
    // Holds both popups and controls, so a new popup with the same buttons is a new question and
    // its quiet time starts afresh.
    return controls.empty() ? "" : fmt::format("{} {}", Popups(), controls);
}

void Playthrough::Settle() {
    Start();
    const double deadline = Time::UnscaledNow() + STUCK_SECONDS;
    std::string question;
    double askedAt = 0;
    const auto hasStood = [&] {
        const double quiet = question == WHICH_SWAP ? BOARD_QUIET_SECONDS : DIALOG_QUIET_SECONDS;
        return !question.empty() && Time::UnscaledNow() - askedAt >= quiet;
    };
    // The question starts out empty, so at least one round of frames runs before Settle can
    // return, and input given just before has time to take effect.
    while (!hasStood()) {
        if (Time::UnscaledNow() > deadline) throw Stuck();
        // At least one frame, whatever the rate: at 4 frames a second 0.1 s would round to none,
        // and game time, and with it the deadline, would stand still.
        Wait(std::max(LOOK_EVERY_SECONDS, 1.0 / options.framesPerSecond));
        const std::string asked = Question();
        // The time moves only when the question changes. With a look each 0.1 s, a board question
        // is accepted two looks after it first appears, at 0.2 s, and a dialog after seven, at 0.7
        // s.
        if (std::exchange(question, asked) != asked) askedAt = Time::UnscaledNow();
    }
    const Ref<GameBoard> board = Board();
    // A dialog can be up while pieces still move, and those would be taken for faults.
    if (!board || !IsIdle(*board)) return;
    if (const auto fault = FindBrokenInvariant(*board)) {
        Errors::Report("the board is at rest, but " + *fault);
        throw std::runtime_error("the board is at rest, but " + *fault);
    }
}

void Playthrough::EnterLevel(int number) {
    // Runs one frame before asking, so that a scene change due at launch can begin, and then waits
    // it out.
    do {
        RunFrame();
    } while (IsChangingScene());

    const auto manager = PuzzleMatchManager::Instance;
    try {
        // The level is handed over through the manager, not with the call that loads the scene, so
        // this has to come first.
        manager->lastSelectLevel = FileUtils::LoadLevelFile(number);
    } catch (const std::exception& error) {
        Log::Notice(error.what());
        throw;
    }
    if (manager->lastSelectLevel->useRandomColor) manager->randomManager->GetNewSkin();
    LoadingScene::instance->LoadScene("GameScene");
    Settle();
}

void Playthrough::Point(Input::Report::Kind kind, Vec2 worldPoint) {
    Start();
    Input::Feed({kind, Screen::WorldToWindow(worldPoint)});
    // One frame for each report, so that a press and its release are never seen in the same frame.
    RunFrame();
}

void Playthrough::Click(Vec2 worldPoint) {
    Point(Input::Report::Kind::Press, worldPoint);
    Point(Input::Report::Kind::Release, worldPoint);
}

void Playthrough::Drag(Vec2 fromWorldPoint, Vec2 toWorldPoint) {
    Point(Input::Report::Kind::Press, fromWorldPoint);
    Point(Input::Report::Kind::Move, toWorldPoint);
    Point(Input::Report::Kind::Release, toWorldPoint);
}

void Playthrough::Tap(const std::string& controlName) {
    Start();
    bool isShown = false;
    for (const auto control : Object::FindAll<Control>()) {
        if (control->object->name != controlName) continue;
        // Several controls may share a name. The first reachable one is tapped, and a covered one
        // only decides the wording of the error.
        if (IsReachable(control)) return Click(MiddleOf(*control));
        isShown = true;
    }
    throw std::runtime_error(fmt::format("the control {} is {}", controlName, isShown ? "covered" : "not shown"));
}

Vec2 Playthrough::PlaceOf(Vec2i cell) {
    const Ref<GameBoard> board = Board();
    if (!board) throw std::runtime_error("no level is being played");
    if (!board->IsValidPosition(cell.x, cell.y)) {
        throw std::runtime_error(fmt::format("{},{} is not on the board", cell.x, cell.y));
    }
    return board->GetTilePosition(cell.x, cell.y);
}

void Playthrough::Press(Vec2i cell) { Click(PlaceOf(cell)); }

// Both places are worked out before any input is fed, so a cell off the board throws without
// leaving the pointer pressed.
void Playthrough::Swap(Vec2i from, Vec2i to) { Drag(PlaceOf(from), PlaceOf(to)); }

void Playthrough::Shot(const std::filesystem::path& file) {
    Start();
    Screen::Capture(file);
}

std::vector<std::string> Playthrough::Popups() {
    Start();
    std::vector<std::string> names;
    for (const auto popup : Object::FindAll<Popup>()) {
        const Popup& shown = *popup;
        // Through a reference typeid gives the actual popup class and not Popup.
        const std::string fullName = boost::core::demangle(typeid(shown).name());
        // Drops the namespace: "a::WinPopup" becomes "WinPopup". Without a colon rfind gives npos,
        // and adding 1 wraps to 0, which keeps the whole name.
        names.push_back(fullName.substr(fullName.rfind(':') + 1));
    }
    return names;
}

bool Playthrough::IsShowing(const std::string& popup) { return std::ranges::count(Popups(), popup) > 0; }

std::vector<std::string> Playthrough::Controls() {
    Start();
    return ReachableNames([](Ref<Control>) { return true; });
}

std::vector<std::string> Playthrough::DialogControls() {
    Start();
    return ReachableNames(IsPartOfDialog);
}

Ref<GameBoard> Playthrough::Board() {
    Start();
    const Ref<GameBoard> board = GameBoard::Instance;
    // A board that has no tiles counts as no board, so callers need not deal with one that is not
    // filled.
    return board && !board->tiles.empty() ? board : Ref<GameBoard>();
}
