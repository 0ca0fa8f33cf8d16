// The house ads for the sweet shop, which the local ad networks show.

#include "content/parts/Parts.h"
#include "platform/objects/Template.h"
#include "platform/services/AdCard.h"
#include "platform/tween/Tween.h"

#include <cmath>

namespace {

constexpr int BANNER_ORDER = 0;
// Cards and banner share the "Ads" sorting, so the higher order puts a card over a banner that is
// still showing.
constexpr int CARD_ORDER = 10;
constexpr float VIDEO_SECONDS = 5;
constexpr const char* SHOP_NAME = "The Toffee Shop";

// The lettering follows the mark's height: 64 gives a size of about 35, and the banner's 44 about
// 24.
void AddAdMark(Ref<Object> parent, Place place) {
    const auto mark = AddPicture(parent, "AdMark", "ui/PillDark", place);
    AddLabel(mark->object, "Label", "Ad", Theme::Heading(place.size.y * 0.55f, WHITE));
}

void BuildBanner(Ref<Object> root) {
    root->Add<Canvas>(Sorting("Ads", BANNER_ORDER));
    // Named by the constant in AdTemplates and not by a literal, so a rename has to happen there.
    // It is 14 lower than the height set aside for the banner.
    const Ref<Object> strip =
        AddPicture(root, AdTemplates::BANNER_STRIP, "ui/Row", {.size = {860, Theme::BANNER_HEIGHT - 14}})->object;
    AddIcon(strip, "Shop", "icons/Shop", {.at = {78, 4}, .size = {88, 88}, .anchor = Anchor::LEFT});
    AddLabel(strip, "Name", SHOP_NAME, Theme::Heading(42, Theme::PINK), {.at = {-50, 24}, .size = {460, 54}});
    AddLabel(strip, "Slogan", "Stirred by hand every morning", Theme::Body(28), {.at = {-50, -18}, .size = {460, 40}});
    // Counted from the strip's right edge: the sweets sit at -210 and -140, and the mark follows
    // at -58.
    float x = -210;
    for (const char* sweet : {"pieces/Red", "pieces/Yellow"}) {
        AddIcon(strip, "Sweet", sweet, {.at = {x, 4}, .size = {64, 64}, .anchor = Anchor::RIGHT});
        x += 70;
    }
    AddAdMark(strip, {.at = {-58, 4}, .size = {68, 44}, .anchor = Anchor::RIGHT});
}

/// A card that covers the screen and keeps the pointer from the game.
Ref<AdCard> AddCard(Ref<Object> root, std::string_view backdrop) {
    // Shade, backdrop and mark go in first, so whatever a builder adds to the root afterwards
    // comes later among its children. The returned AdCard sits on the root itself, and the buttons
    // close the card through it.
    root->Add<Canvas>(Sorting("Ads", CARD_ORDER));
    AddShade(root, "Shade", Theme::DARK_CHOCOLATE);
    AddBackdrop(root, backdrop);
    AddAdMark(root, {.at = {100, -90}, .size = {110, 64}, .anchor = Anchor::TOP_LEFT});
    return root->Add<AdCard>();
}

// Both builders call this last. In the interstitial that puts the cross after the layer that
// covers the whole card, which would otherwise lie over it.
void AddAdClose(Ref<AdCard> card) {
    const auto cross =
        AddPicture(card->object, "AdClose", "ui/Close", {.at = {-100, -90}, .anchor = Anchor::TOP_RIGHT});
    cross->object->Add<Button>()->onClick.Subscribe(card, &AdCard::Close);
}

/// The shop's girl on a burst of light, with her sweets circling her.
void AddShopGirl(Ref<Object> root, const char* clip, Vec2 at) {
    constexpr float RADIUS = 400;
    constexpr float SECONDS_A_TURN = 24;
    constexpr std::array SWEETS{"pieces/Red",    "pieces/BlueStripedH", "pieces/Yellow", "pieces/GreenWrapped",
                                "pieces/Purple", "pieces/ColorBomb",    "pieces/Green",  "pieces/OrangeStripedV"};

    AddRays(root, {.at = at, .size = {1000, 1000}});
    const Ref<Object> ring = AddGroup(root, "Sweets", {.at = at});
    for (size_t i = 0; i < SWEETS.size(); ++i) {
        // Spreads the sweets evenly over the circle: with eight of them index 2 stands at 90
        // degrees, which is (0, 400) from the ring's middle.
        const float angle = 360 * RADIANS_PER_DEGREE * static_cast<float>(i) / SWEETS.size();
        const Vec2 spot = Vec2(std::cos(angle), std::sin(angle)) * RADIUS;
        const Ref<Object> sweet = AddIcon(ring, "Sweet", SWEETS[i], {.at = spot, .size = {128, 128}})->object;
        // Turns each sweet against the ring at the same even speed, so the two cancel out and the
        // sweets stay upright while they circle. Both tweens need the same duration and easing, or
        // the sweets would tilt.
        Tweens::Rotate(sweet, 360, SECONDS_A_TURN).SetEase(Ease::Linear).SetLoops(Tween::FOREVER);
    }
    Tweens::Rotate(ring, -360, SECONDS_A_TURN).SetEase(Ease::Linear).SetLoops(Tween::FOREVER);
    // Added after the rays and the ring, and set 240 below their middle, so that the figure stands
    // in front of them.
    AddRig(root, "Girl", "Rigs/Girl", clip, {.at = at - Vec2(0, 240)}, 1.6f);
}

void BuildInterstitial(Ref<Object> root) {
    const Ref<AdCard> card = AddCard(root, "backdrops/Loading");
    AddLabel(root, "Name", SHOP_NAME, Theme::Outlined(104, Hue::Pink), {.at = {0, 540}, .size = {980, 150}});
    AddShopGirl(root, "wave", {0, -20});
    AddLabel(root, "Slogan", "Stirred by hand every morning!", Theme::Outlined(58),
             {.at = {0, -580}, .size = {980, 90}});
    AddLabel(AddPulse(root, {.at = {0, -720}}), "Hint", "Tap to continue", Theme::Outlined(52, Hue::Green));
    // The whole card answers to a tap, not just the hint, and ends the same way as the cross.
    AddLayer(root, "AdContinue")->Add<Button>()->onClick.Subscribe(card, &AdCard::Close);
    AddAdClose(card);
}

// Unlike the interstitial it has no layer to tap, so the cross is the one button built here. The
// length, the bar and the countdown are handed to the AdCard.
void BuildRewarded(Ref<Object> root) {
    const Ref<AdCard> card = AddCard(root, "backdrops/Game6");
    card->seconds = VIDEO_SECONDS;
    AddLabel(root, "Name", SHOP_NAME, Theme::Outlined(104, Hue::Pink), {.at = {0, 640}, .size = {980, 150}});
    AddLabel(root, "Slogan", "Now at the night fair!", Theme::Outlined(60, Hue::Caramel, Theme::GOLD),
             {.at = {0, 525}, .size = {980, 90}});
    AddShopGirl(root, "win", {0, -10});

    const Ref<Object> bar = AddPicture(root, "Time", "ui/BarBack", {.at = {0, -600}, .size = {680, 52}})->object;
    // Leaves a rim of 8 all round inside the bar, which is 680 by 52.
    card->progress = AddPicture(bar, "Fill", "ui/BarFillGold", {.size = {664, 36}});
    // Lets the bar be filled in part, growing from its left end, without changing the picture's
    // size.
    card->progress->fill = Image::Fill::FromLeft;
    card->countdown = AddLabel(bar, "Seconds", "", Theme::Outlined(72), {.at = {-55, 4}, .anchor = Anchor::LEFT});
    AddIcon(bar, "Gift", "icons/Gift", {.at = {55, 10}, .size = {130, 130}, .anchor = Anchor::RIGHT});
    AddLabel(root, "Hint", "Watch to the end for your reward", Theme::Outlined(46),
             {.at = {0, -720}, .size = {980, 70}});
    AddAdClose(card);
}

// These objects pair the template names with their builders when the program starts; nothing else
// here refers to the builders.
const RegisteredTemplate banner{AdTemplates::BANNER, BuildBanner};
const RegisteredTemplate interstitial{AdTemplates::INTERSTITIAL, BuildInterstitial};
const RegisteredTemplate rewarded{AdTemplates::REWARDED, BuildRewarded};

} // namespace
