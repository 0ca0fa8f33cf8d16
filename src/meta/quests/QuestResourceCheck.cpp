/*
 * Checks a loaded QuestResource in place and supplies a substitute with built-in pictures. Faulty
 * quests are removed, whereas faulty pictures are replaced, so that each kind in REWARD_TYPES ends
 * up with an entry.
 */
#include "meta/quests/QuestResourceCheck.h"

#include "meta/quests/BaseQuest.h"
#include "meta/quests/legacy/QuestResource.h"
#include "platform/core/Log.h"
#include "platform/draw/Sprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace {

using Look = QuestResource::RewardResourceData;

// MendLooks and BuiltInQuestResource cover just these kinds, so a new one must be added here to
// get pictures.
constexpr std::array REWARD_TYPES{RewardType::Gold, RewardType::HandShovel, RewardType::BullDozer,
                                  RewardType::ExtraMoves, RewardType::Blender};

void Notice(const std::string& fault, std::string_view outcome) {
    Log::Notice(fmt::format("{}.json: {}; {}", QuestResource::PATH, fault, outcome));
}

// Returns the first fault, named by its path, such as "quests[2].subQuests[0].rewards[1].value".
std::optional<std::string> FaultOfStep(const Quest::SubQuest& step, const std::string& item) {
    if (auto fault = FaultOutside(step.value, 1, MOST_TO_COLLECT, item + ".value")) return fault;
    if (auto fault = FaultOfReward(step.reward.value, item + ".reward.value")) return fault;
    for (size_t index = 0; index < step.rewards.size(); ++index) {
        if (auto fault = FaultOfReward(step.rewards[index].value, fmt::format("{}.rewards[{}].value", item, index))) {
            return fault;
        }
    }
    return std::nullopt;
}

// One bad step condemns the whole quest, and the search stops there, so a quest gets at most one
// notice.
bool IsRefused(const Quest& quest, size_t index) {
    for (size_t step = 0; step < quest.subQuests.size(); ++step) {
        const auto fault = FaultOfStep(quest.subQuests[step], fmt::format("quests[{}].subQuests[{}]", index, step));
        if (fault) {
            Notice(*fault, "the quest is left out");
            return true;
        }
    }
    return false;
}

void LeaveOutDamagedQuests(QuestResource& resource) {
    size_t index = 0;
    // The index counts quests as they stood before removal: if quests[1] is dropped, the next is
    // still named quests[2]. It is captured by reference so that copies of the predicate share it.
    std::erase_if(resource.quests, [&index](const auto& quest) { return IsRefused(*quest, index++); });
}

/// The pictures that the game ships with.
Look BuiltInLook(RewardType type) {
    // Gold is handled apart because it is no booster; for the other kinds value() throws if
    // BoosterOf gives nothing.
    if (type == RewardType::Gold) return {type, "icons/Coin", "icons/CoinPileMedium", "ui/Glow"};
    const std::string icon = "icons/" + NameOf(BoosterOf(type).value());
    return {type, icon, icon, "ui/Glow"};
}

std::optional<std::string> FaultOfLook(const Look* look, RewardType type) {
    if (!look) return "rewardResourceDatas: there are no pictures for " + NameOf(type);
    for (const std::string* picture : {&look->icon, &look->rewardIcon, &look->rewardGlowIcon}) {
        if (!Sprite::Exists(*picture)) {
            return fmt::format("rewardResourceDatas: {}: there is no picture \"{}\"", NameOf(type), *picture);
        }
    }
    return std::nullopt;
}

void MendLooks(QuestResource& resource) {
    for (const RewardType type : REWARD_TYPES) {
        // Searched afresh for each kind, because push_back below may move the elements and leave
        // old iterators and pointers dangling.
        const auto found = std::ranges::find(resource.rewardResourceDatas, type, &Look::type);
        const Look* look = found == resource.rewardResourceDatas.end() ? nullptr : &*found;
        const auto fault = FaultOfLook(look, type);
        if (!fault) continue;
        Notice(*fault, "the built-in pictures are shown");
        // A single missing picture replaces the whole entry, including pictures that do exist.
        if (look) {
            *found = BuiltInLook(type);
        } else {
            resource.rewardResourceDatas.push_back(BuiltInLook(type));
        }
    }
}

} // namespace

void CheckQuestResource(QuestResource& resource) {
    LeaveOutDamagedQuests(resource);
    MendLooks(resource);
}

QuestResource BuiltInQuestResource() {
    QuestResource resource;
    for (const RewardType type : REWARD_TYPES) resource.rewardResourceDatas.push_back(BuiltInLook(type));
    return resource;
}
