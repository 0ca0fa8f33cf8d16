#pragma once

#include "foundation/Forward.h"
#include "platform/draw/Sprite.h"
#include "platform/objects/Object.h"

namespace Cordale::Game::UI {

enum class ComplimentType { Good, Cool, Perfect, Awesome };

/// The word of praise shown over the board after a strong move.
class ComplimentText : public Component {
public:
    Ref<Image> complimentImage;
    Sprite goodSprite, coolSprite, perfectSprite, awesomeSprite;

    /// A value that is no kind keeps the picture as it is.
    void SetComplimentType(ComplimentType type);
};

} // namespace Cordale::Game::UI
