#include "scenes/hud/UpdateBackgroundScore.h"

#include "platform/draw/Text.h"

namespace {

constexpr float BONUS_WIDTH = 40;
/// As a share of the text's size.
constexpr float DIGIT_WIDTH = 0.68f;

} // namespace

void UpdateBackgroundScore::OnCreate() {
    minWidth = object->Size().x;
    height = object->Size().y;
}

void UpdateBackgroundScore::OnFrame() {
    if (scoreText->text.size() == lastScoreLenght) return;
    UpdateWidth();
    lastScoreLenght = scoreText->text.size();
}

void UpdateBackgroundScore::UpdateWidth() {
    const float width = GetTextWidth(scoreText) + BONUS_WIDTH;
    if (width >= minWidth) object->SetSize({width, height});
}

// All digits are equally wide, so a score is measured without a font, which a game that is not drawn does not have.
float UpdateBackgroundScore::GetTextWidth(Ref<Text> text) {
    return static_cast<float>(text->text.size()) * text->style.size * DIGIT_WIDTH;
}
