#pragma once

// The pieces that every screen is built from. Each adds a named child to `parent` and returns what the caller will
// want to keep:
//
//     AddPicture(hud, "Logo", "home/Logo", {.at = {0, -330}, .anchor = Anchor::TOP});
//     AddButton(hud, "Play", "Play", Hue::Green, {.at = {0, -600}})->onClick.Subscribe(popup, &Popup::Close);

#include "content/parts/Theme.h"
#include "platform/animation/Rig.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scenes/controls/AnimatedButton.h"

#include <string>
#include <string_view>

namespace Anchor {
inline const Vec2 MIDDLE{0.5f, 0.5f}, TOP{0.5f, 1}, BOTTOM{0.5f, 0}, LEFT{0, 0.5f}, RIGHT{1, 0.5f};
inline const Vec2 TOP_LEFT{0, 1}, TOP_RIGHT{1, 1}, BOTTOM_LEFT{0, 0}, BOTTOM_RIGHT{1, 0};
} // namespace Anchor

/// Where a part lies: its middle, in reference pixels (y up) from a point of its parent's rectangle. Without a size it
/// takes its usual one.
struct Place {
    Vec2 at{0};
    Vec2 size{0};
    Vec2 anchor{0.5f};
};

/// A canvas that covers the screen.
Ref<Canvas> AddCanvas(Ref<Object> parent, std::string name, Sorting sorting);
/// An empty rectangle to put other parts in.
Ref<Object> AddGroup(Ref<Object> parent, std::string name, Place place = {});
/// An empty rectangle as large as its parent.
Ref<Object> AddLayer(Ref<Object> parent, std::string name);
/// A group that lines its children up side by side.
Ref<Object> AddRow(Ref<Object> parent, std::string name, float gap, Place place);

/// A sprite stretched to the size, as frames and bars are. With the empty sprite name it is a plain colour.
Ref<Image> AddPicture(Ref<Object> parent, std::string name, std::string_view sprite, Place place = {});
/// A sprite as large as fits the size without being stretched.
Ref<Image> AddIcon(Ref<Object> parent, std::string name, std::string_view sprite, Place place);
/// One of the backdrops, grown if need be to cover its parent.
Ref<Image> AddBackdrop(Ref<Object> parent, std::string_view sprite);
/// A colour over the whole parent that stops the pointer.
Ref<Image> AddShade(Ref<Object> parent, std::string name, Color color);
/// Slowly turning rays of light, for behind a prize.
Ref<Image> AddRays(Ref<Object> parent, Place place);
/// A rig on a canvas, looping `clip` unless that is empty.
Ref<Rig> AddRig(Ref<Object> parent, std::string name, std::string_view path, std::string_view clip, Place place = {},
                float scale = 1);
Ref<Text> AddLabel(Ref<Object> parent, std::string name, std::string text, TextStyle style, Place place = {});

/// Makes any object a button that gives under the finger.
Ref<AnimatedButton> MakeButton(Ref<Object> object);
/// The picture and text of a wide button, for a control of the caller's choice.
Ref<Object> AddButtonFace(Ref<Object> parent, std::string name, std::string label, Hue hue, Place place);
/// A wide button, 440 by 140 unless told otherwise. Its text is the child "Label".
Ref<AnimatedButton> AddButton(Ref<Object> parent, std::string name, std::string label, Hue hue, Place place);
/// A wide button with a picture, the child "Icon", before its text.
Ref<AnimatedButton> AddIconButton(Ref<Object> parent, std::string name, std::string_view icon, std::string label,
                                  Hue hue, Place place);
/// A round button with a picture, the child "Glyph", on it.
Ref<AnimatedButton> AddRoundButton(Ref<Object> parent, std::string name, std::string_view glyph, Hue hue, Place place);
Ref<Text> LabelOf(Ref<Component> button);
/// Makes a part swell and shrink gently, to draw the eye. It takes a parent of its own, which this returns.
Ref<Object> AddPulse(Ref<Object> parent, Place place);

/// A cream pill, 280 by 80 unless told otherwise, with the child "Icon" on its left end and the child "Count".
struct Counter {
    Ref<Object> pill;
    Ref<Image> icon;
    Ref<Text> count;
};
Counter AddCounter(Ref<Object> parent, std::string name, std::string_view icon, Place place);

/// Plays a sound each time the event is raised.
void PlayOn(Event<>& event, Owner owner, const char* soundName);
