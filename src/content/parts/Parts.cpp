/*
 * Assembles interface parts from objects and components, with small helpers feeding larger ones.
 * `AddGroup` places a rectangle, `AddPicture` puts an image on it, `AddButtonFace` adds a label,
 * and `AddButton` makes the result clickable through `MakeButton`. Sizes follow the same path: a
 * missing size is filled in first, then lettering and icons are scaled from it. Names matter too,
 * since `LabelOf` finds its text by the child's name.
 */
#include "content/parts/Parts.h"

#include "foundation/sound/SoundPlayer.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Layout.h"

#include <algorithm>

namespace {

const Vec2 BUTTON_SIZE{440, 140};
const Vec2 COUNTER_SIZE{280, 80};

/// Grows its object until it covers its parent, whatever shape the window takes.
class CoverParent : public Component {
    void OnActivate() override { Cover(); }
    // Repeated every frame because the window may change shape while the object is active.
    void OnFrame() override { Cover(); }
    void Cover() const {
        // The larger ratio wins and serves both axes, so the picture is cropped and not distorted.
        // A 1200 by 2000 picture in a 1080 by 2400 parent needs 0.9 and 1.2 and is scaled by 1.2.
        // The 1 in the list keeps it from shrinking.
        const Vec2 needed = object->Parent()->Size() / object->Size();
        object->SetScale(std::max({1.f, needed.x, needed.y}));
    }
};

Place OrSized(Place place, Vec2 usualSize) {
    // A size counts as missing when both of its numbers are zero. One with a single zero is kept
    // as it is.
    if (place.size == Vec2(0)) place.size = usualSize;
    return place;
}

std::string NameOf(Hue hue) {
    switch (hue) {
    case Hue::Green: return "Green";
    case Hue::Blue: return "Blue";
    case Hue::Pink: return "Pink";
    case Hue::Grey: return "Grey";
    case Hue::Orange:
    // Caramel borrows the orange picture. `AddButtonFace` still passes the hue itself to the
    // lettering, so the label's outline stays caramel's own.
    case Hue::Caramel: break;
    }
    return "Orange";
}

} // namespace

Ref<Canvas> AddCanvas(Ref<Object> parent, std::string name, Sorting sorting) {
    return parent->AddChild(std::move(name))->Add<Canvas>(sorting);
}

Ref<Object> AddGroup(Ref<Object> parent, std::string name, Place place) {
    const Ref<Object> group = parent->AddChild(std::move(name));
    group->SetAnchor(place.anchor);
    group->SetAnchoredPosition(place.at);
    group->SetSizeDelta(place.size);
    return group;
}

Ref<Object> AddLayer(Ref<Object> parent, std::string name) {
    const Ref<Object> layer = parent->AddChild(std::move(name));
    layer->Stretch();
    return layer;
}

Ref<Object> AddRow(Ref<Object> parent, std::string name, float gap, Place place) {
    const Ref<Object> row = AddGroup(parent, std::move(name), place);
    row->Add<HorizontalLayoutGroup>(gap);
    return row;
}

Ref<Image> AddPicture(Ref<Object> parent, std::string name, std::string_view sprite, Place place) {
    const Sprite picture = sprite.empty() ? Sprite() : Sprite(sprite);
    // Without a sprite there is no usual size to fall back on, so the place is used unchanged and
    // a plain colour needs a size from the caller.
    return AddGroup(parent, std::move(name), picture ? OrSized(place, picture.Size()) : place)->Add<Image>(picture);
}

Ref<Image> AddIcon(Ref<Object> parent, std::string name, std::string_view sprite, Place place) {
    const Ref<Image> icon = AddPicture(parent, std::move(name), sprite, place);
    icon->preserveAspect = true;
    return icon;
}

Ref<Image> AddBackdrop(Ref<Object> parent, std::string_view sprite) {
    const Ref<Image> backdrop = AddPicture(parent, "Backdrop", sprite);
    backdrop->object->Add<CoverParent>();
    return backdrop;
}

Ref<Image> AddShade(Ref<Object> parent, std::string name, Color color) {
    const Ref<Image> shade = AddLayer(parent, std::move(name))->Add<Image>();
    shade->color = color;
    shade->blocksPointer = true;
    return shade;
}

Ref<Image> AddRays(Ref<Object> parent, Place place) {
    const Ref<Image> rays = AddPicture(parent, "Rays", "ui/Rays", place);
    rays->object->Add<Animator>("Animators/Turning");
    return rays;
}

Ref<Rig> AddRig(Ref<Object> parent, std::string name, std::string_view path, std::string_view clip, Place place,
                float scale) {
    const Ref<Rig> rig = AddGroup(parent, std::move(name), place)->Add<Rig>(path, clip);
    rig->inCanvas = true;
    rig->object->SetScale(scale);
    return rig;
}

Ref<Text> AddLabel(Ref<Object> parent, std::string name, std::string text, TextStyle style, Place place) {
    return AddGroup(parent, std::move(name), place)->Add<Text>(std::move(text), style);
}

Ref<AnimatedButton> MakeButton(Ref<Object> object) {
    object->Add<Animator>("Animators/Button");
    return object->Add<AnimatedButton>();
}

Ref<Object> AddButtonFace(Ref<Object> parent, std::string name, std::string label, Hue hue, Place place) {
    // The size must be settled before the label is made, since the lettering and its margins come
    // from it. At the usual 440 by 140 the letters are 61.6 high in a box of 370 by 120.
    place = OrSized(place, BUTTON_SIZE);
    const Ref<Object> button = AddPicture(parent, std::move(name), "ui/Button" + NameOf(hue), place)->object;
    AddLabel(button, "Label", std::move(label), Theme::Outlined(place.size.y * 0.44f, hue),
             {.at = {0, 8}, .size = place.size - Vec2(70, 20)});
    return button;
}

Ref<AnimatedButton> AddButton(Ref<Object> parent, std::string name, std::string label, Hue hue, Place place) {
    return MakeButton(AddButtonFace(parent, std::move(name), std::move(label), hue, place));
}

Ref<AnimatedButton> AddIconButton(Ref<Object> parent, std::string name, std::string_view icon, std::string label,
                                  Hue hue, Place place) {
    const Ref<AnimatedButton> button = AddButton(parent, std::move(name), std::move(label), hue, place);
    // On a button of 440 by 140 the icon is 84 wide and spans 34 to 118 from the left edge. The
    // label moves right by 42 and narrows from 370 to 276, so that it starts at 124, just clear of
    // the icon, and ends 5 short of where it did.
    const float iconSize = button->object->SizeDelta().y * 0.6f;
    AddIcon(button->object, "Icon", icon, {{34 + iconSize / 2, 7}, Vec2(iconSize), Anchor::LEFT});
    const Ref<Object> text = LabelOf(button)->object;
    text->SetAnchoredPosition(text->AnchoredPosition() + Vec2(iconSize / 2, 0));
    text->SetSizeDelta(text->SizeDelta() - Vec2(iconSize + 10, 0));
    return button;
}

Ref<AnimatedButton> AddRoundButton(Ref<Object> parent, std::string name, std::string_view glyph, Hue hue, Place place) {
    const Ref<Object> button = AddPicture(parent, std::move(name), "ui/Round" + NameOf(hue), place)->object;
    // Read back from the object and not from `place`, because a place without a size has taken the
    // sprite's.
    const float width = button->SizeDelta().x;
    AddIcon(button, "Glyph", glyph, {.at = {0, width / 24}, .size = Vec2(width * 0.62f)});
    return MakeButton(button);
}

// Needs a child named "Label", as `AddButtonFace` makes. A button from `AddRoundButton` has none.
Ref<Text> LabelOf(Ref<Component> button) { return button->object->FindChild("Label")->Get<Text>(); }

Ref<Object> AddPulse(Ref<Object> parent, Place place) {
    const Ref<Object> pulse = AddGroup(parent, "Pulse", place);
    pulse->Add<Animator>("Animators/Pulse");
    return pulse;
}

Counter AddCounter(Ref<Object> parent, std::string name, std::string_view icon, Place place) {
    place = OrSized(place, COUNTER_SIZE);
    // With the usual height of 80 the icon is 100 square and centred 24 from the left end, so it
    // overhangs the pill by 26. The count's box is 280 - 112 = 168 wide and starts at 80, past the
    // icon's right edge at 74.
    const float height = place.size.y;
    const Ref<Object> pill = AddPicture(parent, std::move(name), "ui/Pill", place)->object;
    return {pill, AddIcon(pill, "Icon", icon, {{height * 0.3f, 2}, Vec2(height * 1.25f), Anchor::LEFT}),
            AddLabel(pill, "Count", "0", Theme::Heading(height * 0.55f),
                     {.at = {height * 0.3f, 3}, .size = {place.size.x - height * 1.4f, height}})};
}

void PlayOn(Event<>& event, Owner owner, const char* soundName) {
    // The lambda keeps the pointer, not the characters, so the name must outlive the subscription,
    // as a string constant does. The player is looked up when the event is raised; if there is
    // none then, the event passes silently.
    event.Subscribe(owner, [soundName] {
        if (SoundPlayer::Instance) SoundPlayer::Instance->PlayOneShot(soundName);
    });
}
