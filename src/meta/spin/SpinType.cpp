/*
 * Maps each kind of prize to its name and to the coins or boosters it pays.
 */
#include "meta/spin/SpinType.h"

#include "board/model/manager/CoinsSystem.h"
#include "board/model/manager/PuzzleMatchManager.h"
#include "meta/rewards/Reward.h"

#include <algorithm>
#include <array>
#include <limits>

std::string NameOf(SpinType type) {
    // Must keep the order of the enum, whose value is the index; at() throws for a value past the
    // end.
    constexpr std::array NAMES{"Gold", "HandShovel", "Bulldozey", "Fivetastic", "None", "MiniTwister"};
    return NAMES.at(static_cast<size_t>(type));
}

void Grant(SpinType type, int64_t amount) {
    // Beyond these ends a cast would pay a different number, even one below 0.
    const int count = static_cast<int>(std::clamp<int64_t>(amount, 0, std::numeric_limits<int>::max()));
    switch (type) {
    case SpinType::Gold: PuzzleMatchManager::Instance->coinsSystem->BuyCoins(count); break;
    case SpinType::HandShovel: AddBooster(BoosterType::Shovel, count); break;
    case SpinType::Bulldozey: AddBooster(BoosterType::Bulldozer, count); break;
    case SpinType::Fivetastic: AddBooster(BoosterType::ExtraMoves, count); break;
    case SpinType::MiniTwister: AddBooster(BoosterType::Blender, count); break;
    case SpinType::None: break;
    }
}
