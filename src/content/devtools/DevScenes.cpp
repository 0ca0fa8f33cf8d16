// The scenes that only --scene leads to.

#include "content/devtools/DevTools.h"
#include "content/game/GameSceneParts.h"
#include "content/parts/Parts.h"
#include "devtools/capture/CaptureLevelUtil.h"
#include "devtools/capture/TileCapture.h"
#include "devtools/panel/Cheats.h"
#include "platform/Engine.h"
#include "platform/objects/SceneLoader.h"
#include "scenes/hud/GameUi.h"

namespace {

// Gives a folder below the application's data folder, such as captures/tiles for "tiles".
std::filesystem::path CaptureFolder(const char* name) { return App::DataFolder() / "captures" / name; }

void BuildDevToolsScene(Ref<Object> root) {
    // The complete game scene comes first, and the tools are then added to it as further children
    // of the same root.
    BuildGameScene(root);
    const auto capture = root->AddChild("LevelCapture")->Add<CaptureLevelUtil>();
    capture->path = CaptureFolder("levels");
    // Tied to the delay of the goals, so that a longer delay there lengthens this as well.
    capture->duration = GameUi::GOAL_APPEAR_DELAY + 1;
    root->AddChild("MoveCheat")->Add<SetLimitMoveToOne>();
    AddDeveloperOverlay(root);
}

std::vector<Sprite> SpritesIn(const std::string& folder, std::initializer_list<const char*> names) {
    std::vector<Sprite> sprites;
    // The folder and the name are joined with a slash, so "pieces" and "Blue" give "pieces/Blue".
    // The order of the names is kept.
    for (const char* name : names) sprites.emplace_back(folder + "/" + name);
    return sprites;
}

void AppendObstacles(std::vector<Obstacle>& list, const std::vector<Sprite>& sprites, bool alone = false) {
    for (const Sprite& sprite : sprites) list.push_back({.graphic = sprite, .alone = alone});
}

/// Three pictures, one over the other.
struct TileStack {
    Ref<Image> below, piece, above;
};

TileStack AddTileStack(Ref<Object> root) {
    const Ref<Object> canvas = AddCanvas(root, "TileStage", {DevOrder::LAYER, DevOrder::STAGE})->object;
    AddShade(canvas, "Ground", Theme::CREAM);
    const Place place{.size = {896, 896}};
    // The order matters twice: it fills below, piece and above of TileStack in turn, and it stacks
    // the pictures from back to front. The sprites named here are the ones in place until a tool
    // sets others.
    return {AddIcon(canvas, "Below", "board/Biscuit1", place), AddIcon(canvas, "Piece", "pieces/Blue", place),
            AddIcon(canvas, "Above", "board/Prison1", place)};
}

std::vector<Sprite> CandySprites() {
    return SpritesIn("pieces", {"Blue", "Green", "Orange", "Purple", "Red", "Yellow"});
}
std::vector<Sprite> BiscuitSprites() { return SpritesIn("board", {"Biscuit1", "Biscuit2", "Biscuit3"}); }
std::vector<Sprite> CoverSprites() {
    return SpritesIn("board", {"Ice", "Ice2", "Ice3", "Prison1", "Prison2", "Prison3"});
}

void BuildTileCaptureScene(Ref<Object> root) {
    const TileStack stack = AddTileStack(root);
    const auto tool = root->AddChild("TileCapture")->Add<AutoGenerateTileEditor>();
    tool->ExportPath = CaptureFolder("tiles");
    tool->belowImage = stack.below;
    tool->tileImage = stack.piece;
    tool->aboveImage = stack.above;
    AppendObstacles(tool->tiles, CandySprites());
    AppendObstacles(tool->tiles, SpritesIn("pieces", {"ColorBomb", "Cherry", "Watermelon", "Star"}));
    AppendObstacles(tool->tiles, SpritesIn("pieces", {"Bug", "Chocolate", "Unbreakable", "Rocket", "BeeHouse3"}), true);
    AppendObstacles(tool->aboves, CoverSprites());
    AppendObstacles(tool->belows, BiscuitSprites());
    // The index of the last tile, so it has to be worked out after the lists are appended. Six
    // candies, four more pieces and five that are marked alone make 15 tiles, and end becomes 14.
    tool->end = static_cast<int>(tool->tiles.size()) - 1;
}

void BuildCoverCaptureScene(Ref<Object> root) {
    const TileStack stack = AddTileStack(root);
    const auto tool = root->AddChild("CoverCapture")->Add<CaptureTileEditor>();
    tool->Path = CaptureFolder("covers");
    tool->biscuitImage = stack.below;
    tool->candyImage = stack.piece;
    tool->topImage = stack.above;
    tool->candies = CandySprites();
    tool->biscuites = BiscuitSprites();
    // The empty sprite adds an entry without a biscuit, which makes four in the list. The covers
    // get one too, which makes seven, while the candies have none.
    tool->biscuites.emplace_back();
    tool->iceAndPrisones = CoverSprites();
    tool->iceAndPrisones.emplace_back();
    AddDeveloperOverlay(root);
}

// Nothing here calls these constants. Constructing them at program start registers the builders
// under the names given.
const RegisteredScene devToolsScene{"DevTools", BuildDevToolsScene};
const RegisteredScene tileCaptureScene{"TileCapture", BuildTileCaptureScene};
const RegisteredScene coverCaptureScene{"CoverCapture", BuildCoverCaptureScene};

} // namespace
