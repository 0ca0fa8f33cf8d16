/*
 * Runs the developer tools that save pictures of levels, pieces and covers, and inspects the files
 * they leave. Each test sets the tool's public fields, starts it by a button or the space key, and
 * waits long enough for the whole range. ExpectDistinctPictures then compares the folder with the
 * expected names, so a surplus file fails as much as a lacking one.
 */
#include "devtools/DevScene.h"
#include "devtools/capture/CaptureLevelUtil.h"
#include "devtools/capture/TileCapture.h"
#include "devtools/panel/DebugUI.h"
#include "platform/core/Time.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "scenes/hud/GameUi.h"

#include <set>

namespace {

/// The folder holds just these files, and no two of them are the same picture.
void ExpectDistinctPictures(const std::filesystem::path& folder, const std::set<std::string>& expectedNames) {
    // Sets drop duplicates, which is how equal pictures are found: two files with the same bytes
    // give two names but one picture, and the sizes differ.
    std::set<std::string> names, pictures;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string bytes = *Files::Read(entry.path());
        EXPECT_TRUE(Sprite::Decode(bytes)) << entry.path();
        names.insert(entry.path().filename().string());
        pictures.insert(bytes);
    }
    EXPECT_EQ(names, expectedNames);
    EXPECT_EQ(pictures.size(), names.size());
}

TEST(LevelCapture, WritesOnePictureForEachLevelOfItsRange) {
    DevScene game;
    const auto tool = CaptureLevelUtil::Instance;
    tool->duration = 2;
    tool->startLevel = 12;
    // An end below the start is an empty range. The tool must then not even create its folder.
    tool->endLevel = 11;
    game.Use("CaptureLevelUtil.Cap");
    game.Wait(3);
    EXPECT_FALSE(std::filesystem::exists(tool->path));

    tool->endLevel = 13;
    game.Use("CaptureLevelUtil.Cap");
    // Two levels at 2 seconds each take 4, so 7 leaves room for loading.
    game.Wait(7);
    ExpectDistinctPictures(game.DataFolder() / "captures/levels", {"12.png", "13.png"});
    EXPECT_EQ(game.Board()->level->id, 13);
    EXPECT_EQ(game.Board()->gameUi->levelText->text, "Level 13");
}

TEST(LevelCapture, NeverWritesThroughALinkInThePlaceOfItsFoldersAndMovesTheLinkAside) {
    for (const std::string where : {"captures", "captures/levels"}) {
        SCOPED_TRACE(where);
        DevScene game;
        const TemporaryFolder outside;
        const std::filesystem::path link = game.DataFolder() / where;
        // Only the parent is created, so that the link itself can take the place of the folder
        // under test.
        std::filesystem::create_directories(link.parent_path());
        std::filesystem::create_symlink(outside.Path(), link);
        const auto tool = CaptureLevelUtil::Instance;
        tool->duration = 2;
        tool->startLevel = tool->endLevel = 12;
        game.Use("CaptureLevelUtil.Cap");
        game.Wait(3);
        EXPECT_TRUE(std::filesystem::is_empty(outside.Path()));
        EXPECT_TRUE(std::filesystem::is_symlink(link.string() + ".unreadable"));
        ExpectDistinctPictures(game.DataFolder() / "captures/levels", {"12.png"});
    }
}

TEST(LevelCapture, ReportsAPictureThatCannotBeWrittenAndStops) {
    DevScene game;
    // The bar has to stay in scope while the tool runs, since it makes writes below the folder
    // fail.
    const Files::WriteBar bar(game.DataFolder() / "captures",
                              Files::Fault(Files::Cause::NotAllowed, "not this user's"));
    game.Use("CaptureLevelUtil.Cap");
    game.Wait(10);
    // Tells the game that one reported error belongs to this test.
    game.expectedErrors = 1;
    EXPECT_EQ(DeveloperConsole::Instance->object->pose.alpha, 1);
}

TEST(TileCapture, WritesThePiecesInRangeWithTheirLayers) {
    DevScene game("TileCapture");
    const auto tool = DevScene::The<AutoGenerateTileEditor>();
    tool->tiles = {{Sprite("pieces/Green")},
                   {Sprite("pieces/Blue")},
                   {.graphic = Sprite("pieces/Bug"), .alone = true, .Name = "Beetle"},
                   {Sprite("pieces/Red")}};
    // Both ends count and indices start at 0, so Blue and the beetle are written while Green and
    // Red are not.
    tool->start = 1;
    tool->end = 2;
    tool->aboves.resize(1);
    tool->belows.resize(1);
    EXPECT_FALSE(tool->isRange(Obstacle(tool->tiles[1])));

    game.PressSpace();
    game.Wait(1);
    // Blue comes with and without each of the two layers, which makes four files. The beetle is
    // marked alone, so it gets one, named by its Name and not by its sprite.
    ExpectDistinctPictures(tool->ExportPath,
                           {"Blue.png", "Beetle.png", "Blue_Ice.png", "Blue_Biscuit1.png", "Blue_Biscuit1_Ice.png"});
}

TEST(CoverCapture, WritesEveryCombinationThatHasALayer) {
    DevScene game("CoverCapture");
    // Scaled time stands still in this scene, so the capture must not depend on it.
    EXPECT_EQ(Time::Scale(), 0);
    const auto tool = DevScene::The<CaptureTileEditor>();
    tool->candies = {Sprite("pieces/Red")};
    // An empty sprite stands for no layer. Two choices in each list give four combinations, and
    // the one with neither layer is left out, which leaves three.
    tool->biscuites = {Sprite("board/Biscuit2"), {}};
    tool->iceAndPrisones = {Sprite("board/Prison1"), {}};

    game.Use("CaptureTileEditor.Start1");
    game.Wait(1);
    ExpectDistinctPictures(tool->Path, {"Red_Biscuit2_Prison1.png", "Red_Biscuit2.png", "Red_Prison1.png"});
}

} // namespace
