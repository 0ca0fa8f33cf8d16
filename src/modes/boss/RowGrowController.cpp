/*
 * Fades a set of shared sprites in and out over board cells. IERun places them along a row and
 * lights them one after another, while FadeInCell and FadeOutCell light and darken one sprite,
 * named by the same index in both calls.
 */
#include "modes/boss/RowGrowController.h"

#include "board/model/level/Level.h"
#include "board/model/manager/PuzzleMatchManager.h"
#include "platform/draw/Renderers.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float MARK_FADE_TIME = 0.2f;

// Ends the sprite's running tweens before clearing it, as a leftover fade would go on changing the
// alpha.
void PutOut(Ref<SpriteRenderer> cell) {
    Tweens::KillAll(cell);
    cell->color = WHITE.WithAlpha(0);
}

} // namespace

void RowGrowController::OnCreate() {
    Instance = this;
    const Level& level = *PuzzleMatchManager::Instance->lastSelectLevel;
    object->SetActive(level.ContainGoal<KillNewBoss1Goal>() || level.ContainGoal<BossPvPGoal>());
}

Routine RowGrowController::IERun(std::vector<Ref<Object>> row) {
    SetupCells(row);
    for (const Ref<SpriteRenderer> cell : cells) {
        FadeCell(cell);
        co_await Seconds(speedTime);
    }
    // The last fade takes 0.2 + 0.1 = 0.3 s by default, so the routine ends only when the row is
    // dark.
    co_await Seconds(cellFadeOutTime + cellFadeTime);
}

void RowGrowController::SetupCells(const std::vector<Ref<Object>>& row) {
    for (size_t i = 0; i < cells.size(); ++i) {
        // Sprites past the row's end, or facing an empty entry, shrink to nothing but keep their
        // turn in the sweep.
        const bool isShown = i < row.size() && row[i];
        cells[i]->object->SetScale(isShown ? 1 : 0);
        if (isShown) cells[i]->SetPosition(row[i]->Position());
    }
}

void RowGrowController::FadeCell(Ref<SpriteRenderer> cell) const {
    PutOut(cell);
    Sequence(cell)
        .Append(Tweens::Fade(cell, CellAlpha, cellFadeTime).SetEase(Ease::InOutSine))
        .Append(Tweens::Fade(cell, 0, cellFadeOutTime).SetEase(Ease::InOutSine));
}

void RowGrowController::FadeInCell(Vec2 position, int cellIndex) {
    const Ref<SpriteRenderer> cell = cells.at(cellIndex);
    PutOut(cell);
    cell->SetPosition(position);
    Tweens::Fade(cell, CellAlpha, MARK_FADE_TIME).SetEase(Ease::InOutSine);
}

void RowGrowController::FadeOutCell(Vec2 /*position*/, int cellIndex) {
    Tweens::Fade(cells.at(cellIndex), 0, MARK_FADE_TIME).SetEase(Ease::InOutSine);
}
