/*
 * Plays the wheel through its buttons and checks that a prize is paid once and matches the slot
 * the wheel stops on, even when the game is closed or killed around the payment. Most of this
 * rests on a wheel whose slots each pay a different number of extra moves, so the change in stock
 * names the slot. The fixture opens that wheel before each of its tests, while other tests start
 * from the shipped data. The tests at the end cover the button for other games, which is fed by a
 * settings file written to the data folder.
 */
#include "board/model/manager/CoinsSystem.h"
#include "meta/MapGame.h"
#include "meta/prompts/MoreGames.h"
#include "meta/spin/SpinManager.h"
#include "meta/spin/SpinPopUp.h"
#include "platform/draw/Text.h"
#include "platform/storage/Files.h"
#include "platform/ui/Image.h"
#include "scenes/controls/AnimatedButton.h"
#include "support/LoopbackServer.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

using testing::Contains;
using testing::Not;

namespace {

int Stock() { return GameSetting::GetBoosterNumber(BoosterType::ExtraMoves); }

/// Eight slots of extra moves in every list; slot i pays i + 1, so the stock tells which was paid.
void AddWheelOfExtraMoves(const TestGame& game) {
    std::string slots;
    for (int slot = 0; slot < 8; ++slot) {
        // Weights fall from 9 for slot 0 to 2 for slot 7, so no slot has a weight of zero. The
        // comma goes before each slot but the first, as JSON allows none at the end.
        slots += fmt::format(R"({}{{"type": "Fivetastic", "value": {}, "weight": {}, "icon": "icons/Coin",
                             "glowIcon": "ui/Glow"}})",
                             slot > 0 ? "," : "", slot + 1, 9 - slot);
    }
    const std::string list = "[" + slots + "]";
    // The same text fills all four lists, so it does not matter which of them a spin draws from.
    game.AddResource("Spin/SpinData", fmt::format(R"({{"spinItem1": {0}, "spinItem2": {0}, "spinItem3": {0},
                                                  "spinItem4": {0}}})",
                                                  list));
}

struct Wheel : testing::Test {
    // The slots are added before the visit, so that the popup opened here already shows them.
    Wheel() {
        AddWheelOfExtraMoves(game);
        game.Visit();
        game.Use("Wheel");
    }

    // Looked up anew on each call; the popup has to be open.
    static Ref<SpinPopUp> Shown() { return Object::FindAll<SpinPopUp>().at(0); }

    // Compares the stock gained with the picture that ends up highest. If rewardImages[4] is on
    // top, the stock must have grown by 5, so both a second payment and a wheel stopped on the
    // wrong slot show up. Collecting at the end makes way for the next spin.
    void ExpectPaysTheSlotUnderTheNeedle(const std::function<void()>& spin) {
        const int before = Stock();
        spin();
        // The wheel has to be at rest before the pictures' heights mean anything.
        game.Wait(14);
        const auto slotOnTop = std::ranges::max_element(Shown()->rewardImages, {},
                                                        [](Ref<Image> picture) { return picture->Position().y; });
        EXPECT_EQ(Stock() - before, slotOnTop - Shown()->rewardImages.begin() + 1);
        game.Use("Collect");
    }

    MapGame game;
};

TEST_F(Wheel, EachWayToSpinPaysOnceAndStopsOnWhatItPays) {
    const int coins = CoinsSystem::Coin();
    ExpectPaysTheSlotUnderTheNeedle([this] {
        // Four taps in a row with no wait between them: only the first may count. A second free
        // spin would spoil the stock, a coin spin the coins checked below, and Close would take
        // the popup away.
        for (const char* together : {"FreeSpin", "FreeSpin", "CoinSpin", "Close"}) game.Tap(together);
    });
    ExpectPaysTheSlotUnderTheNeedle([this] { game.Tap("VideoSpin"); });
    EXPECT_EQ(CoinsSystem::Coin(), coins);
    for (int spin = 0; spin < 2; ++spin) ExpectPaysTheSlotUnderTheNeedle([this] { game.Tap("CoinSpin"); });
    // The price rises from 100 for the first coin spin to 150 for the second.
    EXPECT_EQ(CoinsSystem::Coin(), coins - 100 - 150);
    EXPECT_THAT(game.TakeEvents(), testing::IsSupersetOf({"SPIN_FREE", "WATHCH_VIDEO_FOR_SPIN", "SPIN_WITH"}));
    // The free spin and the video spin are both used up by now, and nothing else is on offer.
    EXPECT_THAT(game.Controls(), testing::UnorderedElementsAre("CoinSpin", "Close"));

    game.AdvanceClock(std::chrono::minutes(28));
    game.Wait(2);
    // Less than a minute of the wait is left here, so the two further minutes bring the free spin
    // back.
    EXPECT_THAT(Shown()->timeText->text, testing::StartsWith("00:00:"));
    game.AdvanceClock(std::chrono::minutes(2));
    game.Wait(2);
    EXPECT_THAT(game.Controls(), Contains("FreeSpin"));
    // The price of a coin spin starts again from 100 along with the new free spin.
    EXPECT_EQ(Shown()->priceSpinText->text, "100");
}

TEST_F(Wheel, ASpinCutShortByClosingTheGameIsPaidOnceOnTheNextVisit) {
    const int before = Stock();
    game.Use("FreeSpin");
    // The prize is not in the stock while the wheel is still turning, so closing now leaves it
    // owed.
    EXPECT_EQ(Stock(), before);
    game.Restart();
    game.Visit();
    const int paid = Stock();
    // The slot is drawn by chance, so only a gain can be expected here, not its size.
    EXPECT_GT(paid, before);
    game.Restart();
    game.Visit();
    // The second restart shows that the debt was cleared when it was paid.
    EXPECT_EQ(Stock(), paid);
    EXPECT_FALSE(SpinManager::CanSpin());
}

/// The stock of extra moves in the preferences on the disk.
int StoredStock(const std::filesystem::path& prefs) {
    const std::optional<std::string> text = Files::Read(prefs);
    // A missing file or key reads as 0, which is never above the stock at the start, so a game
    // that has not saved yet does not look paid.
    return text ? nlohmann::json::parse(*text).value("num_boosters_2", 0) : 0;
}

/// Spins, and kills the game as soon as the prize is on the disk. Notes the stock before and after.
[[noreturn]] void SpinAndDieWhenPaid(MapGame& game, const std::filesystem::path& note) {
    game.Visit();
    const std::filesystem::path prefs = game.DataFolder() / "prefs.json";
    const int before = Stock();
    game.Use("Wheel");
    game.Tap("FreeSpin");
    for (int frame = 0; frame < 60 * 60; ++frame) {
        game.RunFrame();
        // The disk is read after each frame, so the kill comes at the first frame that finds the
        // prize stored and leaves the game little time to save anything further.
        if (const int paid = StoredStock(prefs); paid > before) {
            // The stream is a temporary, closed and written out at the end of this statement. That
            // matters because SIGKILL runs no destructors.
            std::ofstream(note) << before << ' ' << paid;
            raise(SIGKILL);
        }
    }
    // Reached only if no prize was stored within 3600 frames. It ends the child without running
    // the test program's exit handlers, and the parent sees an exit instead of the signal it
    // asserts.
    _exit(1);
}

TEST(WheelPrize, IsNotPaidAgainAfterTheGameIsKilledJustAfterPayingIt) {
    MapGame game;
    AddWheelOfExtraMoves(game);
    const std::filesystem::path note = game.root.Path() / "stock";
    // The child plays on its own copy of the game in memory but in the same folder on disk, so its
    // preferences and the note outlive it.
    if (fork() == 0) SpinAndDieWhenPaid(game, note);
    int status = 0;
    wait(&status);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    int before = 0, paid = 0;
    std::ifstream(note) >> before >> paid;
    EXPECT_GT(paid, before);
    // The parent's game now acts as the next launch over what the child left behind; a prize still
    // marked as owed would raise the stock above the noted one.
    game.Visit();
    EXPECT_EQ(Stock(), paid);
}

TEST(WheelButton, ShakesAlongItsVectorOnly) {
    MapGame game;
    game.Visit();
    const Ref<Object> button = SpinManager::instance->spinButton->object;
    const Vec2 home = button->LocalPosition();
    // Starts as a single point at home and grows to take in each position the button reaches.
    Rect reached{home, home};
    for (int frame = 0; frame < 60 * 8; ++frame) {
        game.RunFrame();
        reached.min = glm::min(reached.min, button->LocalPosition());
        reached.max = glm::max(reached.max, button->LocalPosition());
    }
    // A swing to one side by the vector's x would not be wide enough. The height must be exactly
    // 0, so the slightest vertical drift fails.
    EXPECT_GT(reached.Size().x, SpinManager::instance->shakeVector.x);
    EXPECT_EQ(reached.Size().y, 0);
}

TEST_F(Wheel, TooFewCoinsOpenTheShopInsteadOfSpinning) {
    // One coin short of the first price of 100.
    game.Set("num_coins", 99);
    game.Use("CoinSpin");
    EXPECT_TRUE(game.IsShowing("ShopPopup"));
    EXPECT_EQ(SpinManager::SpinCount(), 0);
}

TEST(WheelData, EveryListHasEightWholeWeightsAndTheFirstSpinAlwaysWins) {
    MapGame game;
    game.Visit();
    const SpinData& data = SpinData::Instance();
    for (const auto& slots : {data.spinItem1, data.spinItem2, data.spinItem3, data.spinItem4}) {
        EXPECT_EQ(slots.size(), 8);
        // A weight equal to its truncated self has no fraction.
        for (const SpinItem& slot : slots) EXPECT_EQ(slot.weight, std::trunc(slot.weight));
    }
    for (int draw = 0; draw < 50; ++draw) {
        // Each draw is made as a first spin, the one that must win; without the reset, later draws
        // could count as later spins. Fifty draws are a sample, since the slot is chosen by
        // chance.
        game.Set("SpinCount", 0);
        SpinManager::instance->GetAngleForSpin();
        EXPECT_FALSE(SpinManager::instance->GetRewardData().isNone);
    }
}

void OfferGameLinkedTo(const TestGame& game, const std::string& link, const std::string& icon) {
    Files::Write(game.DataFolder() / "services/remote_settings.json",
                 fmt::format(R"({{"MoreGame": {{"items": [{{"gameName": "Fudge Falls", "gameUrl": "{}",
                             "iconGameUrl": "{}"}}]}}}})",
                             link, icon));
}

TEST(MoreGames, IsHiddenWithoutAListAndOpensOnlyWebAddresses) {
    TestGame game;
    game.Settle();
    EXPECT_THAT(game.Controls(), Not(Contains("MoreGames")));
    for (const char* link : {"file:///etc/passwd", "https://example.org/fudge"}) {
        OfferGameLinkedTo(game, link, "");
        // The settings were written while the game was running, so it is started again to take up
        // the new list.
        game.Restart();
        game.Settle();
        // A game with no web address to open is left out of the list, and the button stays hidden.
        if (!std::string_view(link).starts_with("http")) {
            EXPECT_THAT(game.Controls(), Not(Contains("MoreGames"))) << link;
            continue;
        }
        game.Choose("MoreGames");
    }
    // Holds for the whole loop: the file link was never opened, and the web link exactly once.
    EXPECT_THAT(game.openedLinks, testing::ElementsAre("https://example.org/fudge"));
}

TEST(MoreGames, OnlyAGoodDownloadReplacesTheIcon) {
    const std::string picture = Files::Read(Folders::OfProgram() / "resources/icon.png").value();
    // Body, status and whether the icon changes. A good picture sent with a 404 does not count,
    // nor does a success whose body is no picture, be it short or five million bytes long.
    const std::vector<std::tuple<std::string, int, bool>> cases{{picture, 200, true},
                                                                {picture, 404, false},
                                                                {"no picture", 200, false},
                                                                {std::string(5'000'000, 'x'), 200, false}};
    for (const auto& [body, status, replaces] : cases) {
        // Lives to the end of the round, so it can still answer while the game settles and fetches
        // the icon.
        const LoopbackServer server(LoopbackServer::Answering(body, status));
        TestGame game;
        OfferGameLinkedTo(game, "https://example.org", server.Address() + "/icon.png");
        game.Settle();
        const Sprite icon = Object::FindAll<MoreGameButton>().at(0)->iconImage->sprite;
        EXPECT_EQ(icon != Sprite("icons/MoreGames"), replaces) << status << " " << body.size();
    }
}

} // namespace
