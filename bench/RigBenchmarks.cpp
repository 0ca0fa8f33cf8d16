// What reading a rig costs, by the number of its bones; docs/performance.md has the goal.

#include "platform/Engine.h"
#include "platform/animation/Rig.h"
#include "platform/objects/Object.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "support/ChainedRig.h"

#include <benchmark/benchmark.h>

namespace {

/// Each bone hangs on the one before it, so every one has a parent to be found.
void BM_LoadChainedRig(benchmark::State& state) {
    const TemporaryFolder folder;
    const auto bones = static_cast<int>(state.range(0));
    Files::Write(folder.Path() / "resources/Rigs/Chain.json", ChainedRig(bones));
    for (auto _ : state) {
        // A rig's file is read once in a game, so each reading needs a game of its own.
        state.PauseTiming();
        auto engine = std::make_unique<Engine>(
            EngineSetup{.dataFolder = folder.Path() / "data", .resourceFolders = {folder.Path() / "resources"}});
        state.ResumeTiming();
        const Ref<Rig> rig = Object::Create("Chain")->Add<Rig>("Rigs/Chain", "wave");
        benchmark::DoNotOptimize(rig->HasClip("wave"));
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(bones);
}
BENCHMARK(BM_LoadChainedRig)->RangeMultiplier(10)->Range(1'000, 100'000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
