/*
 * Puts the game manager, its systems and the random manager on one child object, and fills in the
 * manager's candy looks and booster table.
 */
#include "content/board/GameManager.h"

#include "board/model/manager/PuzzleMatchManager.h"
#include "content/board/Factories.h"
#include "scenes/lives/LivesSystem.h"
#include "scenes/map/StarSystem.h"

namespace {

// Both sprites follow from the type's name: "Shovel" would give icons/Shovel and
// icons/ShovelDescription.
BoosterLevel Unlock(BoosterType type, int level, int gift) {
    const std::string icon = "icons/" + NameOf(type);
    return {type, level, gift, Sprite(icon), Sprite(icon + "Description")};
}

} // namespace

void AddGameManager(Ref<Object> managers) {
    const auto object = managers->AddChild("PuzzleMatchManager");
    const auto manager = object->Add<PuzzleMatchManager>();
    manager->candyData = MakeCandyData();
    manager->boosterLevelConfig.booster = {
        Unlock(BoosterType::Shovel, 7, 3),
        Unlock(BoosterType::Bulldozer, 12, 2),
        Unlock(BoosterType::Blender, 18, 1),
    };
    object->Add<CoinsSystem>();
    object->Add<LivesSystem>();
    object->Add<StarSystem>();
    object->Add<RandomManager>();
}
