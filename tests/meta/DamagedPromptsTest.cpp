/*
 * Feeds the game overlong or broken cloud texts and checks what the player sees and what stderr
 * says of it. Each table row plants one file in the game's `services` folder before any time
 * passes, captures stderr while six seconds of play run, then compares the prompt on show with the
 * row. The version notice is followed further, into the inbox, which must hold the whole texts
 * while its row shows the shortened ones. The list of other games is checked through the names it
 * keeps and the link its button opens.
 */
#include "meta/MapGame.h"
#include "meta/inbox/MessageRows.h"
#include "meta/inbox/MessengerSystem.h"
#include "meta/prompts/MoreGames.h"
#include "meta/prompts/UpdateVersionListerner.h"
#include "platform/draw/Text.h"
#include "platform/storage/Files.h"

#include <nlohmann/json.hpp>

using testing::Contains, testing::EndsWith, testing::HasSubstr, testing::Not, testing::StartsWith;

// Named, so that its helpers meet no others when the folder is built as one unit.
namespace damaged_prompts {

std::string Repeated(std::string_view piece, size_t times) {
    std::string text;
    for (size_t i = 0; i < times; ++i) text += piece;
    return text;
}

/// A cloud message as it arrives, and what the notice must show of it.
struct DamagedMessage {
    // The texts go out as they stand here, while the expected ones below include the three dots
    // that mark a cut.
    std::string title, message;
    std::string shownTitle, shownMessage;
    /// What stderr must say of it; empty when the message fits and nothing may be said.
    std::string notice;
};

std::vector<DamagedMessage> DamagedMessages() {
    // One piece is 27 bytes, so the whole is 27 * 40000 = 1080000 bytes, the size that the notice
    // must quote. A change of the words changes that number too.
    const std::string words = Repeated("Lorem ipsum dolor sit amet ", 40000);
    // 8 * 7 + 4 = 60 bytes, the longest title here that is shown whole; one more letter gets it
    // cut.
    const std::string sixtyLetters = Repeated("Toffee ", 8) + "Fudg";
    // Four lines of 30 bytes and a fifth of 28 * 6 + 2 = 170 make 290 bytes in five lines. With
    // "\nsixth line" added it comes to 301 bytes, and is cut back to these five lines.
    const std::string fitting = Repeated("Twenty new levels, all sweet.\n", 4) + Repeated("sugar ", 28) + "xx";
    // Both are cut just after a space, which goes with the rest.
    const std::string sentences = Repeated("Twenty new levels. ", 15) + "All are sweet. ";
    // Between them the rows pin the cuts: a title at 60 letters or two lines, a message at 300
    // letters or five lines, and an unbroken word at 30 letters. Blank lines alone leave just the
    // dots. The title of two-byte letters keeps 30 of them, which is 60 bytes, so a cut must not
    // fall inside a letter. Where both texts are too long, the row names only one of the two
    // complaints.
    return {
        {"New levels!", "Twenty more.", "New levels!", "Twenty more.", ""},
        {sixtyLetters, fitting, sixtyLetters, fitting, ""},
        {sixtyLetters + "e", "Twenty more.", sixtyLetters + "...", "Twenty more.", "its title of 61 bytes"},
        {Repeated("T", 200 * 1024), words, Repeated("T", 30) + "...", words.substr(0, 300) + "...",
         "its title of 204800 bytes does not fit"},
        {"New levels!", words, "New levels!", words.substr(0, 300) + "...",
         "its message of 1080000 bytes does not fit the notice"},
        {Repeated("W", 100000), Repeated("W", 100000), Repeated("W", 30) + "...", Repeated("W", 30) + "...",
         "its message of 100000 bytes"},
        {"Line one\nline two\nline three", Repeated("\n", 100000) + "end", "Line one\nline two...", "...",
         "its title of 28 bytes"},
        {Repeated("Toffee ", 8) + "Fun and more", sentences + "More soon.", Repeated("Toffee ", 8) + "Fun...",
         sentences.substr(0, sentences.size() - 1) + "...", "its title of 68 bytes"},
        {Repeated("\xC3\xA9", 1000), fitting + "\nsixth line", Repeated("\xC3\xA9", 30) + "...", fitting + "...",
         "its message of 301 bytes"},
    };
}

// One message goes all the way from the file to the prompt and on to the inbox row, in a new game
// for each table row, so that no message is left over from the row before.
TEST(DamagedPrompts, AVersionNoticeShowsAReadableHeadOfEachTextAndNamesTheMessage) {
    for (const DamagedMessage& sent : DamagedMessages()) {
        // Names the row in a failure by the first 20 bytes of each text, since some of them run to
        // a megabyte.
        const std::string label = sent.title.substr(0, 20) + " / " + sent.message.substr(0, 20);
        MapGame game;
        // Built as a JSON value rather than pasted into a text, so that the line breaks among the
        // samples are escaped by the library.
        const nlohmann::json message{{"version", "9.0"}, {"title", sent.title}, {"message", sent.message}};
        Files::Write(game.DataFolder() / "services/messages/big.json", message.dump());
        // The capture covers only the wait, in which the message is read and the prompt comes up.
        testing::internal::CaptureStderr();
        game.Wait(6);
        const std::string notices = testing::internal::GetCapturedStderr();

        // Asserted, not expected: without the prompt on show the texts below would be read from a
        // notice that never opened.
        ASSERT_THAT(game.Controls(), Contains("Later")) << label;
        EXPECT_EQ(UpdateVersionListerner::Instance->titleText->text, sent.shownTitle) << label;
        EXPECT_EQ(UpdateVersionListerner::Instance->messageText->text, sent.shownMessage) << label;
        if (sent.notice.empty()) {
            EXPECT_THAT(notices, Not(HasSubstr("cloud message"))) << label;
        } else {
            // The version is what tells a maintainer of the messages which one to shorten, so it
            // must stand in the complaint.
            EXPECT_THAT(notices, HasSubstr("The cloud message of version \"9.0\": ")) << label;
            EXPECT_THAT(notices, HasSubstr(sent.notice)) << label;
        }

        // Put off, it becomes an inbox message of the texts as they came, whose row shows the same heads.
        game.Use("Later");
        game.Visit();
        ASSERT_EQ(MessengerSystem::Instance().Count(), 1) << label;
        // The inbox keeps every byte, so the shortening belongs to the display and must not reach
        // what is stored.
        EXPECT_EQ(MessengerSystem::Instance().GetMessenger(0)->messengerName, sent.title) << label;
        EXPECT_EQ(MessengerSystem::Instance().GetMessenger(0)->description, sent.message) << label;
        game.Use("InboxTab");
        const Ref<UpdateVersionMessageUI> row = Object::FindAll<UpdateVersionMessageUI>().at(0);
        // The row's title may be cut sooner still, where a long word would draw it too small beside its text.
        const std::string& rowTitle = row->titleText->text;
        // A row title that differs must itself end in dots, and what stands before them must begin
        // the notice's title. A row showing 20 of the letters T and dots passes against the
        // notice's 30 and dots; a title cut from another place does not.
        if (rowTitle != sent.shownTitle) {
            ASSERT_THAT(rowTitle, EndsWith("...")) << label;
            EXPECT_THAT(sent.shownTitle, StartsWith(rowTitle.substr(0, rowTitle.size() - 3))) << label;
        }
        EXPECT_EQ(row->messageText->text, sent.shownMessage) << label;
    }
}

// One list of other games as the remote settings give it, with what must come of it.
struct DamagedGameList {
    std::string items;
    /// The names left in the list, and the address that a press on the button opens; none when it is hidden.
    std::vector<std::string> kept;
    std::string opened;
    std::string notice;
};

// The second argument is raw JSON that brings its own leading comma, or is empty for a game with
// no address member at all.
std::string Game(const std::string& name, const std::string& addressMember) {
    return R"({"gameName": ")" + name + R"(", "iconGameUrl": "")" + addressMember + "}";
}

// Keeps the order of the list, since the test compares it element by element.
std::vector<std::string> GameNames() {
    std::vector<std::string> names;
    for (const MoreGameItem& item : MoreGameController::Instance->GetItems()) names.push_back(item.gameName);
    return names;
}

TEST(DamagedPrompts, AnOtherGameWithoutAnAddressToOpenIsLeftOutAndNamed) {
    const std::string good = Game("Nougat Nook", R"(, "gameUrl": "https://example.org/nougat")");
    const auto without = [](const std::string& address) {
        return Game("Fudge Falls", R"(, "gameUrl": ")" + address + '"');
    };
    // Items are numbered from 1 in the complaint, and the name is quoted beside the number. A
    // missing address is reported just as an empty one is.
    const std::string refused = R"(item 1 ("Fudge Falls") has the address )";
    // The x(...)x delimiters are needed where the address itself ends in a bracket before the
    // quote, which would close a plain raw string too early. The last two rows put a good game
    // after and before a refused one: the good one stays, and the number in the complaint follows
    // the place in the list as it was sent.
    const std::vector<DamagedGameList> lists{
        {"[" + good + "]", {"Nougat Nook"}, "https://example.org/nougat", ""},
        {"[" + without("") + "]", {}, "", refused + R"("", which is no http or https address; the game is left out)"},
        {"[" + Game("Fudge Falls", "") + "]", {}, "", refused + R"("")"},
        {"[" + without("ftp://example.org/fudge") + "]", {}, "", refused + R"("ftp://example.org/fudge")"},
        {"[" + without("javascript:alert(1)") + "]", {}, "", refused + R"x("javascript:alert(1)")x"},
        {"[" + without("file:///etc/passwd") + "]", {}, "", refused + R"("file:///etc/passwd")"},
        {"[" + without("https://") + "]", {}, "", refused + R"("https://")"},
        {"[" + without("https://exa mple.org/") + "]", {}, "", refused + R"("https://exa mple.org/")"},
        {"[" + without("example.org/fudge") + "]", {}, "", refused + R"("example.org/fudge")"},
        {"[" + without("ftp://x") + ", " + good + "]", {"Nougat Nook"}, "https://example.org/nougat", refused},
        {"[" + good + ", " + without("") + "]",
         {"Nougat Nook"},
         "https://example.org/nougat",
         R"(item 2 ("Fudge Falls") has the address "")"},
    };
    for (const DamagedGameList& list : lists) {
        MapGame game;
        // Written before the first wait, so that the settings are there when the game comes to
        // read them.
        Files::Write(game.DataFolder() / "services/remote_settings.json",
                     R"({"MoreGame": {"items": )" + list.items + "}}");
        testing::internal::CaptureStderr();
        game.Wait(6);
        const std::string notices = testing::internal::GetCapturedStderr();

        EXPECT_EQ(GameNames(), list.kept) << list.items;
        if (list.notice.empty()) {
            // A list that is in order must pass without a word.
            EXPECT_THAT(notices, Not(HasSubstr("MoreGame"))) << list.items;
        } else {
            EXPECT_THAT(notices, HasSubstr("MoreGame: " + list.notice)) << list.items;
        }
        // With no game left the button itself must be gone, and there is nothing to press, so the
        // row ends here.
        if (list.opened.empty()) {
            EXPECT_THAT(game.Controls(), Not(Contains("MoreGames"))) << list.items;
            continue;
        }
        game.Use("MoreGames");
        // The whole list of opened links is compared, so a second link opened by the same press
        // would fail too.
        EXPECT_EQ(game.openedLinks, std::vector<std::string>{list.opened}) << list.items;
    }
}

} // namespace damaged_prompts
