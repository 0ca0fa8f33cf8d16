/*
 * Offers one other game through the remote settings file and checks what the home screen's button
 * makes of it. OfferGame writes the file before the game starts, a LoopbackServer answers the
 * request for the icon, and the tests read the button's picture and text along with the notices on
 * stderr. WatchedCodec takes the place of the process-wide picture codec for one test, which puts
 * the real one back at its end.
 */
#include "meta/prompts/MoreGames.h"
#include "platform/draw/Text.h"
#include "platform/storage/Files.h"
#include "platform/ui/Image.h"
#include "support/LoopbackServer.h"
#include "support/PictureFiles.h"
#include "support/TestGame.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <thread>

namespace {

using namespace PictureFiles;
using testing::HasSubstr, testing::Not;

// The name and the icon go into the JSON as they are, so an escape such as \n in them is read by
// the parser, and a bare quote would break the file. Doubled braces are fmt's way of writing a
// single one.
void OfferGame(const TestGame& game, const std::string& name, const std::string& icon) {
    Files::Write(game.DataFolder() / "services/remote_settings.json",
                 fmt::format(R"({{"MoreGame": {{"items": [{{"gameName": "{}", "gameUrl": "https://example.org",
                             "iconGameUrl": "{}"}}]}}}})",
                             name, icon));
}

// `at` throws when no button is on the screen, so a missing button fails the test instead of
// reading past the end.
Ref<MoreGameButton> Button() { return Object::FindAll<MoreGameButton>().at(0); }

/// Counts the pictures unpacked, and notes the thread of the last.
struct WatchedCodec {
    static Bitmap Decode(std::string_view bytes, Vec2i within) {
        ++calls;
        thread = std::this_thread::get_id();
        return Pictures::Decode(bytes, within);
    }

    // Atomic because Decode is expected to run on another thread than the test that reads it.
    // Nothing resets it, so a second test that installed this codec would count on from the first.
    static inline std::atomic<int> calls = 0;
    static inline std::thread::id thread;
};

TEST(MoreGames, AnIconThatLiesAboutItselfIsLeftOutWithANoticeAndTheGameGoesOn) {
    const std::string png = Png({64, 64});
    // The last body is the first half of a proper PNG. The bodies are binary, so a failure names
    // them by their size.
    for (const std::string& body : {DrawingInAJpeg(), FilledJpeg({5000, 8}), Resized(png, {20000, 20000}),
                                    Resized(png, {0, 0}), png.substr(0, png.size() / 2)}) {
        const LoopbackServer server(LoopbackServer::Answering(body));
        TestGame game;
        OfferGame(game, "Fudge Falls", server.Address() + "/icon");
        testing::internal::CaptureStderr();
        game.Settle();
        const std::string notices = testing::internal::GetCapturedStderr();
        // The button keeps its own picture, and below it still opens the game's link: a bad icon
        // costs the offer nothing else.
        EXPECT_EQ(Button()->iconImage->sprite, Sprite("icons/MoreGames")) << body.size();
        EXPECT_THAT(notices, HasSubstr("The picture at " + server.Address() + "/icon is not shown: ")) << body.size();
        game.Choose("MoreGames");
        EXPECT_THAT(game.openedLinks, testing::ElementsAre("https://example.org"));
    }
}

TEST(MoreGames, AnIconIsFetchedOnceARunAndUnpackedAsideAtTheSizeItIsShown) {
    const LoopbackServer server(LoopbackServer::Answering(Png({600, 400})));
    TestGame game;
    OfferGame(game, "Fudge Falls", server.Address() + "/icon");
    game.Start();
    const PictureCodec real = PictureCodec::Installed();
    // Swapped in before Settle, during which the icon is fetched and unpacked. Only decoding is
    // watched; encoding stays with the real codec.
    PictureCodec::Installed() = {WatchedCodec::Decode, real.encodePng};
    game.Settle();
    const Sprite icon = Button()->iconImage->sprite;
    // 600 by 400 comes out at a quarter of each side, so the shape of 3 to 2 is kept.
    EXPECT_EQ(icon.Size(), Vec2(150, 100));
    EXPECT_NE(WatchedCodec::thread, std::this_thread::get_id());

    // Leaving for the map and coming back twice must show the same sprite, without a second
    // request or a second unpacking.
    for (int again = 0; again < 2; ++again) {
        game.Choose("Play");
        game.Choose("Home");
        EXPECT_EQ(Button()->iconImage->sprite, icon);
    }
    EXPECT_EQ(server.Requests(), 1);
    EXPECT_EQ(WatchedCodec::calls, 1);
    PictureCodec::Installed() = real;
}

TEST(MoreGames, ANameIsShownWholeUpToSixtyLettersOnTwoLinesAndOnlyALongerOneIsCut) {
    const std::string sixty = "Caramel Castle Adventures in the Land of Sweet Toffee Trails";
    // Also sixty letters, but four of them take two bytes each in UTF-8, so the string is 64 bytes
    // long. Counting bytes would cut it too early.
    const std::string accented = "Caf\u00e9 Cr\u00e8me Br\u00fbl\u00e9e and the Sixty Letters of Sweet Toffee Trai";
    // Pairs of the name as written in the JSON and the text on the button. The doubled backslash
    // leaves \n for the JSON parser, which turns it into a line break; a third line is dropped and
    // the second ends in dots.
    const std::vector<std::pair<std::string, std::string>> cases{
        {sixty, sixty},
        {sixty + "!", sixty + "..."},
        {accented, accented},
        {accented + "s", accented + "..."},
        {std::string(20'000, 'n'), std::string(60, 'n') + "..."},
        // A cut just after a space leaves the space out.
        {sixty.substr(0, 59) + " Two", sixty.substr(0, 59) + "..."},
        {"Fudge \\nFalls \\nAgain", "Fudge \nFalls..."},
        {"Fudge\\nFalls", "Fudge\nFalls"},
        {"Fudge\\nFalls\\nAgain", "Fudge\nFalls..."},
        {"Fudge Falls", "Fudge Falls"},
    };
    for (const auto& [sent, shown] : cases) {
        TestGame game;
        OfferGame(game, sent, "");
        testing::internal::CaptureStderr();
        game.Settle();
        const std::string notices = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Button()->gameNameText->text, shown) << sent;
        // The list keeps the name as it came; only the button's text is cut.
        const std::string received = nlohmann::json::parse('"' + sent + '"').get<std::string>();
        EXPECT_EQ(MoreGameController::Instance->GetItems().at(0).gameName, received) << sent;
        // A notice must appear exactly when the button shows something other than the name
        // received.
        if (shown == received) {
            EXPECT_THAT(notices, Not(HasSubstr("MoreGame: item 1"))) << sent;
        } else {
            EXPECT_THAT(notices, HasSubstr("MoreGame: item 1 has a name of")) << sent;
        }
    }
}

} // namespace
