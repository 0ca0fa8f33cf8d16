/*
 * Checks that the inbox panel makes rows only for what is on show and refills them as it scrolls,
 * without losing what the player did to each message. The tests write an inbox file before the
 * first visit, open the panel, and read the rows from the top through their messages. Because rows
 * are reused, a row object is no lasting sign of a message, so the helpers find rows by the text
 * they show at that moment.
 */
#include "meta/MapGame.h"
#include "meta/inbox/MessageRows.h"
#include "meta/inbox/MesseageUIController.h"
#include "meta/inbox/MessengerSystem.h"
#include "platform/draw/Text.h"
#include "platform/storage/Files.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ScrollView.h"
#include "scenes/map/StarSystem.h"

#include <fmt/format.h>

using testing::Contains, testing::Not;

namespace {

// The box is opened on the map, not in the panel, so its row must be gone when the panel next
// opens.
TEST(InboxRows, AnOpenedBoxTakesItsRowAlongWhileThePanelIsClosed) {
    MapGame game(40);
    for (int level = 1; level <= 6; ++level) game.Set(StarSystem::LevelKey(level), 3);
    game.Visit();
    for (const char* control : {"InboxTab", "OpenGiftMessage", "GiftBox10"}) game.Use(control);
    ASSERT_EQ(MessengerSystem::Instance().Count(), 0);
    // Collects the rewards until the popup is gone, since it would stand before the tab. The bound
    // of ten keeps a popup that never closes from hanging the test.
    for (int reward = 0; reward < 10 && game.IsShowing("RewardPopup"); ++reward) game.Use("Collect");
    game.Use("InboxTab");
    EXPECT_THAT(game.Controls(), Not(Contains("OpenGiftMessage")));
    // Rows are pooled: the one that showed the box is only switched off.
    const auto rows = Object::Root().AllInChildren<GiftBoxMessageUI>(Search::All);
    // Counting with switched-off rows included tells a row put back in the pool from one still on
    // show.
    EXPECT_EQ(std::ranges::count_if(rows, [](Ref<GiftBoxMessageUI> row) { return row->object->IsActive(); }), 0);
}

/// An inbox file of gift-box messages saying "Gift 0", "Gift 1" and so on, with an update at `update`.
void WriteInbox(const MapGame& game, int count, int update = -1) {
    // Message n has the key "m" and n, the text "Gift n" and the value 1000 + n, so each can be
    // found from its text. The one at `update` has the value "9.0" instead, and the default of -1
    // matches no message.
    std::string members;
    for (int n = 0; n < count; ++n) {
        members += fmt::format(R"({}"m{}": {{"key": "m{}", "passed": false, "indexShownUI": 0, "value": "{}",
            "specialValue": null, "messengeName": "Box Messenger", "description": "Gift {}", "messengeEvent": "{}",
            "isNew": false, "imageUrl": null, "$type": "Messenger+PersistentData"}})",
                               n > 0 ? "," : "", n, n, n == update ? "9.0" : std::to_string(1000 + n), n,
                               n == update ? "UpdateVersion" : "OpenBox");
    }
    Files::Write(game.DataFolder() / "MessengeData.json", "{" + members + "}\n");
}

// Takes in the switched-off rows too, so its size is the number of rows ever made and still held.
std::vector<Ref<BaseMessage>> RowsMade() { return Object::Root().AllInChildren<BaseMessage>(Search::All); }

/// The texts of the rows on show, from the top.
std::vector<std::string> Shown() {
    // Rows may stand in the tree in any order once they are reused, so they are sorted by height,
    // the greatest y first.
    std::vector<Ref<BaseMessage>> rows;
    for (const auto row : RowsMade()) {
        if (row->object->IsActiveInHierarchy()) rows.push_back(row);
    }
    std::ranges::sort(rows, std::greater(), [](Ref<BaseMessage> row) { return row->object->Position().y; });
    std::vector<std::string> texts;
    for (const auto row : rows) texts.push_back(row->message.description);
    return texts;
}

// 1 is the top of the list and 0 the bottom. The wait lets the panel fill its rows for the new
// place before they are read.
void ScrollTo(MapGame& game, float position) {
    MesseageUIController::Instance->scrollView->SetNormalizedPosition(position);
    game.Wait(0.5);
}

// Goes to both ends and the middle of 5000 messages with fewer than 20 rows, then throws one away
// and expects as many rows on show as before, and none newly made.
TEST(InboxRows, AnInboxOfThousandsMakesRowsOnlyForWhatItShowsAndFillsThemAsItScrolls) {
    MapGame game;
    WriteInbox(game, 5000);
    game.Visit();
    game.Use("InboxTab");
    ASSERT_FALSE(Shown().empty());
    EXPECT_EQ(Shown().front(), "Gift 0");
    ScrollTo(game, 0);
    EXPECT_EQ(Shown().back(), "Gift 4999");
    ScrollTo(game, 0.5f);
    const std::vector<std::string> middle = Shown();
    EXPECT_THAT(middle, Contains("Gift 2500"));
    const size_t made = RowsMade().size();
    EXPECT_LT(made, 20U);

    // Throwing one away fills its place from those below it.
    game.Use("DiscardGiftMessage");
    ASSERT_EQ(MessengerSystem::Instance().Count(), 4999);
    // Finds which message the press threw away: the text "Gift 2500" gives 2500, so the value
    // "3500" is looked up, and the one that is no longer found is it.
    const auto thrown = std::ranges::find_if(middle, [](const std::string& text) {
        return !MessengerSystem::Instance().GetMessenge(std::to_string(1000 + std::stoi(text.substr(5))));
    });
    ASSERT_NE(thrown, middle.end());
    EXPECT_THAT(Shown(), Not(Contains(*thrown)));
    EXPECT_EQ(Shown().size(), middle.size());
    EXPECT_EQ(RowsMade().size(), made);
}

// Gives an empty reference when no visible row shows the text, so callers ask only for texts they
// have just seen on show.
Ref<BaseMessage> RowShowing(const std::string& text) {
    for (const auto row : RowsMade()) {
        if (row->object->IsActiveInHierarchy() && row->message.description == text) return row;
    }
    return {};
}

// What the player did must be kept with the message, not with the row: scrolling to the end hands
// the rows to other messages, and scrolling back must restore both the read mark and the unfolded
// height.
TEST(InboxRows, ARowScrolledAwayComesBackAsThePlayerLeftIt) {
    MapGame game;
    WriteInbox(game, 60, 1);
    game.Visit();
    // A gift's row leads to the map, and the panel slides away.
    for (const char* control : {"InboxTab", "OpenGiftMessage", "InboxTab", "OpenUpdateMessage"}) game.Use(control);
    const std::vector<std::string> top = Shown();
    // A row counts as opened when its notification icon is off. "Gift 1", the update, is passed
    // over because it was opened as well, and is checked apart.
    const auto opened = std::ranges::find_if(top, [](const std::string& text) {
        return text != "Gift 1" && !RowShowing(text)->notificationIcon->IsActive();
    });
    ASSERT_NE(opened, top.end());
    const float unfolded = RowShowing("Gift 1")->object->Size().y;
    // Folded, the update's row is measured against its neighbour, a plain gift.
    EXPECT_GT(unfolded, RowShowing("Gift 2")->object->Size().y);

    // Without the check that the opened row has left the view, coming back to it would prove
    // nothing.
    ScrollTo(game, 0);
    EXPECT_THAT(Shown(), Not(Contains(*opened)));
    ScrollTo(game, 1);
    EXPECT_EQ(Shown(), top);
    // Only the two opened messages may be without the icon; a row that kept the state of its last
    // message would show here.
    for (const std::string& text : top) {
        EXPECT_EQ(RowShowing(text)->notificationIcon->IsActive(), text != *opened && text != "Gift 1") << text;
    }
    EXPECT_EQ(RowShowing("Gift 1")->object->Size().y, unfolded);
    // A second press folds the row again, so the unfolded state can still be changed after the row
    // was refilled.
    game.Use("OpenUpdateMessage");
    EXPECT_LT(RowShowing("Gift 1")->object->Size().y, unfolded);
}

} // namespace
