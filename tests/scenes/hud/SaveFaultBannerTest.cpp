/*
 * Makes saving fail on purpose and follows the banner that tells the player so. The fixture puts a
 * folder in the place of the preferences file, changes a value, and lets the writing thread run
 * into the fault. From there the tests check when the banner comes, when it goes, and that it
 * leaves the controls and the board usable. The wording itself is checked apart from any game, by
 * error number and cause.
 */
#include "scenes/ScreensTest.h"

#include "scenes/hud/SaveFaultBanner.h"

#include <fstream>

using testing::HasSubstr;
using testing::StartsWith;

namespace {

/// Saving fails while a folder that holds a file stands where the preferences belong, which stops root too.
class SaveFaultBannerTest : public ScreensTest {
protected:
    void SetSavingBlocked(bool blocked) const {
        // Pending writes are finished first, so that none lands while the file is being moved.
        Prefs::Flush();
        const std::filesystem::path file = game.DataFolder() / "prefs.json";
        const std::filesystem::path aside = file.string() + ".aside";
        // There is no such file before the first save.
        std::error_code none;
        if (blocked) {
            // The real file is kept aside and moved back later, so the progress saved before the
            // fault survives it. `none` takes the error when there is nothing to move, where the
            // other overload would throw.
            std::filesystem::rename(file, aside, none);
            std::filesystem::create_directories(file);
            std::ofstream(file / "inside") << "no file";
        } else {
            std::filesystem::remove_all(file);
            std::filesystem::rename(aside, file, none);
        }
    }

    /// Changes a value, waits for the writing thread, and gives the banner a frame or two.
    void SaveSomething(int value) {
        Prefs::SetInt("something", value);
        game.Wait(0.1);
        // The flush makes sure that the write has been tried, and the wait after it lets the
        // banner react to the outcome.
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
    // The system's own wording of the error must not reach the player.
    EXPECT_THAT(Banner(), Not(HasSubstr("directory")));
    // The banner goes by itself within this time, although the fault remains.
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

    // Saving has worked in between, so this counts as a new fault and is told again on the same
    // map that had already shown the banner.
    SetSavingBlocked(true);
    game.Choose("Level1");
    SaveSomething(3);
    EXPECT_THAT(Banner(), StartsWith(SAYS_WHY));
    EXPECT_THAT(game.Popups(), testing::ElementsAre("StartGamePopup"));
    EXPECT_THAT(game.Controls(), Contains("SaveFault")) << "it lies over the popups";
    // A tap on the banner puts it away at once, without waiting for its time to run out.
    game.Tap("SaveFault");
    game.Wait(0.5);
    EXPECT_EQ(Banner(), "");
}

// The banner is a control that takes taps itself, so it must not cover the buttons of the bar.
// Opening the shop and going home show that those taps still arrive.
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

TEST(SaveFaultBannerReason, TellsWhatStandsInTheWayInAPlayersWordsByItsCauseAlone) {
    using enum Files::Cause;
    // The folder's name holds words of another cause, which must not change what is told.
    const std::string folder = "/home/ann/toffee (permission denied, another copy)";
    // Several error numbers share one cause, and the text follows from the cause alone. A full
    // disk is told without the folder; the other causes name it.
    const struct {
        int error;
        Files::Cause cause;
        std::string told;
    } cases[]{
        {ENOSPC, NoRoom, "There is no room left on the disk to save it."},
        {EDQUOT, NoRoom, "There is no room left on the disk to save it."},
        {EFBIG, NoRoom, "There is no room left on the disk to save it."},
        {EACCES, NotAllowed, "The game is not allowed to write in its folder " + folder + "."},
        {EROFS, NotAllowed, "The game is not allowed to write in its folder " + folder + "."},
        {ENOTDIR, InTheWay, "Something else stands where the game keeps its progress, in " + folder + "."},
        {ELOOP, InTheWay, "Something else stands where the game keeps its progress, in " + folder + "."},
        {EIO, DiskFault, "The disk failed while the game was saving to " + folder + "."},
        {EAGAIN, Other, "The game cannot write in its folder " + folder + "."},
    };
    for (const auto& [error, cause, told] : cases) {
        EXPECT_EQ(Files::CauseOf(error), cause) << error;
        EXPECT_EQ(SaveFaultBanner::PlainReason(cause, folder), told) << error;
    }
    // The two lock causes are tested for their wording only, with no error number.
    EXPECT_THAT(SaveFaultBanner::PlainReason(Lock, folder), HasSubstr("cannot lock its folder " + folder));
    EXPECT_THAT(SaveFaultBanner::PlainReason(LockFile, folder), HasSubstr("lock file in " + folder));
}

TEST_F(SaveFaultBannerTest, StaysOverALevelWithoutHoldingUpPlay) {
    // With 99 blue candies wanted, one match cannot end the level.
    game.Play(SmallLevel(20, 99));
    SetSavingBlocked(true);
    SaveSomething(1);
    ASSERT_THAT(Banner(), StartsWith(SAYS_WHY));
    MakeMatch();
    // The limit falls from 20 to 19, so the move was taken while the banner was up.
    EXPECT_EQ(game.Board()->currentLimit, 19);
    EXPECT_THAT(Banner(), StartsWith(SAYS_WHY));
    game.Wait(6);
    EXPECT_EQ(Banner(), "");
}

} // namespace
