#pragma once

#include "foundation/PersistentDataStorage.h"
#include "meta/quests/QuestEvent.h"
#include "meta/rewards/Reward.h"
#include "meta/rewards/SpinRewardData.h"

#include <memory>
#include <string>
#include <vector>

enum class QuestProcessValue { PROGRESSING, PASSED, FAILED };
enum class QuestStatus { PASS, REWARD };

/// One reward of a legacy step. Here and in the other legacy records an icon is the name of a sprite.
struct QuestRewardType {
    RewardType rewardType = RewardType::Gold;
    int value = 0;
    std::string rewardIcon{};
};

/// Something whose state can be put into a store and taken back.
class IDataPersistent {
public:
    virtual ~IDataPersistent() = default;
    virtual std::shared_ptr<AbstractPersistentData> GetPersistentData() const = 0;
    /// Throws for a record of another class.
    virtual void BindPersistentData(const AbstractPersistentData& record) = 0;
};

/// A quest of the older model that is kept beside the live one: a short ladder of steps, each with its own target and
/// rewards. Play reports nothing to these.
class Quest : public IDataPersistent {
public:
    struct PersistentData : AbstractPersistentData {
        int current = 0;
        bool actived = false;
        bool passed = false;
        int indexShownUI = 0;
        RecordStore::Records subQuests;
    };

    /// One step of the ladder.
    struct SubQuest {
        struct PersistentData : AbstractPersistentData {
            std::string id;
            bool passed = false;
            bool collected = false;
            bool actived = false;
        };

        std::string id;
        QuestEvent subQuestEvent = QuestEvent::PassLevel;
        /// The target count, or the level to win.
        int value = 0;
        QuestRewardType reward;
        std::vector<QuestRewardType> rewards;
        std::string description;
        std::string icon, rewardPopUpIcon, glowRewardPopUpIcon;
        bool Actived = false;
        bool passed = false;
        /// The target is reached and the step waits to be claimed.
        bool Collected = false;

        /// Pays `rewards`; false for a step that is passed already.
        bool Claim();
        void Pass();
        void UpdateCollected(int current);
        std::vector<SpinRewardData> GetRewardData() const;
        std::shared_ptr<AbstractPersistentData> GetPersistentData() const;
        void BindPersistentData(const AbstractPersistentData& record);

        // For preparing the data.
        void InstanceID();
        void SetDescription();
    };

    static constexpr size_t UNAUTHORED_STEPS = 5;

    int index = 0;
    int indexShowUI = 0;
    std::string questName;
    int levelRequire = 0;
    std::string id;
    /// Steps for levels that the player has left behind lapse, even if they were never claimed.
    bool throwPassIfNotClamp = false;
    /// Never empty.
    std::vector<SubQuest> subQuests = std::vector<SubQuest>(UNAUTHORED_STEPS);
    int currentValue = 0;
    bool Passed = false;
    /// The quest is on show.
    bool Actived = false;

    std::shared_ptr<AbstractPersistentData> GetPersistentData() const override;
    void BindPersistentData(const AbstractPersistentData& record) override;
    /// Sets `Passed` when every step is done.
    virtual bool CheckPassed();
    virtual std::string ProgressString() const;
    /// From 0 to 1.
    virtual float Process() const;
    virtual QuestProcessValue OnEvent(QuestEvent eventType, int data) = 0;

    /// The step being worked on; the last one when there is no other.
    const SubQuest& CurrentSubQuest() const { return subQuests[CurrentStep()]; }
    SubQuest& CurrentSubQuest() { return subQuests[CurrentStep()]; }

    const std::vector<QuestEvent>& Events() const { return questEvent; }
    void SetEvent(std::vector<QuestEvent> events) { questEvent = std::move(events); }
    bool CheckLevelRequire() const;
    bool HasBeenActived() const;
    bool CanShowInUIWhenAppeared() const { return !Passed && Actived; }
    bool CanShowInUIWhenNotShown() const { return !Passed && !HasBeenActived() && CheckLevelRequire(); }
    void Activate() { Actived = CurrentSubQuest().Actived = true; }
    void DeActivate() { Actived = false; }
    Sprite Icon() const { return Sprite(CurrentSubQuest().icon); }
    Sprite RewardIcon() const { return Sprite(CurrentSubQuest().reward.rewardIcon); }
    const std::string& Description() const { return CurrentSubQuest().description; }
    std::string RewardText() const;
    bool Notice() const { return !Passed && CurrentSubQuest().Collected; }
    QuestStatus Status() const { return subQuests.empty() ? QuestStatus::PASS : QuestStatus::REWARD; }

    /// `FAILED` when the current step does not listen to the event.
    QuestProcessValue OnChangeData(QuestEvent eventType, int data);
    void UpdateSubQuest(QuestEvent eventType);
    /// Pays the current step, reached or not, and starts the next from 0.
    QuestProcessValue Claim();
    /// Gives a quest without an id a new one.
    void InstanceID();
    /// Its title and kind, for the log.
    std::string ToString() const;

protected:
    explicit Quest(std::vector<QuestEvent> events) : questEvent(std::move(events)) {}
    QuestProcessValue Progress() const { return Passed ? QuestProcessValue::PASSED : QuestProcessValue::PROGRESSING; }

private:
    virtual bool IsOpenStep(const SubQuest& step) const { return !step.passed; }
    size_t CurrentStep() const;

    std::vector<QuestEvent> questEvent;
};
