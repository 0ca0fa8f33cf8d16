#pragma once

#include "foundation/Forward.h"
#include "platform/ui/Image.h"

namespace Cordale::Core {

/// Shows one of two pictures on its object's image, for an on/off button.
class SpriteSwapper : public Component {
public:
    Sprite enabledSprite;
    Sprite disabledSprite;

    /// Chooses the picture. It hides `Component::SetEnabled`, for which a swapper has no use.
    void SetEnabled(bool spriteEnabled) { Get<Image>()->sprite = spriteEnabled ? enabledSprite : disabledSprite; }
    void SwapSprite() { SetEnabled(Get<Image>()->sprite != enabledSprite); }
};

} // namespace Cordale::Core
