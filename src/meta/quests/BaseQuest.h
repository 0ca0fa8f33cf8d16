#pragma once

// The kinds of live quest. Each quest is a resource below "QuestData/"; its progress lives in the stored preferences
// under the resource's name, so no two quests may share one and a shipped quest is never renamed.

#include "meta/rewards/Reward.h"
#include "platform/draw/Sprite.h"

#include <memory>
#include <optional>
#include <string>

class QuestGroup;

/// The most that a quest may ask to collect.
inline constexpr int MOST_TO_COLLECT = 1'000'000;

/// Stored as a number. A quest only ever moves forward through these.
enum class QuestState { Waitting, Processing, Complete, Claimed };

std::string NameOf(QuestState state);

/// One link of a `QuestGroup`'s chain.
class BaseQuest {
public:
    static constexpr const char* HeaderKey = "QuestHeader";
    static constexpr const char* SortIndexKey = "SortIndex";

    /// Throws `Json::Error`, naming the file and the fault, when the resource is no quest or fails `FindFault`.
    static std::shared_ptr<BaseQuest> Load(const std::string& path);
    virtual ~BaseQuest() = default;

    std::string name;
    Ref<QuestGroup> guestGroup;
    ::RewardHolder rewardHolder;

    QuestState State() const;
    void SetState(QuestState state);
    /// Started and not yet claimed, so the panel lists it.
    bool IsListed() const { return State() == QuestState::Processing || State() == QuestState::Complete; }
    /// Rises with the order in which quests were started.
    int SortIndex() const;
    void SetSortIndex(int index);
    /// Its group, name and state, for the log.
    std::string ToString() const;

    virtual ::RewardHolder RewardHolder() const { return rewardHolder; }
    /// Whether it waits and the quest before it is done. Throws when its group does not hold it.
    virtual bool CanActive() const;
    virtual void StartProgress() { SetState(QuestState::Processing); }
    virtual Sprite GetIcon() const;
    virtual bool IsComplete() const = 0;
    virtual std::string GetDescription() const = 0;
    /// The first of its numbers or names that would pay wrongly or could never be shown, as "member: fault".
    virtual std::optional<std::string> FindFault() const;

private:
    /// What the quest's place in its chain says of it, for a stored state that stands for nothing.
    QuestState StateByPlace() const;
};

/// Complete when its counter reaches `TargetNumber`.
class CollectQuest : public BaseQuest {
public:
    int TargetNumber = 0;

    int CurrentCollectNumber() const;
    void SetCurrentCollectNumber(int number);
    void Collect(int amount);

    void StartProgress() override;
    bool IsComplete() const override { return CurrentCollectNumber() >= TargetNumber; }
    std::string GetDescription() const override;
    std::optional<std::string> FindFault() const override;

private:
    std::string GetCollectKey() const { return name + "_Collect"; }
};

/// Counts the exploded candies of one colour.
class GemCollectQuest : public CollectQuest {
public:
    CandyColor color = CandyColor::Blue;
    /// The name of a sprite.
    std::string overriderIcon;

    Sprite GetIcon() const override { return Sprite(overriderIcon); }
    std::optional<std::string> FindFault() const override;
};

class CollectBugQuest1 : public CollectQuest {};

/// Complete once `passLevel` has been won.
class NewPassLevelQuest : public BaseQuest {
public:
    int passLevel = 0;

    bool IsComplete() const override;
    std::string GetDescription() const override;
    std::optional<std::string> FindFault() const override;

protected:
    std::optional<std::string> FaultOfLevel() const;
};

/// Asks for the win over a classic boss. The later ones pay a booster that is drawn once and remembered.
class NewWinBossQuest : public NewPassLevelQuest {
public:
    ::RewardHolder RewardHolder() const override;
    /// Throws when the level has no boss.
    Sprite GetIcon() const override;
    std::string GetDescription() const override;
    std::optional<std::string> FindFault() const override;
};

/// The picture of the level's classic boss; empty when it has none.
Sprite BossQuestIcon(int level);
