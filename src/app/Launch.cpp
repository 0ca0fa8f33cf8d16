#include "app/Launch.h"

#include "app/StartFiles.h"
#include "content/parts/Parts.h"
#include "content/parts/Theme.h"

#include "platform/core/Log.h"
#include "platform/core/Mailbox.h"
#include "platform/core/PerGame.h"
#include "platform/core/Utf8.h"
#include "platform/draw/Text.h"
#include "platform/draw/TextFit.h"
#include "platform/objects/SceneLoader.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/ui/Canvas.h"

#include "board/model/level/Level.h"
#include "board/model/manager/PuzzleMatchManager.h"
#include "foundation/FileUtils.h"
#include "foundation/GameSetting.h"
#include "scenes/flow/LoadingScene.h"

#include <fmt/format.h>

#include <ctime>

namespace {

constexpr const char* FIRST_SCENE = "LoadingScene";

/// From back to front.
const std::vector<std::string> SORTING_LAYERS{
    "Background", "InGameBackground", "Default",       "BelowGem", "Gem",     "Element", "Hud",    "AboveGem", "FxGem",
    "GemFx",      "TutorialDim",      "BlackTutorial", "Popups",   "Overlay", "Ads",     "Notices"};

LocalTime SystemClock() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t stamp = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&stamp, &local);
    return LocalTime(duration_cast<microseconds>(now.time_since_epoch()) + seconds(local.tm_gmtoff));
}

/// Leaves the first scene for another as soon as it has brought the managers up.
class SceneShortcut : public Component {
public:
    explicit SceneShortcut(std::string sceneName) : scene(std::move(sceneName)) {}

private:
    void OnFirstRun() override {
        // Off the usual road nobody has chosen a level, and the game scene needs one.
        const int level = GameSetting::ExistLevel(GameSetting::NextLevel()) ? GameSetting::NextLevel() : 1;
        if (scene != "HomeScene" && scene != "LevelScene") {
            PuzzleMatchManager::Instance->lastSelectLevel = FileUtils::LoadLevelFile(level);
        }
        LoadingScene::instance->LoadSceneForFirstOpenGame(scene);
    }

    std::string scene;
};

/// Enough for any file's name and fault; a damaged file may quote far more.
constexpr size_t LONGEST_SHOWN_FAULT = 300;

std::string ShortenedFault(std::string message) {
    if (message.size() <= LONGEST_SHOWN_FAULT) return message;
    return Utf8::Cut(message, LONGEST_SHOWN_FAULT);
}

/// A long name in a text, such as a folder's path, loses its middle rather than shrinking the whole text.
void AddScreenText(Ref<Object> screen, std::string name, const std::string& text, TextStyle style, Place place) {
    AddLabel(screen, std::move(name), TextFit::ShortenLongWords(text, style, place.size.x), style, place);
}

/// The fault that ended the start, on a plain screen: it needs no art, only the fonts.
void BuildStartFaultScreen(const StartFault& fault) {
    const Ref<Object> screen = AddCanvas(Object::Create("StartFault"), "Screen", {"Default"})->object;
    AddShade(screen, "Backdrop", Theme::CREAM);
    AddScreenText(screen, "Title", fault.title, Theme::Heading(72), {{0, 300}, {960, 120}});
    AddScreenText(screen, "Fault", ShortenedFault(fault.fault), Theme::Body(48, Theme::DARK_CHOCOLATE),
                  {{0, 20}, {940, 400}});
    AddScreenText(screen, "Hint", fault.hint, Theme::Body(40, Theme::CARAMEL), {{0, -280}, {900, 160}});
}

/// The fault screen's own data folder: the one that the game was given may be another copy's.
PerGame<std::unique_ptr<TemporaryFolder>> scratchFolder;

StartFault AlreadyRunning(const std::filesystem::path& folder) {
    return {fmt::format("another copy is already running on the data folder {}", folder.string()),
            "Toffee Trail is already running",
            fmt::format("Another copy of the game keeps its progress in {}.", folder.string()),
            "Close this window and play on in the other one."};
}

/// A lock that cannot be taken is no second copy: the game goes on without writing in the folder, and tells the player
/// that it cannot save.
std::shared_ptr<FolderLock> LockDataFolder(const std::filesystem::path& folder) {
    auto lock = std::make_shared<FolderLock>(folder);
    if (lock->InUse()) throw AlreadyRunning(folder);
    if (lock->Fault()) Log::Notice(std::string(lock->Fault()->what()) + "; play goes on, but nothing is saved");
    return lock;
}

/// Every file that the game writes in its data folder, by folder. The start removes what killed writes of these left,
/// and nothing else: the folder may be any that the player chose, with files of the player's own in it.
const std::vector<Files::OwnFiles> OWN_FILES{
    // The inbox's pictures are named by their web address (`ImageSaver::GetPath`).
    {"", R"(lock|prefs\.json|MessengeData\.json|QuestData\.json|[Hh][Tt][Tt][Pp][Ss]?___[-.0-9A-Z_a-z]*)"},
    {"services", R"(analytics\.jsonl|notification\.json)"},
    // The developer's captures (`DevScenes`): a level by its number, a piece by the name of its picture.
    {"captures/levels", R"([0-9]+\.png)"},
    {"captures/tiles", R"([-.0-9A-Z_a-z]+\.png)"},
};

/// What the game holds of its data folder until its last write is done: the lock, and the folder itself, from which
/// every file in it is reached.
struct HeldDataFolder {
    HeldDataFolder(std::shared_ptr<FolderLock> held, const std::filesystem::path& folder)
        : lock(std::move(held)), own(folder) {}

    std::shared_ptr<FolderLock> lock;
    Files::OwnFolder own;
};

/// The holder of the lock alone knows that no write is under way in the folder.
void RemoveLeftovers(const std::filesystem::path& folder) {
    if (const size_t removed = Files::RemoveLeftovers(folder, OWN_FILES)) {
        Log::Notice(
            fmt::format("{}: removed {} temporary files that unfinished writes had left", folder.string(), removed));
    }
}

EngineSetup SetupFor(const LaunchOptions& options, Devices& devices) {
    EngineSetup setup{
        .seed = options.seed,
        .dataFolder = std::filesystem::absolute(options.dataFolder),
        .resourceFolders = {Folders::OfProgram() / "resources"},
        .sortingLayers = SORTING_LAYERS,
        .windowSize = options.windowSize,
        .clock = devices.clock ? devices.clock : SystemClock,
        .audio = devices.audio,
        .fonts = devices.fonts,
        .mailbox = std::make_shared<Mailbox>(),
    };
    if (!options.extraResources.empty()) {
        setup.resourceFolders.insert(setup.resourceFolders.begin(), options.extraResources);
    }
    return setup;
}

} // namespace

std::unique_ptr<Engine> LaunchGame(const LaunchOptions& options, Devices devices,
                                   const std::function<void()>& prepare) {
    EngineSetup setup = SetupFor(options, devices);
    const auto held = std::make_shared<const HeldDataFolder>(LockDataFolder(setup.dataFolder), setup.dataFolder);
    if (!held->lock->Fault()) RemoveLeftovers(setup.dataFolder);
    setup.heldToTheEnd = held;
    devices.services.dataFolder = setup.dataFolder;
    devices.services.mailbox = setup.mailbox;
    devices.services.fromNotification = options.fromNotification;
    setup.services = MakeLocalServices(devices.services);

    auto engine = std::make_unique<Engine>(std::move(setup));
    if (prepare) prepare();
    CheckStartFiles(App::GetServices(), App::GetFonts());
    SceneLoader::Load(FIRST_SCENE);
    SceneLoader::CarryOutLoad();
    if (!options.scene.empty() && options.scene != FIRST_SCENE) {
        Object::Create("SceneShortcut")->Add<SceneShortcut>(options.scene);
    }
    return engine;
}

std::unique_ptr<Engine> ShowStartFault(const LaunchOptions& options, std::shared_ptr<Fonts> fonts,
                                       const StartFault& fault) {
    Devices devices{.fonts = std::move(fonts)};
    auto scratch = std::make_unique<TemporaryFolder>();
    EngineSetup setup = SetupFor(options, devices);
    setup.dataFolder = scratch->Path();
    auto engine = std::make_unique<Engine>(std::move(setup));
    *scratchFolder = std::move(scratch);
    BuildStartFaultScreen(fault);
    return engine;
}
