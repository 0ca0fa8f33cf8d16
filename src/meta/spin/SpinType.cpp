#include "meta/spin/SpinType.h"

#include "board/model/manager/CoinsSystem.h"
#include "board/model/manager/PuzzleMatchManager.h"
#include "meta/rewards/Reward.h"

std::string NameOf(SpinType type) {
    constexpr std::array NAMES{"Gold", "HandShovel", "Bulldozey", "Fivetastic", "None", "MiniTwister"};
    return NAMES.at(static_cast<size_t>(type));
}

void Grant(SpinType type, int64_t amount) {
    const int count = static_cast<int>(amount);
    switch (type) {
    case SpinType::Gold: PuzzleMatchManager::Instance->coinsSystem->BuyCoins(count); break;
    case SpinType::HandShovel: AddBooster(BoosterType::Shovel, count); break;
    case SpinType::Bulldozey: AddBooster(BoosterType::Bulldozer, count); break;
    case SpinType::Fivetastic: AddBooster(BoosterType::ExtraMoves, count); break;
    case SpinType::MiniTwister: AddBooster(BoosterType::Blender, count); break;
    case SpinType::None: break;
    }
}
