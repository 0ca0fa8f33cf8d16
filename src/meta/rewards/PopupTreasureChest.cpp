/*
 * Fills the progress popup's two texts and its bar, holding the bar between empty and full.
 */
#include "meta/rewards/PopupTreasureChest.h"

#include "platform/draw/Text.h"
#include "platform/ui/Image.h"

#include <algorithm>

void PopupTreasureChest::OnOpen(const TreasureChestData& data) {
    descriptionText->text = data.description;
    progressText->text = data.progressString;
    progressImage->fillAmount = std::clamp(data.progressValue, 0.f, 1.f);
}
