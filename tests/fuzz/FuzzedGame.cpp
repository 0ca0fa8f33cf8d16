/*
 * Runs one fuzzer input in two stages: first through Read on a bare engine, then, for a share of
 * the accepted texts, through Play in a whole game. After each stage a reported error aborts the
 * process. The FuzzedGame methods give the fuzzers files to plant and scenes and controls to use.
 */
#include "FuzzedGame.h"

#include "platform/core/Errors.h"
#include "platform/core/Mailbox.h"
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

// Errors that are merely counted would go unnoticed by libFuzzer, so they are turned into a crash.
void AbortOnErrors() {
    if (Errors::Count() > 0) std::abort();
}

bool ReadOnBareEngine(std::string_view text) {
    // Declared before the engine, so the folder is removed after the engine is gone.
    const TemporaryFolder folder;
    // The engine and its services must share one mailbox.
    const auto mailbox = std::make_shared<Mailbox>();
    const AppSettings settings{.identifier = "fuzz", .version = "1"};
    Engine engine(
        {.dataFolder = folder.Path(),
         .mailbox = mailbox,
         .services = MakeLocalServices({.dataFolder = folder.Path(), .mailbox = mailbox, .settings = settings})});
    const bool worthPlaying = Read(text, engine);
    AbortOnErrors();
    return worthPlaying;
}

} // namespace

// TemporaryFolder is the first base and so is built before Playthrough, which makes Path() usable
// here.
FuzzedGame::FuzzedGame() : Playthrough(OptionsFor(Path())) {}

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
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    // Chosen by the text itself, so that a finding can be repeated.
    if (ReadOnBareEngine(text) && std::hash<std::string_view>()(text) % ONE_IN_SO_MANY_IS_PLAYED == 0) {
        FuzzedGame game;
        Play(text, game);
        AbortOnErrors();
    }
    return 0;
}
