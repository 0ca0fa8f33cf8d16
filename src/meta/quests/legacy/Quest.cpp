/*
 * Moves a legacy quest along its ladder of steps. No position is stored: the current step is found
 * afresh from the steps' flags whenever it is needed, so changing a flag can change the step that
 * the next call works on. An event goes through `OnChangeData` to the kind's `OnEvent`, which sets
 * the counter, and the step is then marked if its target is reached. `Claim` pays the step and
 * clears the counter. Records carry only this changing state and are matched to steps by id.
 */
#include "meta/quests/legacy/Quest.h"

#include "board/model/manager/PuzzleMatchManager.h"
#include "foundation/GameSetting.h"
#include "meta/quests/legacy/QuestResource.h"
#include "meta/quests/legacy/QuestStorage.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

#include <boost/core/demangle.hpp>
#include <fmt/format.h>

#include <algorithm>

namespace {

/// What a step's description calls the things it counts; null for events that count nothing.
const char* NounOf(QuestEvent event) {
    switch (event) {
    case QuestEvent::CollectBug: return "Bug";
    case QuestEvent::CollectBiscuite: return "Biscuite";
    case QuestEvent::CollectMonkey: return "Monkey";
    case QuestEvent::CollectTeddy: return "Teddy";
    case QuestEvent::CollectStripedCandy: return "Striped Candy";
    case QuestEvent::CollectWrapCandy: return "Wrap Candy";
    case QuestEvent::CollectColorBoom: return "Color Boom";
    case QuestEvent::CollectBlueGem: return "Blue Gem";
    case QuestEvent::CollectGreenGem: return "Green Gem";
    case QuestEvent::CollectOrangeGem: return "Orange Gem";
    case QuestEvent::CollectPurpleGem: return "Purple Gem";
    case QuestEvent::CollectRedGem: return "Red Gem";
    case QuestEvent::CollectYellowGem: return "Yellow Gem";
    default: return nullptr;
    }
}

void Pay(const QuestRewardType& reward) {
    if (reward.rewardType == RewardType::Gold) PuzzleMatchManager::Instance->coinsSystem->BuyCoins(reward.value);
    if (const auto booster = BoosterOf(reward.rewardType)) AddBooster(*booster, reward.value);
}

} // namespace

// Refusing a passed step keeps its rewards from being paid twice. Whether the target is reached is
// not looked at here, and a step with no `rewards` passes without paying anything.
bool Quest::SubQuest::Claim() {
    if (passed) {
        Log::Error("Claim when pass?");
        return false;
    }
    std::ranges::for_each(rewards, Pay);
    Pass();
    return true;
}

void Quest::SubQuest::Pass() {
    passed = true;
    Collected = false;
}

void Quest::SubQuest::UpdateCollected(int current) {
    if (current >= value) Collected = true;
}

std::vector<SpinRewardData> Quest::SubQuest::GetRewardData() const {
    std::vector<SpinRewardData> entries;
    entries.reserve(rewards.size());
    for (const QuestRewardType& paid : rewards) {
        const auto& look = QuestResource::Instance().LookOf(paid.rewardType);
        entries.push_back(look.Entry(fmt::format("{} {}", paid.value, NameOf(paid.rewardType))));
    }
    return entries;
}

std::shared_ptr<AbstractPersistentData> Quest::SubQuest::GetPersistentData() const {
    auto record = std::make_shared<PersistentData>();
    record->id = id;
    record->passed = passed;
    record->collected = Collected;
    record->actived = Actived;
    return record;
}

void Quest::SubQuest::BindPersistentData(const AbstractPersistentData& record) {
    const auto& stored = dynamic_cast<const PersistentData&>(record);
    passed = stored.passed;
    Collected = stored.collected;
    Actived = stored.actived;
}

void Quest::SubQuest::InstanceID() {
    if (id.empty()) id = Random::NewGuid();
}

void Quest::SubQuest::SetDescription() {
    if (subQuestEvent == QuestEvent::PassLevel) description = fmt::format("Pass Level {}", value);
    if (subQuestEvent == QuestEvent::DestroyIceCube) description = fmt::format("Destroy {} Ice Cube", value);
    if (const char* noun = NounOf(subQuestEvent)) description = fmt::format("Collect {} {}", value, noun);
    if (subQuestEvent == QuestEvent::CollectMonkey) Log::Warning(fmt::format("MONKEY: {}", value));
}

std::shared_ptr<AbstractPersistentData> Quest::GetPersistentData() const {
    auto record = std::make_shared<PersistentData>();
    record->current = currentValue;
    record->actived = Actived;
    record->passed = Passed;
    record->indexShownUI = indexShowUI;
    for (const SubQuest& step : subQuests) record->subQuests.insert_or_assign(step.id, step.GetPersistentData());
    return record;
}

void Quest::BindPersistentData(const AbstractPersistentData& record) {
    const auto& stored = dynamic_cast<const PersistentData&>(record);
    // A negative count is raised to 0: a stored -3 is logged and read as 0. There is no upper
    // limit here; `ProgressString` and `Process` cap what they show.
    currentValue = std::max(stored.current, 0);
    if (currentValue != stored.current) {
        Log::Notice(
            fmt::format("{}: {}: current: {} is out of range, read as 0", QuestStorage::Key(), id, stored.current));
    }
    Actived = stored.actived;
    Passed = stored.passed;
    indexShowUI = stored.indexShownUI;
    for (SubQuest& step : subQuests) {
        // A step without a record keeps the state it has, and a record whose step is gone is
        // ignored.
        const auto entry = stored.subQuests.find(step.id);
        if (entry != stored.subQuests.end() && entry->second) step.BindPersistentData(*entry->second);
    }
}

bool Quest::CheckPassed() {
    if (!std::ranges::all_of(subQuests, &SubQuest::passed)) return false;
    Log::Error(questName + "Passed");
    Passed = true;
    return true;
}

std::string Quest::ProgressString() const {
    const int target = CurrentSubQuest().value;
    // A claim resets the counter, so a passed quest shows its full target instead. With a target
    // of 20, a count of 25 reads "20/20".
    return fmt::format("{}/{}", Passed ? target : std::min(currentValue, target), target);
}

float Quest::Process() const {
    const int target = CurrentSubQuest().value;
    // Also keeps the division below from meeting a zero target: past this line the target is above
    // the count, so a positive count means a positive target. A count of 5 out of 20 gives 0.25.
    if (Passed || currentValue >= target) return 1;
    return currentValue <= 0 ? 0 : static_cast<float>(currentValue) / static_cast<float>(target);
}

// Stops at the last step even if that one is not open, so the index is valid for any ladder that
// has steps. With the first two of four steps passed, the plain rule gives index 2.
size_t Quest::CurrentStep() const {
    size_t step = 0;
    while (step + 1 < subQuests.size() && !IsOpenStep(subQuests[step])) ++step;
    return step;
}

bool Quest::CheckLevelRequire() const { return GameSetting::NextLevel() >= levelRequire; }

bool Quest::HasBeenActived() const { return std::ranges::any_of(subQuests, &SubQuest::Actived); }

std::string Quest::RewardText() const {
    return std::to_string((Passed ? subQuests.back() : CurrentSubQuest()).reward.value);
}

QuestProcessValue Quest::OnChangeData(QuestEvent eventType, int data) {
    if (CurrentSubQuest().subQuestEvent != eventType) return QuestProcessValue::FAILED;
    // The counter has to move first, because `UpdateSubQuest` compares the new count with the
    // target.
    const QuestProcessValue result = OnEvent(eventType, data);
    UpdateSubQuest(eventType);
    return result;
}

void Quest::UpdateSubQuest(QuestEvent eventType) {
    SubQuest& step = CurrentSubQuest();
    if (step.subQuestEvent == eventType) step.UpdateCollected(currentValue);
}

QuestProcessValue Quest::Claim() {
    if (Passed) {
        Log::Error("Quest pass and not claim?");
        return QuestProcessValue::FAILED;
    }
    const bool paid = CurrentSubQuest().Claim();
    // Must follow the payment, since it looks at the flag just set, and precede the return, which
    // reads `Passed`.
    CheckPassed();
    // Any surplus is dropped: 25 counted towards 20 does not give the next step a start of 5.
    currentValue = 0;
    Actived = false;
    if (Passed) Log::Error(questName + " Passed");
    return Passed || paid ? Progress() : QuestProcessValue::FAILED;
}

std::string Quest::ToString() const {
    return fmt::format("{} ({})", questName, boost::core::demangle(typeid(*this).name()));
}

void Quest::InstanceID() {
    if (id.empty()) id = Random::NewGuid();
}
