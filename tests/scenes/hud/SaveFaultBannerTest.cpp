#include "scenes/ScreensTest.h"

#include "scenes/hud/SaveFaultBanner.h"

#include <fstream>

using testing::HasSubstr;
using testing::StartsWith;

namespace {

/// Saving fails while a file stands where the data folder was, which stops root too.
class SaveFaultBannerTest : public ScreensTest {
protected:
    void SetSavingBlocked(bool blocked) const {
        Prefs::Flush();
        const std::filesystem::path folder = game.DataFolder();
        const std::filesystem::path aside = folder.string() + ".aside";
        if (blocked) {
            std::filesystem::rename(folder, aside);
            std::ofstream(folder) << "no folder";
        } else {
            std::filesystem::remove(folder);
            std::filesystem::rename(aside, folder);
        }
    }

    /// Changes a value, waits for the writing thread, and gives the banner a frame or two.
    void SaveSomething(int value) {
        Prefs::SetInt("something", value);
        game.Wait(0.1);
        Prefs::Flush();
        game.Wait(0.1);
    }

    static std::string Banner() { return SaveFaultBanner::Instance->Shown(); }
};

constexpr const char* SAYS_WHY = "Progress cannot be saved. Something else stands where the game keeps its progress";

TEST_F(SaveFaultBannerTest, TellsWhyOverEachScreenWhenSavingFailsFirstAndAfterItHadWorked) {
    // Without its data folder at the start, a game could not lock it, and would write nothing at all.
    game.Start();
    SetSavingBlocked(true);
    game.Settle();
    Prefs::Flush();
    game.Wait(0.1);
    EXPECT_EQ(SceneLoader::ActiveName(), "HomeScene");
    EXPECT_THAT(Banner(), StartsWith(SAYS_WHY));
    EXPECT_THAT(Banner(), HasSubstr(game.DataFolder().string()));
    EXPECT_THAT(Banner(), Not(HasSubstr("directory")));
    game.Wait(7);
    EXPECT_EQ(Banner(), "");

    OpenMap();
    EXPECT_THAT(Banner(), StartsWith(SAYS_WHY)) << "a new scene tells it again";
    game.Wait(7);
    SaveSomething(1);
    EXPECT_EQ(Banner(), "") << "while saving goes on failing, the player has been told on this scene";
    SetSavingBlocked(false);
    SaveSomething(2);
    EXPECT_EQ(Prefs::SaveFault(), std::nullopt);
    EXPECT_EQ(Banner(), "");

    SetSavingBlocked(true);
    game.Choose("Level1");
    SaveSomething(3);
    EXPECT_THAT(Banner(), StartsWith(SAYS_WHY));
    EXPECT_THAT(game.Popups(), testing::ElementsAre("StartGamePopup"));
    EXPECT_THAT(game.Controls(), Contains("SaveFault")) << "it lies over the popups";
    game.Tap("SaveFault");
    game.Wait(0.5);
    EXPECT_EQ(Banner(), "");
}

TEST_F(SaveFaultBannerTest, LeavesTheMapsTopBarToThePlayer) {
    SetSavingBlocked(true);
    OpenMap();
    ASSERT_THAT(Banner(), StartsWith(SaveFaultBanner::HEADLINE));
    EXPECT_THAT(game.Controls(), testing::IsSupersetOf({"Home", "Stars", "Shop", "Wheel", "SaveFault"}));
    game.Choose("Shop");
    EXPECT_TRUE(game.IsShowing("ShopPopup"));
    game.Choose("Close");
    game.Choose("Home");
    EXPECT_EQ(SceneLoader::ActiveName(), "HomeScene");
    EXPECT_THAT(Banner(), StartsWith(SaveFaultBanner::HEADLINE));
}

TEST(SaveFaultBannerReason, TellsWhatStandsInTheWayInAPlayersWords) {
    const std::string folder = "/home/ann/toffee (permission denied)";
    const struct {
        std::string fault, told;
    } cases[]{
        {folder + "/prefs.json cannot be written: No space left on device",
         "There is no room left on the disk to save it."},
        {folder + "/prefs.json cannot be written: Disk quota exceeded",
         "There is no room left on the disk to save it."},
        {folder + "/prefs.json cannot be opened: Permission denied",
         "The game is not allowed to write in its folder " + folder + "."},
        {"filesystem error: cannot rename: Read-only file system [a] [b]",
         "The game is not allowed to write in its folder " + folder + "."},
        {"cannot make the folder " + folder + ": Not a directory",
         "Something else stands where the game keeps its progress, in " + folder + "."},
        {folder + "/prefs.json is a link",
         "Something else stands where the game keeps its progress, in " + folder + "."},
        {folder + "/prefs.json cannot be written: Input/output error",
         "The disk failed while the game was saving to " + folder + "."},
        {folder + " is held by another copy of the game",
         "Another copy of the game is using its folder " + folder + "."},
        {folder + "/prefs.json cannot be written: no temporary name beside it is free",
         "The game cannot write in its folder " + folder + "."},
    };
    for (const auto& [fault, told] : cases) EXPECT_EQ(SaveFaultBanner::PlainReason(fault, folder), told) << fault;
}

TEST_F(SaveFaultBannerTest, StaysOverALevelWithoutHoldingUpPlay) {
    game.Play(SmallLevel(20, 99));
    SetSavingBlocked(true);
    SaveSomething(1);
    ASSERT_THAT(Banner(), StartsWith(SAYS_WHY));
    MakeMatch();
    EXPECT_EQ(game.Board()->currentLimit, 19);
    EXPECT_THAT(Banner(), StartsWith(SAYS_WHY));
    game.Wait(6);
    EXPECT_EQ(Banner(), "");
}

} // namespace
