#pragma once

#include "platform/core/Event.h"
#include "platform/objects/Object.h"

#include <string>

/// Sums the stars that the levels have been won with. It sits on the game manager's object.
class StarSystem : public Component {
public:
    /// The preference that holds a level's stars.
    static std::string LevelKey(int level);
    /// From 0 to 3, whatever is stored.
    static int StarsOfLevel(int level);

    /// Of all the levels that have been won.
    static int TotalStars();
    /// Of a range of levels, both ends included; -1 for a range that does not rise. 0 to 0 means all.
    static int TotalStars(int starLevel, int endLevel);
    /// Adds to the total that stands in for the real one while `GameSetting::giftBoxTest` is set.
    void BuyStars(int amount);

    void Subscribe(Owner owner, std::function<void(int total)> callback);
    void Unsubscribe(Owner owner) { onStarUpdated.Unsubscribe(owner); }

private:
    Event<int> onStarUpdated;
};
