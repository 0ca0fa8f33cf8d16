/*
 * Swaps the image's sprite for the one of the given kind, then fits the image to it, since it
 * would otherwise keep the size of the word before.
 */
#include "scenes/hud/ComplimentText.h"

#include "platform/ui/Image.h"

namespace Cordale::Game::UI {

void ComplimentText::SetComplimentType(ComplimentType type) {
    switch (type) {
    case ComplimentType::Good: complimentImage->sprite = goodSprite; break;
    case ComplimentType::Cool: complimentImage->sprite = coolSprite; break;
    case ComplimentType::Perfect: complimentImage->sprite = perfectSprite; break;
    case ComplimentType::Awesome: complimentImage->sprite = awesomeSprite; break;
    }
    complimentImage->SetNativeSize();
}

} // namespace Cordale::Game::UI
