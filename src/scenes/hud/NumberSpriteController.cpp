/*
 * Looks up the picture of one digit and refuses a number that has no entry in the array.
 */
#include "scenes/hud/NumberSpriteController.h"

#include <stdexcept>

Sprite NumberSpriteController::GetSprite(int number) const {
    if (number < 0 || number >= std::ssize(numbers)) throw std::out_of_range("number need int range 0-9");
    return numbers[number];
}
