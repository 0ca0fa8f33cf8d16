#include "FuzzedGame.h"

#include "platform/core/Errors.h"
#include "platform/storage/Files.h"
#include "scenes/flow/LoadingScene.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int FRAMES_PER_SECOND = 10;
constexpr double MOMENT_SECONDS = 1;

PlaythroughOptions OptionsFor(const std::filesystem::path& folder) {
    return {.launch = {.dataFolder = folder / "data", .extraResources = folder / "resources"},
            .framesPerSecond = FRAMES_PER_SECOND};
}

} // namespace

FuzzedGame::FuzzedGame() : Playthrough(OptionsFor(Path())) {}

FuzzedGame::~FuzzedGame() {
    if (Errors::Count() > 0) std::abort();
}

void FuzzedGame::WriteData(const std::string& name, std::string_view text) const {
    Files::Write(Path() / "data" / name, text);
}

void FuzzedGame::WriteResource(const std::string& name, std::string_view text) const {
    Files::Write(Path() / "resources" / name, text);
}

void FuzzedGame::Visit(const std::string& scene) {
    RunFrame();
    LoadingScene::instance->LoadSceneForFirstOpenGame(scene);
    Wait(MOMENT_SECONDS);
}

void FuzzedGame::Try(const std::string& controlName) {
    if (std::ranges::count(Controls(), controlName) == 0) return;
    Tap(controlName);
    Wait(MOMENT_SECONDS);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    Fuzz({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
