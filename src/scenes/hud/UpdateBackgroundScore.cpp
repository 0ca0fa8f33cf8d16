/*
 * Measures the score text when its length changes and fits the box to it.
 */
#include "scenes/hud/UpdateBackgroundScore.h"

#include "platform/draw/Text.h"

namespace {

constexpr float BONUS_WIDTH = 40;

} // namespace

void UpdateBackgroundScore::OnCreate() {
    minWidth = object->Size().x;
    height = object->Size().y;
}

void UpdateBackgroundScore::OnFrame() {
    // Going from 98 to 99 costs no measuring; going from 99 to 100 does.
    if (scoreText->text.size() == lastScoreLenght) return;
    UpdateWidth();
    lastScoreLenght = scoreText->text.size();
}

void UpdateBackgroundScore::UpdateWidth() {
    const float width = GetTextWidth(scoreText) + BONUS_WIDTH;
    // A narrower result leaves the box as it is; `ResetWidth` brings back the first size.
    if (width >= minWidth) object->SetSize({width, height});
}

float UpdateBackgroundScore::GetTextWidth(Ref<Text> text) { return text->PreferredWidth(); }
