/*
 * Writes the score into its text, in a colour picked anew each call.
 */
#include "scenes/effects/FadeText.h"

#include "foundation/RandomPicks.h"
#include "platform/draw/Text.h"

void FadeText::SetText(int score, bool /*isElement*/) {
    mText->style.color = ExtensionUtil::PickARandom(colors);
    mText->text = std::to_string(score);
}
