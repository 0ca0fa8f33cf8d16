/*
 * Slides the crab onto a cell from its left, plays its two clips there and switches it off again.
 * Before its first appearance it follows the resting place frame by frame.
 */
#include "modes/duel/MicroCua.h"

#include "board/model/level/Level.h"
#include "board/model/manager/PuzzleMatchManager.h"
#include "platform/animation/Rig.h"
#include "platform/tween/Tween.h"

namespace {

constexpr Vec2 APPROACH{0.5f, 0};
constexpr float APPROACH_TIME = 0.3f;
constexpr float CLIP_TIME = 0.5f;
constexpr float HIDE_TIME = 0.2f;

} // namespace

void MicroCua::OnCreate() {
    Instance = this;
    const Level& level = *PuzzleMatchManager::Instance->lastSelectLevel;
    if (!level.ContainGoal<BossPvPGoal>()) Hide();
}

void MicroCua::OnFrame() {
    if (resting && restingPlace) SetPosition(restingPlace->Position());
}

void MicroCua::SetSkin(const std::string& skin) { Get<Rig>()->SetSkin(skin); }

Routine MicroCua::IeAppear(Vec2 position) {
    // Cleared before the move, or OnFrame would pull the crab back to its resting place during the
    // slide.
    resting = false;
    object->SetScale(1);
    object->SetActive(true);
    SetPosition(position - APPROACH);
    // The slide takes 0.3 s of the first clip's 0.5 s, so the crab stands on the cell before the
    // second starts.
    Tweens::Move(object, position, APPROACH_TIME);
    Get<Rig>()->Play(AppearAnimation);
    co_await Seconds(CLIP_TIME);
    Get<Rig>()->Play(CutAnimation);
    co_await Seconds(CLIP_TIME);
}

Routine MicroCua::IeHide() {
    Hide();
    co_await Seconds(HIDE_TIME);
}

void MicroCua::Hide() {
    Tweens::KillAll(object);
    object->SetActive(false);
}
