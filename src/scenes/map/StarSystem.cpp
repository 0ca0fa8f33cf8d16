/*
 * Reads each level's stars from its own preference and adds them up on request, so no real total
 * is stored. The separate stored total is what `BuyStars` raises and announces.
 */
#include "scenes/map/StarSystem.h"

#include "foundation/Counting.h"
#include "foundation/GameSetting.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"

#include <climits>

namespace {

constexpr const char* TEST_TOTAL_KEY = "total_stars";
constexpr int MOST_STARS = 3;

// A last level below the first gives 0, which covers a player who has won nothing: the next level
// is 1 and the range is 1 to 0.
int SumOfStars(int firstLevel, int lastLevel) {
    int sum = 0;
    for (int level = firstLevel; level <= lastLevel; ++level) {
        sum = SaturatingSum(sum, StarSystem::StarsOfLevel(level));
    }
    return sum;
}

} // namespace

std::string StarSystem::LevelKey(int level) { return "level_stars_" + std::to_string(level); }

int StarSystem::StarsOfLevel(int level) { return Prefs::GetIntWithin(LevelKey(level), 0, MOST_STARS); }

int StarSystem::TotalStars() {
    if (GameSetting::giftBoxTest) return Prefs::GetIntWithin(TEST_TOTAL_KEY, 0, INT_MAX);
    return SumOfStars(1, GameSetting::NextLevel() - 1);
}

int StarSystem::TotalStars(int starLevel, int endLevel) {
    if (starLevel == 0 && endLevel == 0) return TotalStars();
    // Equal ends count as not rising, so 5 to 5 gives -1, while 3 to 5 adds three levels.
    if (starLevel >= endLevel) {
        Log::Error("StartLevel less than endLevel??????");
        return -1;
    }
    return SumOfStars(starLevel, endLevel);
}

void StarSystem::BuyStars(int amount) {
    const int total = SaturatingSum(Prefs::GetIntWithin(TEST_TOTAL_KEY, 0, INT_MAX), amount);
    Prefs::SetInt(TEST_TOTAL_KEY, total);
    Prefs::Save();
    // Raised after saving, so a subscriber that reads the preference finds the new total.
    onStarUpdated.Raise(total);
}

void StarSystem::Subscribe(Owner owner, std::function<void(int)> callback) {
    onStarUpdated.Subscribe(owner, std::move(callback));
}
