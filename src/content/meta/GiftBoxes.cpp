#include "content/meta/Meta.h"
#include "content/parts/Dialog.h"
#include "content/screens/MapLayout.h"
#include "meta/rewards/BoxGiftManager.h"
#include "meta/rewards/PopupTreasureChest.h"
#include "scenes/map/LevelScene.h"

namespace {

constexpr int LEVELS_PER_BOX = 10;
/// A little under what most players earn. Stars count from level 1, which gives each box a threshold of its own.
constexpr int STARS_PER_BOX = 17;

std::vector<GiftBoxItem> ContentsOf(int number) {
    constexpr std::array BOOSTERS{SpinType::MiniTwister, SpinType::HandShovel, SpinType::Fivetastic,
                                  SpinType::Bulldozey};
    return {{SpinType::Gold, 90 + 10 * number}, {BOOSTERS.at(number % BOOSTERS.size()), number > 10 ? 2 : 1}};
}

void AddGiftBox(Ref<Object> holder, int number) {
    const int level = number * LEVELS_PER_BOX;
    const Ref<Object> spot = AddGroup(holder, "GiftBox" + std::to_string(level),
                                      {MapLayout::SpotBeside(level) + Vec2(0, 80), {200, 220}, Anchor::BOTTOM});
    const Ref<BoxGiftItem> box = spot->Add<BoxGiftItem>();
    box->startLevel = 1;
    box->endLevel = level;
    box->starToActivedBox = number * STARS_PER_BOX;
    box->rewardItems = ContentsOf(number);
    box->idleAnim = "idle";
    box->openableAnim = "openable";
    box->openAnim = "open";
    box->openedAnim = "opened";
    box->anim = AddRig(spot, "Box", "Rigs/GiftBox", box->idleAnim, {.at = {0, -80}});
    MakeButton(spot)->onClick.Subscribe(box, &BoxGiftItem::OnBoxClick);
}

void BuildTreasurePopup(Ref<Object> root) {
    const Ref<PopupTreasureChest> popup = root->Add<PopupTreasureChest>();
    const Ref<Object> body = AddDialog(popup, "Star gift", {860, 860}, nullptr).body;
    AddRays(body, {{0, 140}, {440, 440}});
    AddIcon(body, "Gift", "icons/Gift", {{0, 140}, {270, 270}});
    popup->descriptionText = AddLabel(body, "Description", "", Theme::Body(), {{0, -120}, {740, 140}});
    const Ref<Object> bar = AddPicture(body, "Bar", "ui/BarBack", {{20, -280}, {580, 68}})->object;
    popup->progressImage = AddPicture(bar, "Fill", "ui/BarFillGold", {.size = {564, 52}});
    popup->progressImage->fill = Image::Fill::FromLeft;
    popup->progressText = AddLabel(bar, "Progress", "", Theme::Outlined(44), {.size = {400, 60}});
    AddIcon(bar, "Star", "ui/StarFullSmall", {{-10, 4}, {100, 100}, Anchor::LEFT});
    AddCloseButton(body)->onClick.Subscribe(popup, &Popup::Close);
}

const RegisteredTemplate treasurePopup{PopupTreasureChest::PATH, BuildTreasurePopup};

} // namespace

void AddGiftBoxes(Ref<LevelScene> scene, Ref<Object> trail) {
    const Ref<BoxGiftManager> manager = AddLayer(trail, "GiftBoxes")->Add<BoxGiftManager>();
    manager->levelScene = scene;
    const Sprite glow("ui/Glow");
    manager->itemImages = {{SpinType::Gold, Sprite("icons/CoinPileMedium"), glow},
                           {SpinType::HandShovel, Sprite("icons/Shovel"), glow},
                           {SpinType::Bulldozey, Sprite("icons/Bulldozer"), glow},
                           {SpinType::Fivetastic, Sprite("icons/ExtraMoves"), glow},
                           {SpinType::MiniTwister, Sprite("icons/Blender"), glow}};
    for (int number = 1; number * LEVELS_PER_BOX <= MapLayout::LEVEL_COUNT; ++number)
        AddGiftBox(manager->object, number);
    scene->TestGiftBox = manager->object->Children().back();
}
