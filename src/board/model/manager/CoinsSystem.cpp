#include "board/model/manager/CoinsSystem.h"

#include "foundation/GameSetting.h"
#include "platform/storage/Prefs.h"

#include <algorithm>
#include <limits>

namespace Cordale::Game::Common {

int CoinsSystem::Coin() { return Prefs::GetInt(GameSetting::COIN_PLAYERPREF_KEY); }

void CoinsSystem::SetCoin(int value) { Prefs::SetInt(GameSetting::COIN_PLAYERPREF_KEY, value); }

void CoinsSystem::BuyCoins(int amount) { ChangeBy(amount); }

void CoinsSystem::SpendCoins(int amount) { ChangeBy(-int64_t{amount}); }

void CoinsSystem::Subscribe(Owner owner, std::function<void(int)> callback) {
    onCoinsUpdated.Subscribe(owner, std::move(callback));
}

void CoinsSystem::Unsubscribe(Owner owner) { onCoinsUpdated.Unsubscribe(owner); }

void CoinsSystem::ChangeBy(int64_t amount) {
    SetCoin(static_cast<int>(std::clamp<int64_t>(Coin() + amount, 0, std::numeric_limits<int>::max())));
    onCoinsUpdated.Raise(Coin());
}

} // namespace Cordale::Game::Common
