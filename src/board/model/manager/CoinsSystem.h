#pragma once

#include "foundation/Forward.h"
#include "platform/core/Event.h"
#include "platform/objects/Object.h"

namespace Cordale::Game::Common {

/// The player's coins, kept in the stored preferences. It sits on the game manager's object. The balance lies between
/// 0 and the largest `int`: a stored balance below 0 reads as 0, a purchase only adds and a spending only takes away.
class CoinsSystem : public Component {
public:
    static int Coin();
    /// Tells no subscriber.
    static void SetCoin(int value);
    /// Adds `amount` when it is above 0, and tells no subscriber.
    static void AddCoinsQuietly(int amount);
    /// Adds `amount` when it is above 0.
    void BuyCoins(int amount);
    /// Takes `amount` away when it is above 0; the balance stops at 0.
    void SpendCoins(int amount);

    /// `callback` gets the new balance after each purchase and each spending.
    void Subscribe(Owner owner, std::function<void(int)> callback);
    void Unsubscribe(Owner owner);

private:
    /// The balance after a change of `amount`, within its bounds.
    static int Raised(int64_t amount);
    void ChangeBy(int64_t amount);

    Event<int> onCoinsUpdated;
};

} // namespace Cordale::Game::Common
