/*
 * Loads quests from JSON, refuses those with faults, and answers what each one asks, pays and
 * shows. The objects hold authored data; state, sort index, count and drawn reward are read from
 * the stored preferences on each call, under keys built from the quest's name. Load sets that name
 * and QuestGroup::OnCreate then sets guestGroup, which CanActive, ToString and the default icon
 * need.
 */
#include "meta/quests/BaseQuest.h"

#include "board/model/level/EnumDescriptions.h"
#include "board/model/level/Level.h"
#include "board/model/manager/PuzzleMatchManager.h"
#include "foundation/Counting.h"
#include "foundation/FileUtils.h"
#include "foundation/GameSetting.h"
#include "meta/quests/QuestEnumDescriptions.h"
#include "meta/quests/QuestGroup.h"
#include "platform/core/Random.h"
#include "platform/json/EnumNames.h"
#include "platform/json/JsonMapper.h"
#include "platform/storage/Prefs.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <climits>

// The stored state is the member's number, so reordering QuestState would change what saved
// progress means.
BOOST_DESCRIBE_ENUM(QuestState, Waitting, Processing, Complete, Claimed)
BOOST_DESCRIBE_STRUCT(RewardHolder, (), (rewardType, rewardNumber))
BOOST_DESCRIBE_STRUCT(BaseQuest, (), (rewardHolder))
BOOST_DESCRIBE_STRUCT(CollectQuest, (BaseQuest), (TargetNumber))
BOOST_DESCRIBE_STRUCT(GemCollectQuest, (CollectQuest), (color, overriderIcon))
BOOST_DESCRIBE_STRUCT(CollectBugQuest1, (CollectQuest), ())
BOOST_DESCRIBE_STRUCT(NewPassLevelQuest, (BaseQuest), (passLevel))
BOOST_DESCRIBE_STRUCT(NewWinBossQuest, (NewPassLevelQuest), ())

namespace {

// BaseQuest is abstract, so a file has to become one of the classes listed after it; a new kind
// needs an entry here and a description above.
const Json::Subtypes<BaseQuest, CollectQuest, GemCollectQuest, CollectBugQuest1, NewPassLevelQuest, NewWinBossQuest>
    kinds;

constexpr int FIRST_BOSS_WITH_DRAWN_REWARD = 50;
/// The draw is stored as a position in this table.
constexpr std::array<RewardHolder, 4> BOSS_REWARDS{
    {{RewardType::Blender, 1}, {RewardType::HandShovel, 1}, {RewardType::BullDozer, 1}, {RewardType::ExtraMoves, 1}}};

} // namespace

std::string NameOf(QuestState state) { return EnumName(state); }

std::shared_ptr<BaseQuest> BaseQuest::Load(const std::string& path) {
    auto quest = FileUtils::LoadJsonFile<std::shared_ptr<BaseQuest>>(path).value_or(nullptr);
    if (!quest) throw Json::Error(path + ".json: expected a quest");
    if (const auto fault = quest->FindFault()) throw Json::Error(path + ".json: " + *fault);
    // "QuestData/Bug/Bug_3" gives "Bug_3". Without a slash, npos + 1 wraps to 0 and the whole path
    // is the name.
    quest->name = path.substr(path.rfind('/') + 1);
    return quest;
}

// enum_to_string hands back its default, here nullptr, when no described member has the number.
std::optional<std::string> BaseQuest::FindFault() const {
    // A file may give the kind as any number.
    if (!boost::describe::enum_to_string(rewardHolder.rewardType, nullptr)) {
        return fmt::format("rewardHolder.rewardType: {} stands for nothing", static_cast<int>(rewardHolder.rewardType));
    }
    return FaultOfReward(rewardHolder.rewardNumber, "rewardHolder.rewardNumber");
}

std::optional<std::string> CollectQuest::FindFault() const {
    // A target of 0 would be met by a count of 0, before anything is collected.
    if (auto fault = FaultOutside(TargetNumber, 1, MOST_TO_COLLECT, "TargetNumber")) return fault;
    return BaseQuest::FindFault();
}

std::optional<std::string> GemCollectQuest::FindFault() const {
    if (static_cast<int>(color) < 0 || static_cast<int>(color) >= PLAYABLE_COLOR_COUNT) {
        return fmt::format("color: {} is none of the six plain colours", static_cast<int>(color));
    }
    if (!Sprite::Exists(overriderIcon)) return fmt::format("overriderIcon: there is no picture \"{}\"", overriderIcon);
    return CollectQuest::FindFault();
}

std::optional<std::string> NewPassLevelQuest::FaultOfLevel() const {
    if (passLevel < 1 || !GameSetting::ExistLevel(passLevel)) {
        return fmt::format("passLevel: there is no level {}", passLevel);
    }
    return std::nullopt;
}

std::optional<std::string> NewPassLevelQuest::FindFault() const {
    if (auto fault = FaultOfLevel()) return fault;
    return BaseQuest::FindFault();
}

// A bad authored reward refuses a boss quest at level 30 but not one at level 60, where only the
// level and its boss are checked.
std::optional<std::string> NewWinBossQuest::FindFault() const {
    // From the first boss with a drawn reward on, the authored one is never paid.
    if (passLevel < FIRST_BOSS_WITH_DRAWN_REWARD) {
        if (auto fault = NewPassLevelQuest::FindFault()) return fault;
    } else if (auto fault = FaultOfLevel()) {
        return fault;
    }
    // BossQuestIcon opens the level's file, so this has to follow the check that the level exists.
    if (!BossQuestIcon(passLevel)) return fmt::format("passLevel: level {} has no boss", passLevel);
    return std::nullopt;
}

QuestState BaseQuest::State() const {
    const std::string key = HeaderKey + name;
    // Tested first, so that a quest with nothing stored is not reported as damaged.
    if (!Prefs::HasKey(key)) return QuestState::Waitting;
    const int stored = Prefs::GetInt(key, -1);
    if (stored >= 0 && stored <= static_cast<int>(QuestState::Claimed)) return static_cast<QuestState>(stored);
    const QuestState byPlace = StateByPlace();
    Prefs::NameDamaged(key, fmt::format("{} stands for no state of a quest, read as {}",
                                        Json::Head(Prefs::GetAsJson(key).value_or("")), NameOf(byPlace)));
    return byPlace;
}

// Judges by the chain's stored index alone. With the index at 2, quests 0 and 1 read as Claimed,
// quest 2 as Processing if the group is active, and quest 3 as Waitting. Complete is not guessed:
// QuestGroup::UpdateState raises the current quest to it when its condition holds.
QuestState BaseQuest::StateByPlace() const {
    if (!guestGroup) return QuestState::Waitting;
    const auto& chain = guestGroup->quests;
    const auto place = std::ranges::find(chain, name, &BaseQuest::name) - chain.begin();
    const int current = guestGroup->QuestIndex();
    if (place < current) return QuestState::Claimed;
    if (place > current || !guestGroup->IsActive()) return QuestState::Waitting;
    return QuestState::Processing;
}

void BaseQuest::SetState(QuestState state) { Prefs::SetInt(HeaderKey + name, static_cast<int>(state)); }

// The key extends that of the state: quest "Bug_3" uses "QuestHeaderBug_3" and
// "QuestHeaderBug_3SortIndex".
int BaseQuest::SortIndex() const { return Prefs::GetIntWithin(HeaderKey + name + SortIndexKey, 0, INT_MAX); }

void BaseQuest::SetSortIndex(int index) { Prefs::SetInt(HeaderKey + name + SortIndexKey, index); }

std::string BaseQuest::ToString() const {
    return fmt::format("Quest Group: {} Quest Name: {} state: {}", guestGroup->object->name, name, NameOf(State()));
}

// The state is tested before the place, so the throw can only meet a quest that still waits. The
// quest before it need not be claimed; Complete is enough.
bool BaseQuest::CanActive() const {
    if (State() != QuestState::Waitting) return false;
    const auto& chain = guestGroup->quests;
    const auto place = std::ranges::find(chain, name, &BaseQuest::name);
    if (place == chain.end()) {
        throw std::runtime_error(fmt::format("QUEST NOT FOUND IN GROUP: \n Group Name: {}\n Quest Name: {}",
                                             guestGroup->object->name, name));
    }
    // The first quest has no predecessor, and std::prev must not be applied to begin().
    if (place == chain.begin()) return true;
    const QuestState before = (*std::prev(place))->State();
    return before == QuestState::Complete || before == QuestState::Claimed;
}

Sprite BaseQuest::GetIcon() const { return guestGroup->questIcon; }

// A count may pass the target, by what one move collects.
int CollectQuest::CurrentCollectNumber() const { return Prefs::GetIntWithin(GetCollectKey(), 0, INT_MAX); }

void CollectQuest::SetCurrentCollectNumber(int number) { Prefs::SetInt(GetCollectKey(), number); }

// Changes the count but not the state; the quest turns Complete at the next
// QuestGroup::UpdateState.
void CollectQuest::Collect(int amount) { SetCurrentCollectNumber(SaturatingSum(CurrentCollectNumber(), amount)); }

void CollectQuest::StartProgress() {
    BaseQuest::StartProgress();
    SetCurrentCollectNumber(0);
}

std::string CollectQuest::GetDescription() const {
    return fmt::format("Collect {} {}", TargetNumber, guestGroup->QuestName);
}

// A quest for level 10 is complete once NextLevel is 11. No progress of its own is kept, so a
// level won before the quest started counts too.
bool NewPassLevelQuest::IsComplete() const { return passLevel < PuzzleMatchManager::NextLevel(); }

std::string NewPassLevelQuest::GetDescription() const { return fmt::format("Pass Level {}", passLevel); }

// From level 50 on, the first call draws a reward and stores its position, and later calls return
// the same one: a stored 2 pays one BullDozer. Reordering BOSS_REWARDS would therefore change
// rewards already drawn.
RewardHolder NewWinBossQuest::RewardHolder() const {
    if (passLevel < FIRST_BOSS_WITH_DRAWN_REWARD) return rewardHolder;
    const std::string key = "NewWinBossQuest" + name;
    // A missing entry gives -1, which becomes a huge size_t, so the single comparison below
    // catches negative, missing and too large positions.
    const auto drawn = [&key] { return static_cast<size_t>(Prefs::GetInt(key, -1)); };
    if (drawn() >= BOSS_REWARDS.size()) {
        if (Prefs::HasKey(key)) {
            Prefs::NameDamaged(key, fmt::format("{} is no place in the table of rewards, drawn again",
                                                Json::Head(Prefs::GetAsJson(key).value_or(""))));
        }
        Prefs::SetInt(key, Random::Range(0, static_cast<int>(BOSS_REWARDS.size())));
    }
    return BOSS_REWARDS.at(drawn());
}

Sprite NewWinBossQuest::GetIcon() const {
    Sprite icon = BossQuestIcon(passLevel);
    if (!icon) throw std::runtime_error(fmt::format("Level: {} not exist a boss", passLevel));
    return icon;
}

std::string NewWinBossQuest::GetDescription() const { return fmt::format("Win Boss At Level  {}", passLevel); }

// The level's file must exist, as the result of loading it is dereferenced unchecked. Each call
// loads the file again.
Sprite BossQuestIcon(int level) {
    const BossType boss = FileUtils::LoadLevelFile(level)->boss.type;
    return boss == BossType::None ? Sprite() : Sprite("BossQuestIcon/" + NameOf(boss));
}
