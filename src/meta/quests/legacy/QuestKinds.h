#pragma once

// The kinds of legacy quest.

#include "foundation/Counting.h"
#include "meta/quests/legacy/Quest.h"

/// A ladder whose steps are levels to win.
class LevelLadderQuest : public Quest {
public:
    bool CheckPassed() override;
    std::string ProgressString() const override;
    float Process() const override { return Passed || CurrentSubQuest().Collected ? 1 : 0; }
    QuestProcessValue OnEvent(QuestEvent eventType, int data) override;

protected:
    explicit LevelLadderQuest(QuestEvent event) : Quest({event}) {}

private:
    /// Whether a step stays as it is while others lapse; `ladderOver` tells that all of them are behind the player.
    virtual bool IsSpared(const SubQuest& step, bool ladderOver) const = 0;
};

class PassLevelQuest : public LevelLadderQuest {
public:
    PassLevelQuest() : LevelLadderQuest(QuestEvent::PassLevel) {}

    // For preparing the data.
    void SetNullID();
    void InstanceSubQuestID();
    void SetGold();

private:
    bool IsOpenStep(const SubQuest& step) const override;
    bool IsSpared(const SubQuest& step, bool ladderOver) const override;
};

class KillBossQuest : public LevelLadderQuest {
public:
    KillBossQuest() : LevelLadderQuest(QuestEvent::KillBoss) {}

private:
    bool IsOpenStep(const SubQuest& step) const override;
    bool IsSpared(const SubQuest& /*step*/, bool /*ladderOver*/) const override { return false; }
};

/// A ladder whose steps add up what the given events report.
template <QuestEvent... Counted> class CountingQuest : public Quest {
public:
    CountingQuest() : Quest({Counted...}) {}

    QuestProcessValue OnEvent(QuestEvent /*eventType*/, int data) override {
        currentValue = SaturatingSum(currentValue, data);
        return Progress();
    }
};

class CollectBugQuest : public CountingQuest<QuestEvent::CollectBug> {};
class CollectMonkeyQuest : public CountingQuest<QuestEvent::CollectMonkey> {};
class CollectTeddyQuest : public CountingQuest<QuestEvent::CollectTeddy> {};
class CollectStripedCandyQuest : public CountingQuest<QuestEvent::CollectStripedCandy> {};
class CollectWrapCandyQuest : public CountingQuest<QuestEvent::CollectWrapCandy> {};
class CollectColorBombQuest : public CountingQuest<QuestEvent::CollectColorBoom> {};

class CollectBiscuiteQuest : public CountingQuest<QuestEvent::CollectBiscuite> {
public:
    /// For preparing the data; this kind has nothing to save.
    template <class T> static void SaveClass() {}
};

class DestroyIceCubeQuest : public CountingQuest<QuestEvent::DestroyIceCube> {
public:
    /// For preparing the data; this kind has nothing to set.
    static void SetData() {}
};

class CollectNormalGemQuest
    : public CountingQuest<QuestEvent::CollectBlueGem, QuestEvent::CollectGreenGem, QuestEvent::CollectOrangeGem,
                           QuestEvent::CollectPurpleGem, QuestEvent::CollectRedGem, QuestEvent::CollectYellowGem> {
public:
    /// For preparing the data: every step pays as much as it asks.
    void SetValueAgain();
};
