/*
 * Stacks images into composite tiles and photographs the combinations. One component walks three
 * nested lists of sprites; the other first lists its combinations as pointers into its own
 * vectors, then takes one picture per frame. In both, the file name grows along with the layers
 * that are set.
 */
#include "devtools/capture/TileCapture.h"

#include "devtools/capture/Photograph.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

void CaptureTileEditor::OnFirstRun() { Time::SetScale(0); }

void CaptureTileEditor::CaptureAPicture(const std::filesystem::path& path) { Photograph(path); }

Routine CaptureTileEditor::Start1() {
    for (const Sprite& candy : candies) {
        for (const Sprite& biscuit : biscuites) {
            for (const Sprite& cover : iceAndPrisones) co_await CaptureCombination(candy, biscuit, cover);
        }
    }
}

// The sprites are taken by value, so the coroutine keeps its own copies across its waits.
Routine CaptureTileEditor::CaptureCombination(Sprite candy, Sprite biscuit, Sprite cover) {
    co_await EndOfFrame();
    if (!biscuit && !cover) co_return;
    if (!biscuit) Log::Error("nullllllllllll");

    candyImage->sprite = candy;
    std::string name = ShortNameOf(candy);
    // An empty layer turns transparent and adds nothing to the name: piece "a" with biscuit "b"
    // and no cover gives a_b.png.
    const auto showLayer = [&name](Ref<Image> image, const Sprite& layer) {
        image->sprite = layer;
        image->color = WHITE.WithAlpha(layer ? 1 : 0);
        if (layer) name += "_" + ShortNameOf(layer);
    };
    showLayer(biscuitImage, biscuit);
    showLayer(topImage, cover);

    co_await EndOfFrame();
    CaptureAPicture(Path / (name + ".png"));
}

std::string Obstacle::GetName() const { return Name.empty() ? ShortNameOf(graphic) : Name; }

bool AutoGenerateTileEditor::isRange(const Obstacle& tile) const {
    // Both bounds are included and clipped to the list: a start of -2 and an end of 1 check tiles
    // 0 and 1. Addresses are compared, so an equal copy of a tile does not count.
    for (int index = std::max(start, 0); index <= end && index < std::ssize(tiles); ++index) {
        if (&tiles[index] == &tile) return true;
    }
    return false;
}

void AutoGenerateTileEditor::OnFrame() {
    if (Input::KeyPressed("Space")) Start(CaptureAll());
}

// Lists the bare pieces first, then those with a layer above, with one below, and with both. Two
// layered pieces, three aboves and two belows give 2 + 6 + 4 + 12 = 24 entries.
std::vector<AutoGenerateTileEditor::Combination> AutoGenerateTileEditor::ListCombinations() const {
    std::vector<Combination> all;
    std::vector<const Obstacle*> layered;
    for (const Obstacle& tile : tiles) {
        if (!isRange(tile)) continue;
        all.push_back({&tile, nullptr, nullptr});
        if (!tile.alone) layered.push_back(&tile);
    }
    for (const Obstacle* tile : layered) {
        for (const Obstacle& above : aboves) all.push_back({tile, nullptr, &above});
    }
    for (const Obstacle* tile : layered) {
        for (const Obstacle& below : belows) all.push_back({tile, &below, nullptr});
    }
    for (const Obstacle* tile : layered) {
        for (const Obstacle& above : aboves) {
            for (const Obstacle& below : belows) all.push_back({tile, &below, &above});
        }
    }
    return all;
}

Routine AutoGenerateTileEditor::CaptureAll() {
    // The list is built once and lives across the waits. Its entries point into `tiles`, `aboves`
    // and `belows`, so those vectors must not grow or shrink during a run.
    for (const Combination& combination : ListCombinations()) {
        Capture(combination);
        co_await NextFrame();
    }
}

void AutoGenerateTileEditor::Capture(const Combination& combination) const {
    tileImage->sprite = combination.tile->graphic;
    std::string name = combination.tile->GetName();
    const auto showLayer = [&name](Ref<Image> image, const Obstacle* layer) {
        // Switching a missing layer off keeps the one from the previous combination out of the
        // picture.
        image->object->SetActive(layer != nullptr);
        if (!layer) return;
        image->sprite = layer->graphic;
        name += "_" + layer->GetName();
    };
    showLayer(belowImage, combination.below);
    showLayer(aboveImage, combination.above);
    Photograph(ExportPath / (name + ".png"));
}
