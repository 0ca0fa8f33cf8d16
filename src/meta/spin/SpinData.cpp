/*
 * Loads the wheel's slots, checks them and picks the list that fits the player's unlocked
 * boosters. Instance loads on first use through LoadChecked, which runs FindFault over all four
 * lists and falls back to a wheel without slots on any fault. HasSlots then tells an accepted
 * wheel from a refused one.
 */
#include "meta/spin/SpinData.h"

#include "foundation/FileUtils.h"
#include "foundation/GameSetting.h"
#include "meta/rewards/Reward.h"
#include "platform/core/Log.h"
#include "platform/draw/Sprite.h"
#include "platform/json/JsonMapper.h"
#include "services/RemoteConfigController.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

// FaultOfSlot looks kinds up by this description, so a kind left out here would have its slots
// refused.
BOOST_DESCRIBE_ENUM(SpinType, Gold, HandShovel, Bulldozey, Fivetastic, None, MiniTwister)
BOOST_DESCRIBE_STRUCT(SpinItem, (), (type, value, weight, icon, glowIcon))
BOOST_DESCRIBE_STRUCT(SpinData, (), (spinItem1, spinItem2, spinItem3, spinItem4, timeToSpin))

namespace {

std::optional<std::string> FaultOfPicture(const std::string& name, const std::string& item) {
    if (Sprite::Exists(name)) return std::nullopt;
    return fmt::format("{}: there is no picture \"{}\"", item, name);
}

std::optional<std::string> FaultOfSlot(const SpinItem& slot, const std::string& item) {
    // A file may give the kind as any number.
    if (!boost::describe::enum_to_string(slot.type, nullptr)) {
        return fmt::format("{}.type: {} stands for nothing", item, static_cast<int>(slot.type));
    }
    // What a coin slot pays is the remote configuration's to say, so its own amount is never read.
    if (slot.type != SpinType::Gold) {
        if (auto fault = FaultOfReward(slot.value, item + ".value")) return fault;
    }
    // The finiteness test is needed because NaN is not below 0 and would pass the second test
    // alone.
    if (!std::isfinite(slot.weight) || slot.weight < 0)
        return fmt::format("{}.weight: {} is below 0", item, slot.weight);
    if (auto fault = FaultOfPicture(slot.icon, item + ".icon")) return fault;
    return FaultOfPicture(slot.glowIcon, item + ".glowIcon");
}

std::optional<std::string> FaultOfList(const std::vector<SpinItem>& slots, const std::string& member) {
    if (slots.size() != SpinData::SLOT_COUNT) {
        return fmt::format("{}: {} slots, where the wheel has {}", member, slots.size(), SpinData::SLOT_COUNT);
    }
    // Faults name the slot by its index from 0, as in "spinItem2[3].weight: -1 is below 0".
    for (size_t index = 0; index < slots.size(); ++index) {
        if (auto fault = FaultOfSlot(slots[index], fmt::format("{}[{}]", member, index))) return fault;
    }
    // The first spin ever leaves these out and must still draw a slot.
    if (std::ranges::all_of(slots, [](const SpinItem& slot) { return slot.type == SpinType::None; })) {
        return member + ": every slot is None, and the first spin must win something";
    }
    return std::nullopt;
}

SpinData LoadChecked() {
    try {
        SpinData data = FileUtils::LoadJsonRecord<SpinData>(SpinData::PATH);
        // Thrown as the JSON error that the catch below handles, so a faulty file ends the same
        // way as an unreadable one.
        if (const auto fault = data.FindFault()) throw Json::Error(fmt::format("{}.json: {}", SpinData::PATH, *fault));
        return data;
    } catch (const Json::Error& refusal) {
        Log::Notice(fmt::format("{}; the wheel is not offered", refusal.what()));
        return {};
    }
}

} // namespace

int64_t SpinItem::GetValue() const {
    // The coin amount is looked up at each call, so it follows the configuration rather than the
    // file.
    return type == SpinType::Gold ? RemoteConfigController::Instance->GetData<SpinerData>().CoinPack : value;
}

const SpinData& SpinData::Instance() {
    static PerGame<std::optional<SpinData>> perGame;
    std::optional<SpinData>& loaded = *perGame;
    // A refused file also leaves a value here, an empty wheel, so it is not loaded and reported
    // again on every call.
    if (!loaded) loaded = LoadChecked();
    return *loaded;
}

const std::vector<SpinItem>& SpinData::SpinItem() const {
    // Neither booster gives list 1, the shovel alone 2, both 3, and the bulldozer alone 4.
    const bool hasBulldozer = GameSetting::IsBoosterUnlocked(BoosterType::Bulldozer);
    if (GameSetting::IsBoosterUnlocked(BoosterType::Shovel)) return hasBulldozer ? spinItem3 : spinItem2;
    return hasBulldozer ? spinItem4 : spinItem1;
}

bool SpinData::HasSlots() const {
    // An accepted file has eight slots in each list and a refused one has none at all.
    return !spinItem1.empty() && !spinItem2.empty() && !spinItem3.empty() && !spinItem4.empty();
}

std::optional<std::string> SpinData::FindFault() const {
    // The type needs its leading colons because the method SpinItem hides that name inside this
    // class.
    const std::array<std::pair<const std::vector<::SpinItem>*, const char*>, 4> lists{
        {{&spinItem1, "spinItem1"}, {&spinItem2, "spinItem2"}, {&spinItem3, "spinItem3"}, {&spinItem4, "spinItem4"}}};
    for (const auto& [slots, member] : lists) {
        if (auto fault = FaultOfList(*slots, member)) return fault;
    }
    return std::nullopt;
}
