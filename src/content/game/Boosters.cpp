/*
 * Builds what the player uses boosters with: the tray and its buttons, the pause button beside it,
 * the dimming overlay, the animated tools and the gift dialog. The objects are made here, and
 * their references are handed to the scene, board, HUD and controller, which run them later.
 * AddBoosterControls, AddBoosterEffects and AddGiftDialog are the ways in, and they need a
 * GameSceneParts whose scene, board, HUD and popups already exist. What is shown on demand starts
 * inactive or at alpha 0.
 */
#include "board/engine/GameBoard.h"
#include "board/model/elements/ClearWithPhysic.h"
#include "content/game/GameSceneParts.h"
#include "content/parts/Dialog.h"
#include "content/popups/PausePanel.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Physics.h"
#include "scenes/GameScene.h"
#include "scenes/boosters/BoosterBar.h"
#include "scenes/boosters/BoosterController.h"
#include "scenes/boosters/BuyBoosterButton.h"
#include "scenes/boosters/GiftBoosterDialog.h"
#include "scenes/hud/GameUi.h"

namespace {

// Shared by the booster row and the pause button, so that the two stay level with each other.
constexpr float BUTTON_ROW_Y = Theme::BANNER_HEIGHT + 90;
const Vec2 PAUSE_BUTTON_OFFSET{158, BUTTON_ROW_Y};

// The tray

Ref<BuyBoosterButton> AddBoosterButton(Ref<Object> row, BoosterType type, Ref<GameScene> scene) {
    // The name of the type also picks the icon file below, so a new booster needs a picture in
    // icons under that same name.
    const Ref<Image> slot = AddPicture(row, NameOf(type), "ui/BoosterSlot");
    const Ref<BuyBoosterButton> button = slot->object->Add<BuyBoosterButton>();
    button->boosterType = type;
    button->gameScene = scene;
    button->backgroundImage = slot;
    button->backgroundUnlock = slot->sprite;
    button->backgroundLock = Sprite("ui/BoosterSlotLocked");
    button->icon = AddIcon(slot->object, "Icon", "icons/" + NameOf(type), {.at = {0, 3}, .size = Vec2(122)})->object;
    button->lockImage = AddIcon(slot->object, "Lock", "icons/Lock", {.at = {0, 3}, .size = Vec2(80)});

    // Both badges use this corner and lie exactly over one another. The button holds each as a
    // group of its own, so that it can switch between the stock and the plus sign.
    const Place corner{.at = {56, -50}};
    button->amountGroup = AddPicture(slot->object, "Stock", "ui/Badge", corner)->object;
    button->amountText = AddLabel(button->amountGroup, "Count", "", {.size = 38}, {.at = {0, 2}, .size = Vec2(46)});
    button->moreGroup = AddPicture(slot->object, "More", "ui/BadgeGreen", corner)->object;
    AddIcon(button->moreGroup, "Plus", "icons/Plus", {.at = {0, 2}, .size = Vec2(42)});
    MakeButton(slot->object)->onClick.Subscribe(button, &BuyBoosterButton::OnButtonPressed);
    return button;
}

void AddTray(const GameSceneParts& parts) {
    const Ref<Object> tray = AddPicture(parts.hud, "BoosterTray", "hud/BoosterTray")->object;
    SpanWidth(tray, Anchor::BOTTOM, 0, Theme::BANNER_HEIGHT + 212);
    // It fills the banner's room for as long as there is no banner.
    SpanWidth(AddPicture(tray, "Plinth", "hud/CollectBar")->object, Anchor::BOTTOM, -16, Theme::BANNER_HEIGHT + 12);
    // The row is moved right to leave room for the pause button. On a screen 1080 wide it runs
    // from 264 to 984, while the pause button is centred at 158.
    const Ref<Object> row = AddRow(tray, "Boosters", 14, {{84, BUTTON_ROW_Y}, {720, 172}, Anchor::BOTTOM});
    const Ref<BoosterBar> bar = tray->Add<BoosterBar>();
    // This order is the order in the tray from left to right, and also the order of the bar's
    // list.
    for (const BoosterType type :
         {BoosterType::ExtraMoves, BoosterType::Shovel, BoosterType::Bulldozer, BoosterType::Blender}) {
        bar->buttons.push_back(AddBoosterButton(row, type, parts.scene));
    }
    parts.board->boosterBar = bar;
    // Taken after the loop, when the list is complete.
    parts.ui->buyBoosterButtons = bar->buttons;
}

// The object stays active, so raising alpha is enough to show it. Until blocksPointer is set
// again, presses go through to what lies beneath.
Ref<CanvasGroup> MakeInvisible(Ref<Object> part) {
    const Ref<CanvasGroup> group = part->Add<CanvasGroup>();
    group->alpha = 0;
    group->blocksPointer = false;
    return group;
}

void AddPauseButton(const GameSceneParts& parts) {
    const Ref<GameScene> scene = parts.scene;
    const Place place{.at = PAUSE_BUTTON_OFFSET, .anchor = Anchor::BOTTOM_LEFT};
    // Both groups have the same place, so the button would keep its position if it moved from one
    // to the other, but under the second it would be drawn at alpha 0.
    scene->settingButtonShowPos = AddGroup(parts.hud, "PauseShown", place);
    scene->settingButtonHidePos = AddGroup(parts.hud, "PauseHidden", place);
    MakeInvisible(scene->settingButtonHidePos);
    const auto pause = AddRoundButton(scene->settingButtonShowPos, "Pause", "icons/Pause", Hue::Pink, {});
    pause->onClick.Subscribe(scene, &GameScene::OnPauseButtonPressed);
    scene->settingButtonTranform = pause->object;
    // The panel gets the button's own anchor and offset, so that the two line up although they are
    // on different canvases.
    scene->ingameSettingPopup = AddPausePanel(parts.popups, place.anchor, place.at);
}

/// Darkens the scenery and the top bar, so that the board alone stays lit.
void AddBoosterOverlay(const GameSceneParts& parts) {
    const Color dusk = Color::Hex(0x1d173c, 0.75f);
    // The panel's own colour has no alpha. The darkening comes from its two children, which have
    // the full dusk and are held back by the group on the panel.
    const Ref<Image> panel = AddShade(parts.hud, "BoosterOverlay", dusk.WithAlpha(0));
    MakeInvisible(panel->object);
    // Its own canvas takes this shade out of the HUD's order and puts it just over the scenery,
    // behind the board.
    AddShade(panel->object, "BehindBoard", dusk)->object->Add<Canvas>(Sorting("Background", 1));

    const Ref<Image> overBar = AddPicture(panel->object, "OverTopBar", {});
    overBar->color = dusk;
    SpanWidth(overBar->object, Anchor::TOP, 0, GameLayout::TOP_BAR_HEIGHT - 12);
    const Ref<Object> plate =
        AddPicture(overBar->object, "Plate", "hud/GoalPlate", {.at = {0, -20}, .size = {940, 150}})->object;
    const Ref<Text> prompt = AddLabel(plate, "Prompt", "", Theme::Heading(54), {.at = {0, 4}, .size = {850, 110}});
    // The prompt has a group of its own inside the panel's, so it can fade separately. Both must
    // be raised before the text can be read.
    MakeInvisible(prompt->object);

    parts.scene->ingameBoosterPanel = panel;
    parts.scene->ingameBoosterText = prompt;
}

// The effects

Ref<Rig> AddEffectRig(Ref<Object> parent, const std::string& name, std::string_view clip = {}) {
    // One name serves for the child and for the rig file: "Shovel" loads "Rigs/Shovel".
    return parent->AddChild(name)->Add<Rig>("Rigs/" + name, clip, Sorting("GemFx", 10));
}

Ref<Rig> AddBulldozer(Ref<Object> parent) {
    constexpr float BLADE_AHEAD = 1;
    const Ref<Object> vehicle = parent->AddChild("Vehicle");
    // The vehicle is switched off rather than the rig, so that the picture and the clearing blade
    // come and go together. The returned rig is a child of the vehicle, beside the blade.
    vehicle->SetActive(false);
    const Ref<Object> blade = vehicle->AddChild("Blade");
    // Ahead is towards negative x in the vehicle's own space, so the blade goes before a vehicle
    // that drives left.
    blade->SetLocalPosition({-BLADE_AHEAD, 0});
    blade->Add<BoxCollider>(Vec2(GameBoard::TILE_SIZE / 3), true);
    blade->Add<ClearWithPhysic>();
    return AddEffectRig(vehicle, "Bulldozer", "drive");
}

/// Through the five by five cells in the middle, clockwise and outwards as the animation goes.
TwistData BlenderSpiral() {
    // The points are steps from cell to cell, not positions. Counting the start as (0, 0), the
    // first step reaches the middle at (1, 0) and the second the corner (0, -1), from where the
    // runs wind outwards to (-1, 2). That makes 24 steps, which with the start cover 25 different
    // cells. It turns clockwise when y counts downwards.
    TwistData spiral{{{1, 0}, {-1, -1}}};
    const auto go = [&spiral](TwistData::Point step, int times) {
        spiral.points.insert(spiral.points.end(), times, step);
    };
    go({1, 0}, 2);
    go({0, 1}, 2);
    go({-1, 0}, 3);
    go({0, -1}, 3);
    go({1, 0}, 4);
    go({0, 1}, 4);
    go({-1, 0}, 4);
    return spiral;
}

} // namespace

void AddBoosterControls(const GameSceneParts& parts) {
    AddTray(parts);
    AddPauseButton(parts);
    AddBoosterOverlay(parts);
}

void AddBoosterEffects(const GameSceneParts& parts) {
    const Ref<Object> effects = parts.root->AddChild("BoosterEffects");
    const Ref<BoosterController> boosters = effects->Add<BoosterController>();

    boosters->shovelSkeletonAnimation = AddEffectRig(effects, "Shovel");
    boosters->shovelSkeletonAnimation->object->SetActive(false);
    // The clip and event names here and below have to match those in the rig files.
    boosters->shovelAnimation = "dig";
    boosters->shovelBreakEvent = "break";

    boosters->bulldozerSkeletonAnimation = AddBulldozer(effects);

    boosters->twisterSkeletonAnimation = AddEffectRig(effects, "Twister");
    boosters->twisterSkeletonAnimation->object->SetActive(false);
    boosters->twisterSkeletonAnimation->object->Add<SpinEventUtil>()->eventName = "spin";
    boosters->twistAnimationName = "twist";
    boosters->twistData = BlenderSpiral();

    // These references are copied now, so the board's markers have to be set before this runs.
    boosters->appearMovePos = parts.board->boardCenter;
    boosters->boardMovePos = parts.board->moveBoardPos;
    boosters->moveEase = Ease::InSine;
}

void AddGiftDialog(const GameSceneParts& parts) {
    const Ref<Object> root = AddLayer(parts.popups, "GiftDialog");
    root->SetActive(false);
    const Ref<GiftBoosterDialog> dialog = root->Add<GiftBoosterDialog>();
    dialog->backgroundImage = AddShade(root, "Shade", BLACK.WithAlpha(0));

    const Ref<Object> show = AddLayer(root, "Show");
    show->Add<Animator>("Animators/Popup");
    const Ref<Object> body = AddLayer(show, "Body");
    const Vec2 giftPlace{0, 260};
    // The rays come before the booster's picture and share its centre, so they shine from behind
    // it.
    dialog->fxImage = AddRays(body, {.at = giftPlace, .size = Vec2(860)});
    dialog->boosterImage = AddIcon(body, "Booster", {}, {.at = giftPlace, .size = Vec2(340)});

    // The captions have their own group, apart from the rays, the booster and the claim button, so
    // they can fade while the gift is still in view.
    dialog->captions = AddLayer(body, "Captions")->Add<CanvasGroup>();
    const Ref<Object> captions = dialog->captions->object;
    AddRibbon(captions, "New booster!", {.at = {0, 620}, .size = {820, 170}});
    dialog->numberBoosterText = AddLabel(captions, "Number", "", Theme::Outlined(130, Hue::Caramel, Theme::GOLD),
                                         {.at = giftPlace + Vec2(210, -120)});
    const Ref<Object> card = AddPicture(captions, "Card", "ui/Panel", {.at = {0, -200}, .size = {620, 410}})->object;
    dialog->featureImage = AddIcon(card, "Feature", {}, {.at = {0, 5}, .size = {520, 300}});

    const auto claim = AddButton(body, "Claim", "Claim", Hue::Green, {.at = {0, -520}});
    claim->onClick.Subscribe(dialog, &GiftBoosterDialog::OnClaimClick);
    dialog->claimButton = claim->object;
    // Directly under the root and outside Show, so what flies here is not moved by the popup's
    // animation.
    dialog->boosterCanvar = root->AddChild("Flight");
    parts.scene->giftBoosterDialog = dialog;
}
