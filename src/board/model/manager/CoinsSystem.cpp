#include "board/model/manager/CoinsSystem.h"

#include "foundation/GameSetting.h"
#include "platform/storage/Prefs.h"

#include <algorithm>
#include <limits>

namespace Cordale::Game::Common {

int CoinsSystem::Coin() { return std::max(Prefs::GetInt(GameSetting::COIN_PLAYERPREF_KEY), 0); }

void CoinsSystem::SetCoin(int value) { Prefs::SetInt(GameSetting::COIN_PLAYERPREF_KEY, std::max(value, 0)); }

void CoinsSystem::AddCoinsQuietly(int amount) { SetCoin(Raised(std::max(amount, 0))); }

// Each goes its own way, so that an amount below 0 from a damaged file can neither pay for nor drain the purse.
void CoinsSystem::BuyCoins(int amount) { ChangeBy(std::max(amount, 0)); }

void CoinsSystem::SpendCoins(int amount) { ChangeBy(-int64_t{std::max(amount, 0)}); }

void CoinsSystem::Subscribe(Owner owner, std::function<void(int)> callback) {
    onCoinsUpdated.Subscribe(owner, std::move(callback));
}

void CoinsSystem::Unsubscribe(Owner owner) { onCoinsUpdated.Unsubscribe(owner); }

int CoinsSystem::Raised(int64_t amount) {
    return static_cast<int>(std::clamp<int64_t>(Coin() + amount, 0, std::numeric_limits<int>::max()));
}

void CoinsSystem::ChangeBy(int64_t amount) {
    SetCoin(Raised(amount));
    onCoinsUpdated.Raise(Coin());
}

} // namespace Cordale::Game::Common
