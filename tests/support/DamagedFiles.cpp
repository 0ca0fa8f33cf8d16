/*
 * Helps tests that damage shipped resources, by parsing a resource and by playing a level under
 * capture.
 */
#include "support/DamagedFiles.h"

#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "support/TestGame.h"

nlohmann::json ShippedJson(const std::string& path) {
    return nlohmann::json::parse(Files::Read(Folders::OfProgram() / "resources" / (path + ".json")).value());
}

std::string PlayLevelToItsEnd(TestGame& game, int level, const std::string& label) {
    // The checks below do not leave the function when they fail, so the capture is still closed.
    testing::internal::CaptureStderr();
    game.EnterLevel(level);
    EXPECT_NO_THROW(game.LetBotPlay()) << label;
    EXPECT_NO_THROW(game.Settle()) << label;
    EXPECT_THAT(game.Popups(), testing::Contains(testing::AnyOf("WinPopup", "NoMovesOrTimePopup"))) << label;
    return testing::internal::GetCapturedStderr();
}
