/*
 * Builds the pieces that several popups share: goal cards, the framed scenery, the hostess, the
 * star arc, and the video, coin and shop buttons and counters. Most of the functions hang new
 * objects under the parent they are given and hand back the parts that a popup keeps to fill in or
 * wire up. The goal card works differently: it is a template, from which cards are made later into
 * the row that AddShowcase returns. Coordinates are relative to the parent, so a piece moves along
 * with the dialog body it is put in.
 */
#include "content/popups/PopupParts.h"

#include "board/model/manager/PuzzleMatchManager.h"
#include "content/board/Sparks.h"
#include "platform/ui/Layout.h"
#include "scenes/hud/StartGoalItem.h"
#include "services/ads/AdPlacements.h"

namespace {

void BuildGoalItem(Ref<Object> root) {
    const Vec2 size{160, 204};
    root->SetSize(size);
    AddPicture(root, "Card", "ui/Row", {.size = size});
    const Ref<StartGoalItem> item = root->Add<StartGoalItem>();
    item->itemImage = AddIcon(root, "Item", "icons/AnyCandy", {{0, 32}, {116, 116}});
    item->numberText = AddLabel(root, "Number", "", Theme::Heading(52), {{0, -54}, {130, 64}});
    item->tickImage = AddIcon(root, "Tick", "icons/Tick", {{0, -54}});
    item->tickImage->object->SetScale(0.62f);
    // The tick shares its place with the number, so it starts hidden and the two do not overlap.
    item->tickImage->object->SetActive(false);
}

} // namespace

Template GoalItemTemplate() { return {"Goal", BuildGoalItem}; }

Showcase AddShowcase(Ref<Object> parent, Vec2 at) {
    const Vec2 size{770, 370};
    const Ref<Object> frame = AddGroup(parent, "Showcase", {at, size});
    // The window is 746 by 346 inside a frame of 770 by 370, so the clipped scenery ends 12 units
    // inside the frame's outer edge on each side.
    const Ref<Object> window = AddGroup(frame, "Window", {.size = size - 24.f});
    window->Add<Clip>();
    const Ref<Image> scenery = AddPicture(window, "Scenery", "hud/CollectBackground");
    AddPicture(frame, "Frame", "ui/PictureFrame", {.size = size});
    // A level may list more goals than the frame holds cards of at their full size.
    const Ref<Object> goals = AddRow(frame, "Goals", 16, {.size = size - 40.f});
    // Four cards 160 wide with gaps of 16 take 688 of the row's 730 units; a fifth would need 864,
    // and then the row shrinks them.
    goals->Get<LayoutGroup>()->shrinkToFit = true;
    return {frame, scenery, goals};
}

// Index 0 puts the rig behind the body's other children, whatever was added before it, so the
// panel's contents are drawn over her.
void AddHostess(Ref<Object> body, std::string_view clip) {
    AddRig(body, "Hostess", "Rigs/Girl", clip, {.at = {0, 36}, .anchor = Anchor::TOP}, 1.1f)
        ->object->SetSiblingIndex(0);
}

std::array<Ref<Image>, 3> AddStarArc(Ref<Object> parent, std::string_view sprite, Vec2 at, float scale) {
    const Ref<Object> arc = AddGroup(parent, "Stars", {at});
    // The scale acts on positions as well as sizes: at 0.72 the outer stars are 144 wide and stand
    // about 169 from the middle, not 235.
    arc->SetScale(scale);
    const std::array stars{AddIcon(arc, "Star1", sprite, {{-235, -30}, {200, 200}}),
                           AddIcon(arc, "Star2", sprite, {{0, 10}, {250, 250}}),
                           AddIcon(arc, "Star3", sprite, {{235, -30}, {200, 200}})};
    stars.front()->object->SetRotation(14);
    stars.back()->object->SetRotation(-14);
    return stars;
}

Ref<AnimatedButton> AddVideoButton(Ref<Object> parent, std::string label, Place place) {
    const Ref<AnimatedButton> button =
        AddIconButton(parent, "Video", "icons/Video", std::move(label), Hue::Blue, place);
    const auto check = button->object->Add<CheckingExistVideoRewardButton>();
    // The canvas group sits on the button's own object, so it takes in the icon and the label too.
    check->canvasGroup = button->object->Add<CanvasGroup>();
    check->aniButton = button;
    return button;
}

Counter AddCoinCounter(Ref<Object> parent, Place place) {
    const Counter counter = AddCounter(parent, "Coins", "icons/Coin", place);
    const auto show = [count = counter.count](int coins) { count->text = std::to_string(coins); };
    show(CoinsSystem::Coin());
    // The count is written once by hand above, then again on changes. PuzzleMatchManager::Instance
    // is used unchecked, so the manager must exist before a popup with this counter is built.
    PuzzleMatchManager::Instance->coinsSystem->Subscribe(counter.count, show);
    return counter;
}

Ref<AnimatedButton> AddShopButton(const Counter& coins) {
    // This moves the counter's own number, although the counter is passed as const: its members
    // are references to live objects.
    coins.count->object->SetAnchoredPosition({10, 3});
    return AddRoundButton(coins.pill, "Shop", "icons/Plus", Hue::Green, {{0, 0}, {104, 107}, Anchor::RIGHT});
}

// The directions from 35 to 145 degrees centre on 90, straight up, and gravity then pulls the 60
// pieces back down.
void AddConfetti(Ref<Object> parent, Vec2 at, float delay) {
    const ParticleStyle confetti{.sprites = {Sprite("fx/Confetti"), Sprite("fx/Sprinkle"), Sprite("fx/Star")},
                                 .colors = Sparks::Rainbow(),
                                 .burst = 60,
                                 .delay = delay,
                                 .lifetime = {1.4f, 2.2f},
                                 .direction = {35, 145},
                                 .speed = {700, 1900},
                                 .gravity = 1300,
                                 .drag = 0.8f,
                                 .size = {26, 48},
                                 .rotation = {0, 360},
                                 .spin = {-400, 400}};
    AddGroup(parent, "Confetti", {at})->Add<ParticleEmitter>(confetti)->inCanvas = true;
}
