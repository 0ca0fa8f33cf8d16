/*
 * Gives each button of the tray its stock, or hides it where the level's rules say so.
 */
#include "scenes/boosters/BoosterBar.h"

#include "board/model/level/Level.h"
#include "foundation/GameSetting.h"
#include "scenes/boosters/BuyBoosterButton.h"

namespace Cordale::Game::UI {

void BoosterBar::SetData(const Level& level) {
    for (const Ref<BuyBoosterButton> button : buttons) {
        const auto rule = level.availableBoosters.find(button->boosterType);
        // A booster with no entry in the level counts as allowed; only an entry of false hides its
        // button.
        if (rule == level.availableBoosters.end() || rule->second) {
            button->UpdateAmount(GameSetting::GetBoosterNumber(button->boosterType));
        } else {
            button->object->SetActive(false);
        }
    }
}

} // namespace Cordale::Game::UI
