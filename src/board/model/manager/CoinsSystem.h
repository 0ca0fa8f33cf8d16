#pragma once

#include "foundation/Forward.h"
#include "platform/core/Event.h"
#include "platform/objects/Object.h"

namespace Cordale::Game::Common {

/// The player's coins, kept in the stored preferences. It sits on the game manager's object.
class CoinsSystem : public Component {
public:
    static int Coin();
    /// Tells no subscriber.
    static void SetCoin(int value);
    void BuyCoins(int amount);
    /// The balance stops at 0.
    void SpendCoins(int amount);

    /// `callback` gets the new balance after each purchase and each spending.
    void Subscribe(Owner owner, std::function<void(int)> callback);
    void Unsubscribe(Owner owner);

private:
    void ChangeBy(int64_t amount);

    Event<int> onCoinsUpdated;
};

} // namespace Cordale::Game::Common
