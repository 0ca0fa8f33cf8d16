/*
 * Fills in one goal with its picture and shows either the tick or the number, never both.
 */
#include "scenes/hud/StartGoalItem.h"

#include "platform/draw/Text.h"
#include "platform/ui/Image.h"

void StartGoalItem::Show(Sprite item, int number, bool isComplete) {
    itemImage->sprite = std::move(item);
    tickImage->object->SetActive(isComplete);
    tickImage->SetNativeSize();
    numberText->object->SetActive(!isComplete);
    numberText->text = number > 0 ? std::to_string(number) : "All";
}
