#include "app/Launch.h"

#include "platform/core/Mailbox.h"
#include "platform/objects/SceneLoader.h"
#include "platform/storage/Folders.h"

#include "board/model/level/Level.h"
#include "board/model/manager/PuzzleMatchManager.h"
#include "foundation/FileUtils.h"
#include "foundation/GameSetting.h"
#include "scenes/flow/LoadingScene.h"

#include <ctime>

namespace {

constexpr const char* FIRST_SCENE = "LoadingScene";

/// From back to front.
const std::vector<std::string> SORTING_LAYERS{
    "Background", "InGameBackground", "Default",       "BelowGem", "Gem",     "Element", "Hud", "AboveGem", "FxGem",
    "GemFx",      "TutorialDim",      "BlackTutorial", "Popups",   "Overlay", "Ads"};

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

} // namespace

std::unique_ptr<Engine> LaunchGame(const LaunchOptions& options, Devices devices,
                                   const std::function<void()>& prepare) {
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
    devices.services.dataFolder = setup.dataFolder;
    devices.services.mailbox = setup.mailbox;
    devices.services.fromNotification = options.fromNotification;
    setup.services = MakeLocalServices(devices.services);

    auto engine = std::make_unique<Engine>(std::move(setup));
    if (prepare) prepare();
    SceneLoader::Load(FIRST_SCENE);
    SceneLoader::CarryOutLoad();
    if (!options.scene.empty() && options.scene != FIRST_SCENE) {
        Object::Create("SceneShortcut")->Add<SceneShortcut>(options.scene);
    }
    return engine;
}
