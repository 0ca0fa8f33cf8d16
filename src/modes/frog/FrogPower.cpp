/*
 * Feeds collected candies into the bar one by one and draws them as whole hops and dots. AddPower
 * only raises `powerNumber`; the endless Fill loop moves units from there to `powerUI`, and Jump
 * takes five out again.
 */
#include "modes/frog/FrogPower.h"

#include "board/model/manager/PuzzleMatchManager.h"
#include "modes/frog/FrogPrince.h"
#include "platform/draw/Text.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace {

constexpr int HOP = FrogPrince::CandyNumberAJump;

void Pulse(Ref<Object> object) {
    // Restarting from scale 1 keeps a pulse cut off halfway from becoming the size the next one
    // returns to.
    Tweens::KillAll(object);
    object->SetScale(1);
    Tweens::Scale(object, 1.1f, 0.2f).SetLoops(2, LoopType::Yoyo);
}

} // namespace

void FrogPower::OnCreate() {
    Start(Fill());
    if (PuzzleMatchManager::Instance->lastSelectLevel->id != FROG_TUTORIAL_LEVEL) Get<Canvas>()->Remove();
}

Routine FrogPower::Fill() {
    while (true) {
        co_await Seconds(AddPowerRateTime);
        // At the default rate, 10 waiting units take about a second to enter.
        if (powerNumber <= 0) continue;
        --powerNumber;
        Display(++powerUI);
    }
}

void FrogPower::Reset() {
    powerNumber = 0;
    powerUI = 0;
    Display(0);
}

void FrogPower::Jump() {
    powerUI -= HOP;
    Display(powerUI);
}

void FrogPower::Display(int units) {
    // 13 units show "2" and three dots; 10 show "2", no dots and a pulse.
    powerText->text = std::to_string(units / HOP);
    if (units > 0 && units % HOP == 0) Pulse(powerText->object);
    for (int i = 0; i < std::ssize(dots); ++i) dots[i]->object->SetActive(i < units % HOP);
}

void FrogPower::SetColor(CandyColor shownColor) {
    const auto& look = PuzzleMatchManager::Instance->candyData.GetCandyColorData(shownColor);
    for (const Ref<Image> dot : dots) dot->sprite = look.powerFrogDot;
    powerText->style.color = look.startColor;
}
