/*
 * Describes the remote records for the JSON mapper and checks their numbers after reading. One
 * template walks the members of any record, asks for the range by member name, and restores the
 * kept value where a number falls outside. The public overloads merely choose the record type.
 */
#include "services/RemoteData.h"

#include "platform/core/Log.h"
#include "platform/json/JsonMapper.h"

#include <fmt/format.h>

#include <stdexcept>

// A member added to a record has to be listed here to be read and checked, and RangeOf must know
// its name.
BOOST_DESCRIBE_STRUCT(AdsData, (),
                      (percentAdsClosePopupWin, percentAdsClosePopupFailed, percentAdsPressPopupPlay,
                       percentAdsPressPopupQuit, percentAdsPressMapShopClose, percentAdsPressMapSpinClose,
                       percentAdsPressReplayGameButton, SecondTimeForResetShowIntersitial, CollectQuestShowAdsNumber))
BOOST_DESCRIBE_STRUCT(BoosterData, (), (ExtraMovePrice, ShovelPrice, BulldozerPrice, MiniTwisterPrice))
BOOST_DESCRIBE_STRUCT(SpinerData, (), (CoinPack, CountDownSpinMinutes))

JSON_RECORD(AdsData);
JSON_RECORD(BoosterData);
JSON_RECORD(SpinerData);

namespace {

// Both ends are allowed. A double holds the int and float members exactly, so one type serves all.
struct Range {
    double lowest;
    double highest;
};

constexpr Range PERCENT{0, 100};
// The lowest is 1, so a remote text cannot make a booster free.
constexpr Range COINS{1, 1'000'000};
constexpr double A_DAY_IN_SECONDS = 86'400;
constexpr double A_WEEK_IN_MINUTES = 10'080;

// Names are matched by pattern: "percentAdsClosePopupWin" gets 0 to 100, "ShovelPrice" 1 to
// 1,000,000. A new percentage or price is covered by its name; any other new member needs a line
// here, or the check throws.
Range RangeOf(std::string_view member) {
    if (member.starts_with("percentAds")) return PERCENT;
    if (member.ends_with("Price") || member == "CoinPack") return COINS;
    if (member == "SecondTimeForResetShowIntersitial") return {0, A_DAY_IN_SECONDS};
    if (member == "CollectQuestShowAdsNumber") return {0, 1000};
    if (member == "CountDownSpinMinutes") return {1, A_WEEK_IN_MINUTES};
    throw std::logic_error(fmt::format("The remote member {} has no range", member));
}

template <class Record> void KeepMembersInRange(Record& record, const Record& kept, std::string_view source) {
    boost::mp11::mp_for_each<Json::Detail::Members<Record>>([&](auto member) {
        auto& value = record.*member.pointer;
        const Range range = RangeOf(member.name);
        // Asking whether the value is inside, not outside, also catches NaN, which fails both
        // comparisons. With 30 kept, 100 passes and 130 goes back to 30.
        if (range.lowest <= value && value <= range.highest) return;
        Log::Notice(fmt::format("{}: {}: {} is out of range {} to {}, {} stays", source, member.name, value,
                                range.lowest, range.highest, kept.*member.pointer));
        // Overwrites only after the notice, which prints the refused value.
        value = kept.*member.pointer;
    });
}

} // namespace

void KeepInRange(AdsData& record, const AdsData& kept, std::string_view source) {
    KeepMembersInRange(record, kept, source);
}

void KeepInRange(BoosterData& record, const BoosterData& kept, std::string_view source) {
    KeepMembersInRange(record, kept, source);
}

void KeepInRange(SpinerData& record, const SpinerData& kept, std::string_view source) {
    KeepMembersInRange(record, kept, source);
}
