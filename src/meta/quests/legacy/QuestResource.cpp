/*
 * Loads the authored legacy quests and the pictures from JSON on first use and hands out the
 * loaded record. The descriptions tell the JSON mapper which members the data has, and `kinds`
 * lists the quest classes. `QuestResource::Instance` falls back to a built-in record when the file
 * is refused, and returns the same object until `ReleaseInstance` drops it. The icon table for
 * authoring is loaded separately and has no such fallback.
 */
#include "meta/quests/legacy/QuestResource.h"

#include "foundation/FileUtils.h"
#include "meta/quests/QuestEnumDescriptions.h"
#include "meta/quests/QuestResourceCheck.h"
#include "meta/quests/legacy/QuestKinds.h"
#include "platform/core/Log.h"
#include "platform/core/PerGame.h"
#include "platform/json/JsonMapper.h"

#include <fmt/format.h>

#include <algorithm>

// Running state such as `currentValue`, `Passed` and `Actived` is not listed: it belongs to the
// stored records, not to the authored data.
BOOST_DESCRIBE_STRUCT(QuestRewardType, (), (rewardType, value, rewardIcon))
BOOST_DESCRIBE_STRUCT(Quest::SubQuest, (),
                      (id, subQuestEvent, value, reward, rewards, description, icon, rewardPopUpIcon,
                       glowRewardPopUpIcon))
BOOST_DESCRIBE_STRUCT(Quest, (), (index, indexShowUI, questName, levelRequire, id, throwPassIfNotClamp, subQuests))
BOOST_DESCRIBE_STRUCT(PassLevelQuest, (Quest), ())
BOOST_DESCRIBE_STRUCT(KillBossQuest, (Quest), ())
BOOST_DESCRIBE_STRUCT(CollectBugQuest, (Quest), ())
BOOST_DESCRIBE_STRUCT(CollectBiscuiteQuest, (Quest), ())
BOOST_DESCRIBE_STRUCT(CollectMonkeyQuest, (Quest), ())
BOOST_DESCRIBE_STRUCT(CollectTeddyQuest, (Quest), ())
BOOST_DESCRIBE_STRUCT(DestroyIceCubeQuest, (Quest), ())
BOOST_DESCRIBE_STRUCT(CollectStripedCandyQuest, (Quest), ())
BOOST_DESCRIBE_STRUCT(CollectWrapCandyQuest, (Quest), ())
BOOST_DESCRIBE_STRUCT(CollectColorBombQuest, (Quest), ())
BOOST_DESCRIBE_STRUCT(CollectNormalGemQuest, (Quest), ())
BOOST_DESCRIBE_STRUCT(QuestResource::RewardResourceData, (), (type, icon, rewardIcon, rewardGlowIcon))
BOOST_DESCRIBE_STRUCT(QuestResource, (), (quests, rewardResourceDatas))
BOOST_DESCRIBE_STRUCT(QuestIcon, (), (questType, icon, rewardPopUpIcon, rewardGlowIcon))
BOOST_DESCRIBE_STRUCT(QuestRewardIcon, (), (rewardType, icon, rewardPopUpIcon, rewardGlowIcon))
BOOST_DESCRIBE_STRUCT(QuestIconResources, (), (questsIcon, questRewardIcon))

namespace {

// `Quest` is abstract, so an entry has to be read as one of these classes. A new kind needs a
// place here and a description above.
const Json::Subtypes<Quest, PassLevelQuest, KillBossQuest, CollectBugQuest, CollectBiscuiteQuest, CollectMonkeyQuest,
                     CollectTeddyQuest, DestroyIceCubeQuest, CollectStripedCandyQuest, CollectWrapCandyQuest,
                     CollectColorBombQuest, CollectNormalGemQuest>
    kinds;

PerGame<std::optional<QuestResource>> loadedQuests;
PerGame<std::optional<QuestIconResources>> loadedIcons;

QuestResource ReadQuestResource() {
    auto resource = FileUtils::LoadJsonRecord<QuestResource>(QuestResource::PATH);
    // Other code takes the current or last step without checking that there is one, so a single
    // quest without steps, or a null entry, refuses the whole file. The null test comes first
    // because the other reads through the pointer.
    if (std::ranges::any_of(resource.quests, [](const auto& quest) { return !quest || quest->subQuests.empty(); })) {
        throw Json::Error(std::string(QuestResource::PATH) + ".json: every quest needs a step");
    }
    return resource;
}

/// Every quest event reaches the quest system, which holds this record: a file that does not read must not stop
/// them, so it gives no legacy quests and the built-in pictures.
QuestResource LoadQuestResource() {
    QuestResource resource;
    try {
        resource = ReadQuestResource();
    } catch (const std::runtime_error& refusal) {
        Log::Notice(fmt::format("{}; there are no legacy quests, and the built-in pictures are shown", refusal.what()));
        return BuiltInQuestResource();
    }
    // Outside the `try`, so an exception from here would reach the caller instead of giving the
    // built-in record.
    CheckQuestResource(resource);
    return resource;
}

} // namespace

SpinRewardData QuestResource::RewardResourceData::Entry(std::string text) const {
    return {Sprite(rewardIcon), Sprite(rewardGlowIcon), std::move(text)};
}

QuestResource& QuestResource::Instance() {
    std::optional<QuestResource>& loaded = loadedQuests;
    // The file is read before `emplace` runs, so a load that throws leaves nothing behind and the
    // next call tries again.
    return loaded ? *loaded : loaded.emplace(LoadQuestResource());
}

// References from `Instance` end here; quests that others hold by shared pointer live on.
void QuestResource::ReleaseInstance() { loadedQuests->reset(); }

const QuestResource::RewardResourceData* QuestResource::GetRewardData(RewardType type) const {
    const auto found = std::ranges::find(rewardResourceDatas, type, &RewardResourceData::type);
    return found == rewardResourceDatas.end() ? nullptr : &*found;
}

const QuestResource::RewardResourceData& QuestResource::LookOf(RewardType type) const {
    const RewardResourceData* look = GetRewardData(type);
    if (!look) throw std::runtime_error(std::string(PATH) + ".json has no pictures for " + NameOf(type));
    return *look;
}

// A claim pays `rewards` alone, so a single `reward` has to be copied there to be paid. Steps that
// have `rewards` keep them, so running this twice adds nothing.
void QuestResource::CopyFirstReward() {
    for (const auto& quest : quests) {
        for (Quest::SubQuest& step : quest->subQuests) {
            if (step.rewards.empty()) step.rewards.push_back(step.reward);
        }
    }
}

const QuestIconResources& QuestIconResources::Instance() {
    std::optional<QuestIconResources>& loaded = loadedIcons;
    return loaded ? *loaded : loaded.emplace(FileUtils::LoadJsonRecord<QuestIconResources>(PATH));
}
