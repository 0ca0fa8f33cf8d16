#include "content/meta/Meta.h"
#include "content/parts/Parts.h"
#include "meta/prompts/FlashSaleController.h"
#include "meta/prompts/MoreGames.h"
#include "meta/prompts/RateController.h"
#include "meta/quests/QuestManager.h"
#include "scenes/flights/FlyViewManager.h"
#include "scenes/flights/ObjFly.h"

namespace {

void AddQuestManager(Ref<Object> scene) {
    const auto manager = scene->AddChild("QuestManager")->Add<QuestManager>();
    // A chain opens at the level that first has what it asks for. Its name is part of stored keys.
    const auto chain = [manager](const char* name, int activeLevel, const char* icon, const char* noun = "") {
        const auto group = manager->object->AddChild(name)->Add<QuestGroup>();
        group->resourceName = name;
        group->ActiveLevel = activeLevel;
        group->questIcon = Sprite(icon);
        group->QuestName = noun;
        return group;
    };
    manager->passLevelGroup = chain("PassLevel", 1, "icons/LevelFlag");
    manager->collectGemGroup = chain("Gem", 1, "icons/AnyCandy", "Candies");
    manager->collectStripedGroup = chain("Striped", 2, "icons/Striped", "Striped Candies");
    manager->collectWrapedGroup = chain("Wrapped", 4, "icons/Wrapped", "Wrapped Candies");
    manager->collectColorBoomGroup = chain("ColorBomb", 5, "icons/Boom", "Color Bombs");
    manager->collectBiscuitGroup = chain("Biscuit", 6, "board/Biscuit1", "Biscuits");
    manager->collectIceGroup = chain("Ice", 9, "icons/Ice", "Ice Cubes");
    manager->killBossGroup = chain("Boss", 10, "icons/Trophy");
    manager->collectBugGroup = chain("Bug", 16, "pieces/Bug", "Bugs");
    manager->collectTeddyGroup = chain("Teddy", 21, "Teddy/Teddy2x2", "Teddies");
    manager->collectMonkeyGroup = chain("Monkey", 33, "pieces/OrangeMonkey", "Monkeys");
    manager->collectRocketGroup = chain("Rocket", 53, "pieces/Rocket", "Rockets");
    manager->collectBeehiveGroup = chain("Beehive", 73, "pieces/BeeHouse3", "Beehives");
    manager->collectSnailGroup = chain("Snail", 83, "creatures/SnailIcon", "Snails");
    manager->collectWinFrogModeGroup = chain("Frog", 142, "creatures/FrogIcon", "Frog Princes");
}

void BuildFlyingCoin(Ref<Object> coin) {
    coin->Add<ObjFly>();
    AddIcon(coin, "Icon", "icons/Coin", {.size = {96, 96}});
}

} // namespace

void AddMetaManagers(Ref<Object> scene) {
    AddQuestManager(scene);
    scene->AddChild("RateController")->Add<RateController>();
    scene->AddChild("MoreGameController")->Add<MoreGameController>();
    scene->AddChild("FlashSale")->Add<Orvesk::FlashSale::FlashSaleController>()->itemList = {{900}, {1800}, {3600}};
    scene->AddChild("FlyViewManager")->Add<FlyViewManager>()->flyObj = {"FlyingCoin", BuildFlyingCoin};
}
