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

constexpr const char* SAYS_WHY = "Progress cannot be saved: cannot make the folder ";

TEST_F(SaveFaultBannerTest, TellsWhyOverEachScreenWhenSavingFailsFirstAndAfterItHadWorked) {
    // Without its data folder at the start, a game could not lock it, and would write nothing at all.
    game.Start();
    SetSavingBlocked(true);
    game.Settle();
    Prefs::Flush();
    game.Wait(0.1);
    EXPECT_EQ(SceneLoader::ActiveName(), "HomeScene");
    EXPECT_THAT(Banner(), StartsWith(SAYS_WHY));
    EXPECT_THAT(Banner(), HasSubstr(": Not a directory"));
    game.Wait(7);
    EXPECT_EQ(Banner(), "");

    OpenMap();
    SaveSomething(1);
    EXPECT_EQ(Banner(), "") << "while saving goes on failing, the player has been told";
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
