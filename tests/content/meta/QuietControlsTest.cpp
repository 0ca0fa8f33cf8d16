/*
 * Checks that certain taps play neither of two click sounds. Each test empties the list of
 * recorded sounds, makes one tap and reads the list again, so what it finds belongs to that tap
 * alone.
 */
#include "meta/MapGame.h"
#include "platform/storage/Files.h"

using testing::AllOf, testing::Contains, testing::Not;

namespace {

/// What a tap on each of these plays, when nothing but its handler plays anything.
const auto PLAYS_NO_CLICK = AllOf(Not(Contains("Button")), Not(Contains("QuestMessageSlide")));

// Needs a running game for its data folder, and game time afterwards for the files to be read.
void Offer(const MapGame& game) {
    Files::Write(game.DataFolder() / "services/remote_settings.json",
                 R"({"MoreGame": {"items": [{"gameName": "Fudge Falls", "gameUrl": "https://example.org/fudge",
                     "iconGameUrl": ""}]}})");
    Files::Write(game.DataFolder() / "services/messages/new.json",
                 R"({"version": "9.0", "title": "Version 9", "link": "https://example.com/get"})");
}

TEST(QuietControls, TheVersionNoticeAndTheOtherGameClickNothingOfTheirOwn) {
    // Each answer gets a fresh game, because the notice is gone once it has been answered.
    for (const char* answer : {"Later", "Update"}) {
        MapGame game;
        Offer(game);
        game.Wait(6);
        ASSERT_THAT(game.Controls(), Contains(answer));
        game.TakeSounds();
        game.Use(answer);
        EXPECT_THAT(game.TakeSounds(), PLAYS_NO_CLICK) << answer;
        game.Use("MoreGames");
        EXPECT_THAT(game.TakeSounds(), PLAYS_NO_CLICK) << "MoreGames";
        // The last link is read, so one opened earlier by the answer does not matter.
        EXPECT_EQ(game.openedLinks.back(), "https://example.org/fudge");
    }
}

TEST(QuietControls, TheSidePanelsTabsSlideWithoutASound) {
    MapGame game;
    game.Visit();
    // The order covers switching both ways, closing, and opening again from the closed state.
    for (const char* tab : {"QuestTab", "InboxTab", "QuestTab", "ClosePanel", "InboxTab"}) {
        game.TakeSounds();
        game.Use(tab);
        EXPECT_THAT(game.TakeSounds(), PLAYS_NO_CLICK) << tab;
    }
}

} // namespace
