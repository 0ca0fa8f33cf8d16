#pragma once

#include "foundation/Forward.h"
#include "platform/objects/Object.h"

#include <vector>

namespace Cordale::Game::UI {

/// The tray of booster buttons.
class BoosterBar : public Component {
public:
    std::vector<Ref<BuyBoosterButton>> buttons;

    /// Hides the boosters that the level forbids and shows the stock of the others.
    void SetData(const Level& level);
};

} // namespace Cordale::Game::UI
