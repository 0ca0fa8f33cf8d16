#include "scenes/hud/CuteAnimal.h"

#include "foundation/RandomPicks.h"
#include "foundation/TaskUtil.h"
#include "platform/animation/Rig.h"
#include "scenes/hud/GoalUiElement.h"

#include <numeric>

namespace {

constexpr float LOSE_DELAY = 1;

} // namespace

// The appear clip starts here, not on the first run, so that the animal is never drawn in its rest pose before it.
void CuteAnimal::OnCreate() {
    skeAni = Get<Rig>();
    skeAni->ExpectClip(appearAni);
    skeAni->Play(appearAni);
}

// Not on the first run: an appear clip that the rig lacks ends in the frame that shows the widget.
void CuteAnimal::OnActivate() { skeAni->onComplete.Subscribe(this, &CuteAnimal::OnClipComplete); }

void CuteAnimal::OnDeactivate() { skeAni->onComplete.Unsubscribe(this); }

// Any clip counts as the landing: a goal completed early cuts the appear clip short, and its bubble must still show.
void CuteAnimal::OnClipComplete(const std::string& clip) {
    if (isFallingComplete) return;
    if (clip == appearAni) skeAni->Play(idleAni, Repeat::Loop);
    isFallingComplete = true;
    uiElement->AppearBubble();
}

void CuteAnimal::PlayCollectItem() {
    if (isFallingComplete) PlayThenIdle(questProgressAni);
}

void CuteAnimal::PlayQuestCompletedOnceTime() { PlayThenIdle(questFinishAni); }

void CuteAnimal::PlayWinAnimation() { skeAni->Play(winAni, Repeat::Loop); }

void CuteAnimal::PlayQuestCompletedLoop(bool isCompleted) {
    skeAni->Play(isCompleted ? questFinishAni : loseAni, Repeat::Loop);
}

void CuteAnimal::QuestLose() {
    TaskUtil::Schedule(
        this, [this] { PlayQuestCompletedLoop(false); }, LOSE_DELAY);
}

void CuteAnimal::PlayThenIdle(const std::string& clip) {
    skeAni->Play(clip);
    skeAni->Queue(idleAni, Repeat::Loop);
}

void StoreCuteAnimalDisplay::SetupDisplayAnimals(int number) {
    std::vector<int> kinds(CuteAnimal::KIND_COUNT);
    std::iota(kinds.begin(), kinds.end(), 0);
    animalIndexList = ExtensionUtil::PickSomeRandoms(kinds, number);
}
