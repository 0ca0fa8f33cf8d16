/*
 * Builds slot lists as JSON text, hands them to the game as its wheel file and compares the notice
 * on stderr with what the player is then offered. The builders nest: a slot goes into a list, and
 * four lists make a file, so a case spells out only what differs from a good wheel. The file and
 * the stored values have to be in place before the visit whose popups and controls are examined.
 * The last test takes another way in and empties the slots of a wheel that is already open.
 */
#include "meta/MapGame.h"
#include "meta/spin/SpinManager.h"
#include "platform/storage/Prefs.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

// Type, value and weight go in as raw JSON, so the caller brings the quotes: R"("Gold")" gives a
// string, while "9" gives a number. The icon is quoted here.
std::string Slot(std::string_view type, std::string_view value = "1", std::string_view weight = "10",
                 std::string_view icon = "icons/ExtraMoves") {
    return fmt::format(R"({{"type": {}, "value": {}, "weight": {}, "icon": "{}", "glowIcon": "ui/Glow"}})", type, value,
                       weight, icon);
}

/// Eight slots of one extra move, but for the ones given.
std::string List(const std::map<int, std::string>& changed = {}, int count = 8) {
    std::vector<std::string> slots(count, Slot(R"("Fivetastic")"));
    // A key must be below count, as at() throws for a slot the list does not have.
    for (const auto& [slot, text] : changed) slots.at(slot) = text;
    return fmt::format("[{}]", fmt::join(slots, ", "));
}

// Only the first and third lists can be varied; the second and fourth are always good, so a fault
// found can only come from the list under test.
std::string Wheel(const std::string& first, const std::string& third = List()) {
    return fmt::format(R"({{"spinItem1": {}, "spinItem2": {}, "spinItem3": {}, "spinItem4": {}}})", first, List(),
                       third, List());
}

std::string AllNone() {
    std::map<int, std::string> slots;
    for (int slot = 0; slot < 8; ++slot) slots[slot] = Slot(R"("None")", "0");
    return List(slots);
}

struct DamagedWheel {
    std::string text;
    /// What the refusal says after the file's name; empty for a file that is accepted.
    std::string fault;
};

TEST(WheelData, ADamagedFileIsRefusedByNameAndNoWheelIsOffered) {
    const std::vector<DamagedWheel> files{
        {Wheel(List()), ""},
        {Wheel("[]"), "spinItem1: 0 slots, where the wheel has 8"},
        {R"({"spinItem1": [], "spinItem2": [], "spinItem3": [], "spinItem4": []})", "spinItem1: 0 slots"},
        {"{}", "spinItem1: 0 slots"},
        {Wheel(AllNone()), "spinItem1: every slot is None, and the first spin must win something"},
        {Wheel(List({{0, Slot("9")}})), "spinItem1[0].type: 9 stands for nothing"},
        {Wheel(List({{3, Slot("-1")}})), "spinItem1[3].type: -1 stands for nothing"},
        {Wheel(List({{0, Slot(R"("HandShovel")", "-5")}})), "spinItem1[0].value: -5 is outside 0 to 1000000"},
        {Wheel(List({{7, Slot(R"("Fivetastic")", "4294967295")}})),
         "spinItem1[7].value: 4294967295 is outside 0 to 1000000"},
        {Wheel(List({{2, Slot(R"("Fivetastic")", R"("five")")}})), "spinItem1[2].value: expected a whole number"},
        {Wheel(List({{1, Slot(R"("Fivetastic")", "1", "-3")}})), "spinItem1[1].weight: -3 is below 0"},
        {Wheel(List({{1, Slot(R"("Fivetastic")", "1", "1e39")}})), "spinItem1[1].weight: the number does not fit"},
        {Wheel(List({}, 7)), "spinItem1: 7 slots, where the wheel has 8"},
        {Wheel(List({}, 9)), "spinItem1: 9 slots, where the wheel has 8"},
        // What a coin slot pays is the remote configuration's, whatever its own amount says.
        {Wheel(List({{0, Slot(R"("Gold")", "-5")}, {6, Slot(R"("Gold")", "4294967295")}})), ""},
        {Wheel(List({{4, Slot(R"("Gold")", "0", "10", "icons/Nothing")}})),
         R"(spinItem1[4].icon: there is no picture "icons/Nothing")"},
        // A list that only a later unlock shows is checked as well.
        {Wheel(List(), List({{5, Slot("6")}})), "spinItem3[5].type: 6 stands for nothing"},
        {"[]", "expected an object"},
        {R"({"spinItem1": [)", ""},
    };
    for (const auto& [text, fault] : files) {
        // An empty fault alone does not mean accepted. The last case is JSON cut off in the
        // middle: the parser's wording is not pinned down, so its fault is empty too, and the
        // missing closing brace marks it as refused.
        const bool accepted = fault.empty() && text.ends_with("}");
        MapGame game;
        game.Set("FIRST_PLAY_STORE_KEY", 1);
        game.AddResource("Spin/SpinData", text);
        // Capturing starts ahead of the wait and the visit, so a notice from either is seen.
        testing::internal::CaptureStderr();
        // Coming from the home scene, a free spin opens the wheel by itself.
        game.Wait(5);
        GameSetting::LastSceneName = std::string("HomeScene");
        game.Visit();
        const std::string notices = testing::internal::GetCapturedStderr();
        if (accepted) {
            // An accepted file gives no notice at all, which also covers the coin slots with
            // amounts of -5 and 4294967295.
            EXPECT_EQ(notices, "");
            EXPECT_THAT(game.Popups(), Contains("SpinPopUp"));
            continue;
        }
        // For the cut-off file this comes down to the file's name and the colon after it.
        EXPECT_THAT(notices, HasSubstr("Spin/SpinData.json: " + fault)) << text;
        EXPECT_THAT(notices, HasSubstr("the wheel is not offered")) << text;
        EXPECT_THAT(game.Popups(), Not(Contains("SpinPopUp"))) << text;
        EXPECT_THAT(game.Controls(), Not(Contains("Wheel"))) << text;
        EXPECT_THAT(game.Controls(), Contains("QuestTab")) << text;
        // A refused wheel does not use up the free spin, and the map's other controls are still
        // there.
        EXPECT_TRUE(SpinManager::CanSpin()) << text;
    }
}

TEST(WheelData, OnlyAStoredOneOffersTheFreeSpinAndNoNumberIsDamage) {
    // No stored value counts as a free spin at hand, just like 1. Each other number, 7 and -1
    // included, means it is taken, without a notice that names the key.
    const std::vector<std::pair<std::optional<int>, bool>> stored{{std::nullopt, true}, {1, true},   {0, false},
                                                                  {7, false},           {-1, false}, {2, false}};
    for (const auto& [canSpin, offered] : stored) {
        MapGame game;
        game.Start();
        if (canSpin) game.Set("CAN_SPIN", *canSpin);
        // The free spin was just taken, so the wait for the next has only begun.
        SpinManager::ResetDailyCounterTime();
        testing::internal::CaptureStderr();
        game.Visit();
        game.Use("Wheel");
        EXPECT_THAT(testing::internal::GetCapturedStderr(), Not(HasSubstr("CAN_SPIN")));
        // Counting also catches a button shown twice, which Contains would let pass. The -99 only
        // labels the case without a stored value in a failure message.
        EXPECT_EQ(std::ranges::count(game.Controls(), "FreeSpin"), offered ? 1 : 0) << canSpin.value_or(-99);
    }
}

TEST(WheelData, ASpinThatFailsLeavesThePopupClosable) {
    MapGame game;
    game.Visit();
    game.Use("Wheel");
    // A wheel that lost its slots after the check, as no file can now give it.
    SpinManager::instance->SpinData.spinItem1.clear();
    game.Tap("FreeSpin");
    game.Wait(2);
    game.expectedErrors = 1;
    // A spin that breaks off has to clear this flag as well; it would otherwise still read as a
    // wheel in motion.
    EXPECT_FALSE(SpinManager::instance->isSpinning);
    EXPECT_THAT(game.Controls(), Contains("Close"));
    game.Use("Close");
    EXPECT_THAT(game.Popups(), Not(Contains("SpinPopUp")));
}

} // namespace
