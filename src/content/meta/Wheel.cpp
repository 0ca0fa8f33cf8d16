/*
 * Builds the lucky wheel popup, registered under SpinPopUp::PATH, and the wheel button on the
 * level screen. The popup is put together from back to front, and the parts that move or change
 * are stored in SpinPopUp, whose handlers are subscribed to the buttons. The level screen's button
 * works the same way with a SpinManager. This code lays out and connects; choosing a prize,
 * running the countdown and switching the buttons are left to those two components.
 */
#include "content/meta/Meta.h"

#include "content/parts/Dialog.h"
#include "content/parts/Parts.h"
#include "content/popups/PopupParts.h"
#include "meta/spin/SpinManager.h"
#include "meta/spin/SpinPopUp.h"
#include "platform/animation/Animator.h"
#include "platform/draw/Text.h"
#include "platform/ui/Image.h"
#include "scenes/controls/AnimatedButton.h"
#include "scenes/map/LevelScene.h"

namespace {

constexpr int SLOT_COUNT = 8;
// Has to be even. With an odd count the last bulb and the first, which are neighbours on the ring,
// would fall into the same set.
constexpr int BULB_COUNT = 16;

/// A point at a distance from the axle, so many degrees clockwise from the top.
Vec2 AroundAxle(float radius, float degrees) { return Affine::From({0, 0}, -degrees, {1, 1}) * Vec2(0, radius); }

void AddWheel(SpinPopUp& popup, Ref<Object> body) {
    const Ref<Object> axle = AddGroup(body, "Axle", {{0, 110}});
    AddRays(axle, {.size = {1250, 1250}});
    AddPicture(axle, "Stand", "meta/WheelStand", {{0, -470}});
    // The prizes are children of the disc and turn with it. Rim, lights, hub and needle hang on
    // the axle and stay still.
    popup.wheelObj = AddPicture(axle, "Disc", "meta/WheelDisc")->object;
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        // Slots run clockwise from the top, 360 / 8 = 45 degrees apart. Slot 2 gets 90 degrees,
        // and AroundAxle(236, 90) is {236, 0}, straight to the right of the axle.
        const float angle = 360.f * static_cast<float>(slot) / SLOT_COUNT;
        const Ref<Image> prize = AddIcon(popup.wheelObj, "Prize", "icons/Coin", {AroundAxle(236, angle), {140, 140}});
        // Points the icon's top away from the axle, so a prize is upright once the disc has
        // brought it to the top.
        prize->object->SetRotation(-angle);
        // The index in this list is the slot number, so index times 45 degrees gives a prize's
        // place on the disc.
        popup.rewardImages.push_back(prize);
    }
    AddPicture(axle, "Rim", "meta/WheelRim", {{0, -4}});

    // The animator lights the two sets in turn.
    axle->Add<Animator>("Animators/WheelLights");
    const std::array sets{AddGroup(axle, "EvenLights"), AddGroup(axle, "OddLights")};
    for (int bulb = 0; bulb < BULB_COUNT; ++bulb) {
        const float angle = 360.f * static_cast<float>(bulb) / BULB_COUNT;
        // Bulb 3, at 67.5 degrees, goes to the odd set and bulb 4, at 90, to the even one. Each
        // set is one object, so eight bulbs can be lit through their parent.
        AddPicture(sets.at(bulb % 2), "Light", "meta/WheelLight", {AroundAxle(379, angle)});
    }
    AddPicture(axle, "Hub", "meta/WheelHub", {{0, -2}});
    popup.wheelPick = AddPicture(axle, "Needle", "meta/WheelNeedle", {{0, 398}})->object->Add<WheelPick>();
    // The needle turns about a point 68 percent of the way up its picture instead of about its
    // middle.
    popup.wheelPick->object->SetPivot({0.5f, 0.68f});
}

// A cover blocks the pointer because it lies over live buttons, which would otherwise still take
// the press.
Ref<Object> AddCover(Ref<Object> body, std::string name, Place place) {
    const Ref<Image> cover = AddPicture(body, std::move(name), "ui/ButtonGrey", place);
    cover->blocksPointer = true;
    return cover->object;
}

void AddWaysToSpin(Ref<SpinPopUp> popup, Ref<Object> body) {
    // Both spin buttons on this side and both covers share this one place, so just one of the four
    // is meant to be seen at a time. The covers are added last and therefore hide the buttons.
    const Place left{{-245, -600}, {450, 150}};
    popup->freeSpinButton = AddButton(body, "FreeSpin", "Free spin", Hue::Green, left);
    popup->freeSpinButton->onClick.Subscribe(popup, &SpinPopUp::FreeSpinClick);
    popup->adsSpinButton = AddIconButton(body, "VideoSpin", "icons/Video", "Spin", Hue::Blue, left);
    popup->adsSpinButton->onClick.Subscribe(popup, &SpinPopUp::VideoButtonClick);
    popup->useCoinButton = AddIconButton(body, "CoinSpin", "icons/Coin", "100", Hue::Orange, {{245, -600}, left.size});
    popup->useCoinButton->onClick.Subscribe(popup, &SpinPopUp::UseCoinSpinClick);
    // The "100" above is a first text; the popup can replace it through this label.
    popup->priceSpinText = LabelOf(popup->useCoinButton);

    popup->countDownSpriteGo = AddCover(body, "CountDown", left);
    AddLabel(popup->countDownSpriteGo, "Caption", "Free spin in", Theme::Outlined(34, Hue::Grey), {{0, 36}});
    popup->timeText = AddLabel(popup->countDownSpriteGo, "Time", "", Theme::Outlined(54, Hue::Grey), {{0, -14}});
    popup->spinningSpriteGo = AddCover(body, "Spinning", left);
    AddLabel(popup->spinningSpriteGo, "Caption", "Good luck!", Theme::Outlined(58, Hue::Grey), {{0, 8}});
}

void BuildSpinPopup(Ref<Object> root) {
    const Ref<SpinPopUp> popup = root->Add<SpinPopUp>();
    AnimatePopup(popup);
    const Ref<Object> body = AddGroup(root, "Body", {.size = {980, 1400}});
    AddWheel(*popup, body);
    AddRibbon(body, "Lucky wheel", {{0, 660}, {720, 170}});
    AddCoinCounter(body, {{0, 830}, {320, 84}});
    AddWaysToSpin(popup, body);
    popup->closeButton = AddCloseButton(body);
    popup->closeButton->onClick.Subscribe(popup, &SpinPopUp::OnCloseButtonPressed);
    // One spin is flung and coasts; the other gathers speed and creeps to its slot.
    popup->animationCurves = {{{{0, 0, 2.8f}, {1, 1, 0}}}, {{{0, 0, 0.6f}, {0.3f, 0.55f, 1.8f}, {1, 1, 0}}}};
}

// The constant's construction registers the popup, so BuildSpinPopup has no direct caller.
const RegisteredTemplate spinPopup{SpinPopUp::PATH, BuildSpinPopup};

} // namespace

void AddWheelButton(Ref<LevelScene> scene, Ref<Object> screen) {
    const Ref<Object> spot = AddGroup(screen, "Spin", {.at = {108, -280}, .anchor = Anchor::TOP_LEFT});
    // The manager sits on the spot that holds both the button and the countdown, so hiding either
    // of them leaves the manager active.
    const Ref<SpinManager> manager = spot->Add<SpinManager>();
    manager->levelScene = scene;
    manager->SpinData = SpinData::Instance();
    manager->activeColor = WHITE;
    manager->deactiveColor = Color::Hex(0xc4bccb);
    manager->shakeVector = {9, 0};
    const Ref<Object> button = AddPicture(spot, "Wheel", "ui/ButtonPink", {.size = {164, 172}})->object;
    manager->spinImage = AddIcon(button, "Icon", "icons/Wheel", {{0, 10}, {136, 136}});
    manager->spinButton = MakeButton(button);
    manager->spinButton->onClick.Subscribe(manager, &SpinManager::OnSpinClick);
    manager->backgroundTimeImage = AddPicture(spot, "CountDown", "ui/PillDark", {{0, -104}, {200, 64}})->object;
    // The label is a child of the pill, so hiding the pill hides the time as well.
    manager->timeText = AddLabel(manager->backgroundTimeImage, "Time", "", Theme::Heading(34, WHITE));
}
