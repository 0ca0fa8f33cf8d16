#include "modes/boss/HealthBar.h"

#include "platform/draw/Text.h"
#include "platform/ui/Image.h"

#include <algorithm>

void HealthBar::SetAmout(std::string text, float fraction) {
    // Written so that a fraction that is not a number, as of a boss with no health at all, shows as empty.
    fillImage->fillAmount = fraction > 0 ? std::min(fraction, 1.f) : 0;
    healthText->text = std::move(text);
}
