/*
 * Builds the map scene: a LevelScene, a canvas with the scrolling trail and the fixed controls
 * above it, and a second canvas for popups. The LevelScene is made first, because most of the
 * builders either fill in its fields or hand it to the components they create. Positions on the
 * trail come from MapLayout, so buttons, avatar and scenery agree on where the road runs. The
 * trail goes in before the header, and the header before the counters that lie on it.
 */
#include "content/meta/Meta.h"
#include "content/parts/Parts.h"
#include "content/popups/PopupParts.h"
#include "content/screens/MapLayout.h"
#include "content/screens/MapScenery.h"
#include "platform/objects/SceneLoader.h"
#include "platform/ui/ScrollView.h"
#include "scenes/controls/CanvasUtilities.h"
#include "scenes/flow/SceneTransition.h"
#include "scenes/hud/UpdateCoinText.h"
#include "scenes/map/Culling.h"
#include "scenes/map/LevelButton.h"
#include "scenes/map/LevelScene.h"
#include "scenes/map/MapBars.h"

namespace {

/// Levels count as in view this far beyond the screen, so that the scenery tied to them never pops up.
constexpr float CULLING_MARGIN = 600;

void SetLooks(LevelButton& button) {
    button.currentButtonSprite = Sprite("meta/LevelCurrent");
    button.playedButtonSprite = Sprite("meta/LevelOpen");
    button.lockedButtonSprite = Sprite("meta/LevelLocked");
    button.bossCurrentButtonSprite = Sprite("meta/LevelBossCurrent");
    button.bossPlayedButtonSprite = Sprite("meta/LevelBossOpen");
    button.bossLockedButtonSprite = Sprite("meta/LevelBossLocked");
    button.disableStarSprite1 = button.disableStarSprite2 = button.disableStarSprite3 = Sprite("ui/StarEmptySmall");
}

// The stop marks the place on the road and is what culling gets to handle; the face inside it
// carries the pictures and takes the press. The LevelButton sits on the stop and holds references
// into the face.
Ref<Object> AddLevelButton(Ref<Object> content, int level) {
    const std::string number = std::to_string(level);
    const Vec2 size{160, 170};
    const Ref<Object> stop =
        AddGroup(content, "Stop" + number, {MapLayout::LevelPosition(level), size, Anchor::BOTTOM});
    const Ref<LevelButton> button = stop->Add<LevelButton>();
    button->numLevel = level;
    SetLooks(*button);

    const Ref<Object> face = AddGroup(stop, "Level" + number, {.size = size});
    // Enlarges the whole face, press area included: 160 by 170 becomes about 179 by 190, while the
    // stop keeps its size.
    face->SetScale(1.12f);
    MakeButton(face)->onClick.Subscribe(button, &LevelButton::OnButtonPressed);
    button->shineAnimation = AddRays(face, {.size = {380, 380}})->object;
    button->shineAnimation->SetActive(false);
    button->buttonImage = AddPicture(face, "Picture", "meta/LevelLocked");
    // Both number labels share this place, so they lie exactly on each other.
    const Place numberPlace{{0, 0}, {100, 70}};
    button->numLevelTextBlue = AddLabel(face, "Number", "", Theme::Outlined(54, Hue::Blue), numberPlace);
    button->numLevelTextBlack = AddLabel(face, "LockedNumber", "", Theme::Outlined(54, Hue::Grey), numberPlace);

    const Vec2 starSize{58, 56};
    button->star1 = AddPicture(face, "Star1", "ui/StarFullSmall", {{-52, -60}, starSize})->object;
    button->star3 = AddPicture(face, "Star3", "ui/StarFullSmall", {{52, -60}, starSize})->object;
    // Added after both side stars because it overlaps them: it spans -29 to 29, while they reach
    // in to -23 and 23.
    button->star2 = AddPicture(face, "Star2", "ui/StarFullSmall", {{0, -76}, starSize})->object;
    return stop;
}

void BuildAvatar(Ref<Object> root) {
    // Where it stays once every level has been won.
    root->SetAnchor(Anchor::BOTTOM);
    // One level past the last button, 201, is still on the road, since the road is traced to eight
    // levels beyond LEVEL_COUNT.
    root->SetAnchoredPosition(MapLayout::LevelPosition(MapLayout::LEVEL_COUNT + 1));
    root->Add<LevelAvatar>();
    AddPicture(root, "Pin", "meta/AvatarPin", {{0, 84}});
    AddIcon(root, "Portrait", "portraits/GirlHead", {{0, 104}, {110, 110}});
}

void AddTrail(Ref<LevelScene> scene, Ref<Object> screen) {
    const Ref<Object> view = AddLayer(screen, "Trail");
    const Ref<Object> content =
        AddGroup(view, "Content", {.size = {1440, MapLayout::Height()}, .anchor = Anchor::BOTTOM});
    // Puts the content's bottom edge on the view's. MapLayout counts heights from that edge, so
    // with a middle pivot half of the map would hang below it.
    content->SetPivot(Anchor::BOTTOM);
    scene->scrollView = content;
    scene->scrollRect = view->Add<ScrollView>();
    scene->scrollRect->content = content;
    scene->scrollOffsetY = 900;
    scene->avatarPrefab = {"Avatar", BuildAvatar};
    // Scenery and gift boxes come before the level buttons, which therefore end up later among the
    // content's children.
    AddMapScenery(content);
    AddGiftBoxes(scene, content);

    const Ref<OptimizeScrollView> culling = view->Add<OptimizeScrollView>();
    culling->scollRect = scene->scrollRect;
    culling->rectTransfrom = view->AddChild("InView");
    // A negative inset enlarges the rectangle: a view 2000 high counts as 3200 high, 600 more at
    // either end.
    culling->rectTransfrom->Stretch(-CULLING_MARGIN);
    // Runs upwards from 1 without gaps, so level n is found at index n - 1. The scenery's ranges
    // are given in level numbers and rely on this order.
    for (int level = 1; level <= MapLayout::LEVEL_COUNT; ++level)
        culling->items.push_back(AddLevelButton(content, level));
}

/// The ledge that the counters lie on.
void AddHeader(Ref<Object> screen) {
    const Ref<Image> header = AddPicture(screen, "Header", "hud/CollectBar", {{0, -72}, {0, 172}});
    // Anchored to both top corners, the header takes its width from the screen, and the width of 0
    // given above means no difference from it.
    header->object->SetAnchors(Anchor::TOP_LEFT, Anchor::TOP_RIGHT);
    // Without this a tap on the ledge could reach a level button that has scrolled beneath it.
    header->blocksPointer = true;
}

void AddStarCounter(Ref<LevelScene> scene, Ref<Object> screen) {
    const Counter stars = AddCounter(screen, "Stars", "ui/StarFullSmall", {{340, -80}, {260, 84}, Anchor::TOP_LEFT});
    const Ref<BuyStarBar> bar = stars.pill->Add<BuyStarBar>();
    bar->levelScene = scene;
    bar->numStarsText = stars.count;
    MakeButton(stars.pill)->onClick.Subscribe(bar, &BuyStarBar::OpenStartPopup);
}

void AddCoinsAndShop(Ref<LevelScene> scene, Ref<Object> screen) {
    const Counter coins = AddCoinCounter(screen, {{-235, -80}, {320, 84}, Anchor::TOP_RIGHT});
    coins.count->object->Add<UpdateCoinText>();
    const Ref<ShopButton> shop = coins.pill->Add<ShopButton>();
    shop->levelScene = scene;
    // The press comes from the button that AddShopButton makes, but the handler is the ShopButton
    // on the pill, which knows the LevelScene.
    AddShopButton(coins)->onClick.Subscribe(shop, &ShopButton::OnShopClick);
}

void AddHomeButton(Ref<Object> screen) {
    const auto home =
        AddRoundButton(screen, "Home", "icons/Home", Hue::Pink, {{88, -80}, {112, 115}, Anchor::TOP_LEFT});
    home->onClick.Subscribe(home->object->Add<SceneTransition>(SceneName::Home), &SceneTransition::PerformTransition);
}

void BuildMapScene(Ref<Object> root) {
    const Ref<LevelScene> scene = root->AddChild("LevelScene")->Add<LevelScene>();
    scene->levelSelectClip = AudioClip::Load("Music/Map");
    const Ref<Object> screen = AddCanvas(scene->object, "Canvas", {"Hud"})->object;
    screen->Add<CanvasScaleUI>();
    screen->Add<MyCanvas>();
    // A canvas of its own, sorted under "Popups" rather than "Hud", keeps popups apart from the
    // controls.
    scene->canvas = AddCanvas(scene->object, "Popups", {"Popups"});

    AddTrail(scene, screen);
    AddHeader(screen);
    AddHomeButton(screen);
    AddStarCounter(scene, screen);
    AddCoinsAndShop(scene, screen);
    AddWheelButton(scene, screen);
    AddSidePanel(scene, screen);
}

const RegisteredScene mapScene{SceneName::Map, BuildMapScene};

} // namespace
