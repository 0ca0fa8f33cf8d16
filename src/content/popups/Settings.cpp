/*
 * Builds the settings dialog: a choice of two avatars, switches for sound and music, and the
 * buttons below them. The two helpers assemble a card or a switch and return its control, which
 * BuildSettingsPopup stores in the popup or connects to one of its handlers. What a choice does is
 * left to SettingsPopup.
 */
#include "content/popups/PopupParts.h"
#include "scenes/popups/SettingsPopup.h"

namespace {

Ref<Toggle> AddAvatarChoice(Ref<Object> group, std::string name, std::string_view portrait, float x) {
    const Ref<Object> card = AddPicture(group, std::move(name), "ui/Row", {{x, 0}, {200, 200}})->object;
    AddIcon(card, "Portrait", portrait, {{0, 4}, {160, 160}});
    const Ref<Toggle> toggle = card->Add<Toggle>();
    // The toggle is given the tick's whole object as its mark, and the tick overlaps the card's
    // lower right corner.
    toggle->mark = AddIcon(card, "Chosen", "icons/Tick", {{-14, 20}, {84, 84}, Anchor::BOTTOM_RIGHT})->object;
    return toggle;
}

Ref<Slider> AddSwitch(Ref<Object> body, const std::string& name, float y) {
    AddLabel(body, name + "Label", name, Theme::Aligned(Theme::Heading(), Align::Left), {{-130, y}, {300, 80}});
    const Ref<Slider> slider = AddGroup(body, name, {{160, y}, {200, 90}})->Add<Slider>();
    // Whole values make the slider act as a switch instead of a volume control.
    slider->wholeNumbers = true;
    AddPicture(slider->object, "Track", "ui/BarBack", {.size = {240, 52}});
    // The fill is 224 by 36 on a track of 240 by 52, which leaves a rim of 8 all round. It is
    // added between the track and the knob, so it is drawn between them.
    slider->fill = AddPicture(slider->object, "Fill", "ui/BarFillGreen", {.size = {224, 36}});
    slider->fill->fill = Image::Fill::FromLeft;
    slider->handle = AddPicture(slider->object, "Knob", "ui/SliderKnob")->object;
    return slider;
}

void BuildSettingsPopup(Ref<Object> root) {
    const Ref<SettingsPopup> popup = root->Add<SettingsPopup>();
    const Ref<Object> body = AddDialog(popup, "Settings", {880, 920}).body;

    const Ref<Object> avatars = popup->avatarToggleGroup = AddGroup(body, "Avatars", {{0, 225}});
    AddAvatarChoice(avatars, "Girl", "portraits/GirlHead", -130)
        ->onClick.Subscribe(popup, &SettingsPopup::OnGirlAvatarSelected);
    AddAvatarChoice(avatars, "Boy", "portraits/BoyHead", 130)
        ->onClick.Subscribe(popup, &SettingsPopup::OnBoyAvatarSelected);

    popup->soundSlider = AddSwitch(body, "Sound", 20);
    // The handler takes no argument, so the new value is dropped here and has to be read from the
    // slider, which is why the field is set first.
    popup->soundSlider->onChanged.Subscribe(popup, [popup](float) { popup->OnSoundSliderValueChanged(); });
    popup->musicSlider = AddSwitch(body, "Music", -110);
    popup->musicSlider->onChanged.Subscribe(popup, [popup](float) { popup->OnMusicSliderValueChanged(); });

    AddRoundButton(body, "Help", "icons/Help", Hue::Blue, {{-290, -295}})
        ->onClick.Subscribe(popup, &SettingsPopup::OnHelpButtonPressed);
    AddButton(body, "Save", "Save", Hue::Green, {{0, -295}, {360, 140}})
        ->onClick.Subscribe(popup, &SettingsPopup::OnSaveButtonPressed);
    AddRoundButton(body, "About", "icons/Info", Hue::Blue, {{290, -295}})
        ->onClick.Subscribe(popup, &SettingsPopup::OnInfoButtonPressed);
    // Closing has a handler of its own, apart from Save, so the popup can tell the two ways out
    // from each other.
    AddCloseButton(body)->onClick.Subscribe(popup, &SettingsPopup::OnCloseButtonPressed);
}

const RegisteredTemplate settingsPopup{"Popups/SettingsPopup", BuildSettingsPopup};

} // namespace
