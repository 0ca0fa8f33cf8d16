#include "content/meta/Meta.h"
#include "content/meta/PanelRows.h"
#include "content/parts/Dialog.h"
#include "meta/prompts/MoreGames.h"
#include "meta/prompts/RatePopup.h"
#include "meta/prompts/UpdateVersionListerner.h"

#include <cmath>

namespace {

void AddArchOfStars(Ref<Object> body) {
    for (const float fromMiddle : {-2.f, 2.f, -1.f, 1.f, 0.f}) {
        const Place place{{fromMiddle * 142, 170 - fromMiddle * fromMiddle * 14},
                          Vec2(180 - std::abs(fromMiddle) * 26)};
        AddIcon(body, "Star", "ui/StarFull", place)->object->SetRotation(fromMiddle * -11);
    }
}

void BuildRatePopup(Ref<Object> root) {
    const Ref<RatePopup> popup = root->Add<RatePopup>();
    const Dialog dialog = AddDialog(popup, "Having fun?", {880, 820});
    AddArchOfStars(dialog.body);
    AddLabel(dialog.body, "Text", "If you enjoy Toffee Trail, please take a moment to rate it. Thank you!",
             Theme::Body(), {{0, -50}, {700, 200}});
    AddButton(dialog.body, "Rate", "Rate", Hue::Green, {.at = {0, 150}, .anchor = Anchor::BOTTOM})
        ->onClick.Subscribe(popup, &RatePopup::RateClicked);
    AddCloseButton(dialog.body)->onClick.Subscribe(popup, &Popup::Close);
}

const RegisteredTemplate ratePopup{"Popups/RatePopup", BuildRatePopup};

} // namespace

void AddMoreGamesButton(Ref<Object> screen) {
    const Place place{{-115, Theme::BANNER_HEIGHT + 160}, {150, 150}, Anchor::BOTTOM_RIGHT};
    const Ref<Object> spot = AddGroup(screen, "OtherGame", place);
    const auto button = spot->Add<MoreGameButton>();
    button->iconImage = AddIcon(spot, "MoreGames", "icons/MoreGames", {.size = place.size});
    // Two lines for the longest name shown whole, which reach left under the play button, towards the middle; their
    // right end keeps to the screen's edge.
    TextStyle name = Theme::Outlined(32);
    name.wrap = true;
    name.align = Align::Right;
    button->gameNameText = AddLabel(spot, "Name", "", name, {{-135, -117}, {470, 78}});
    button->mainButton = MakePlainButton(button->iconImage->object);
}

void AddVersionNotice(Ref<Object> scene) {
    const Ref<Object> canvas = AddCanvas(scene, "VersionNotice", {"Popups", 10})->object;
    scene->AddChild("ClearMessageVersion")->Add<ClearMessageVersion>();
    const auto listener = canvas->Add<UpdateVersionListerner>();
    listener->backgroundImage = AddShade(canvas, "OutsideNotice", BLACK);
    listener->backgroundCloseButton = listener->backgroundImage->object->Add<Button>();

    // Its own control keeps a press on the box from reaching the background behind it.
    const Dialog dialog = AddFrame(listener->backgroundImage->object, "New version", {900, 1140});
    dialog.body->Add<Control>()->interactable = false;
    listener->content = dialog.body;
    AddRays(dialog.body, {{0, 300}, {320, 320}});
    AddIcon(dialog.body, "Icon", "icons/Update", {{0, 300}, {160, 160}});
    // Room for the longest title and text that a cloud message may bring, on two lines and on eight or so.
    TextStyle title = Theme::Heading(54);
    title.wrap = true;
    listener->titleText = AddLabel(dialog.body, "Title", "Something sweet is waiting", title, {{0, 145}, {760, 120}});
    listener->messageText = AddLabel(dialog.body, "Text", "A new version of Toffee Trail is ready for you!",
                                     Theme::Body(42), {{0, -135}, {760, 340}});
    listener->laterButton = AddPlainButton(dialog.body, "Later", "Later", Hue::Orange, {{-190, -430}, {350, 140}});
    listener->updateButton = AddPlainButton(dialog.body, "Update", "Update", Hue::Green, {{190, -430}, {350, 140}});
}
