/*
 * Decides which step of a level ladder is open and when steps lapse, and holds helpers that
 * prepare the quest data.
 */
#include "meta/quests/legacy/QuestKinds.h"

#include "foundation/GameSetting.h"

// With `throwPassIfNotClamp`, the last step decides the whole ladder, and `Passed` is worked out
// anew on each call. Take steps 10, 20 and 30: at next level 21 the first two lapse unless spared,
// and at 31 the quest is passed.
bool LevelLadderQuest::CheckPassed() {
    if (!throwPassIfNotClamp) return Quest::CheckPassed();
    const int nextLevel = GameSetting::NextLevel();
    Passed = subQuests.back().value < nextLevel || subQuests.back().passed;
    for (SubQuest& step : subQuests) {
        if ((Passed || step.value < nextLevel) && !IsSpared(step, Passed)) step.Pass();
    }
    return Passed;
}

std::string LevelLadderQuest::ProgressString() const {
    if (!throwPassIfNotClamp) return Quest::ProgressString();
    return !Passed && currentValue < CurrentSubQuest().value ? "0/1" : "1/1";
}

QuestProcessValue LevelLadderQuest::OnEvent(QuestEvent /*eventType*/, int data) {
    currentValue = data;
    return Progress();
}

bool PassLevelQuest::IsOpenStep(const SubQuest& step) const {
    return (!step.passed && step.Collected) || step.value == GameSetting::NextLevel();
}

bool PassLevelQuest::IsSpared(const SubQuest& step, bool ladderOver) const {
    return step.passed || (step.Collected && !ladderOver);
}

void PassLevelQuest::SetNullID() {
    for (SubQuest& step : subQuests) step.id.clear();
}

void PassLevelQuest::InstanceSubQuestID() {
    for (SubQuest& step : subQuests) step.InstanceID();
}

void PassLevelQuest::SetGold() {
    constexpr int GOLD_PER_STEP = 50;
    for (SubQuest& step : subQuests) step.rewards.at(0).value = GOLD_PER_STEP;
}

// With steps 10, 20 and 30 and next level 15, the open one is 20, unless the first is reached and
// unclaimed.
bool KillBossQuest::IsOpenStep(const SubQuest& step) const {
    return (!step.passed && step.Collected) || step.value >= GameSetting::NextLevel();
}

// `at` throws for a step without `rewards`, so the list must be filled first, as `CopyFirstReward`
// does.
void CollectNormalGemQuest::SetValueAgain() {
    for (SubQuest& step : subQuests) step.reward.value = step.rewards.at(0).value = step.value;
}
