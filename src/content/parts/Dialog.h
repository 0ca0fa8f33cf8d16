#pragma once

// The frame that popups share:
//
//     const Ref<AlertPopup> popup = root->Add<AlertPopup>();
//     const Dialog dialog = AddDialog(popup, "Oops!", {860, 640});
//     AddCloseButton(dialog.body)->onClick.Subscribe(popup, &Popup::Close);

#include "content/parts/Parts.h"
#include "foundation/sound/SoundName.h"
#include "platform/objects/Template.h"
#include "scenes/Popup.h"

struct Dialog {
    /// The panel, to put the content on: 50 inside its edges and 120 below its top.
    Ref<Object> body;
    Ref<Text> title;
};

/// Makes a popup cover the screen and gives it an animator with the states "Open" and "Close", which move its child
/// "Body". It takes no taps once it is closing. A null sound is none.
void AnimatePopup(Ref<Popup> popup, std::string_view animator = "Animators/Popup",
                  const char* openSound = SoundName::PopupOpen, const char* closeSound = SoundName::PopupClose);
/// A cream panel, the child "Body", under a ribbon with the title.
Dialog AddFrame(Ref<Object> parent, std::string title, Vec2 size);
/// `AnimatePopup` and `AddFrame` in one.
Dialog AddDialog(Ref<Popup> popup, std::string title, Vec2 size, const char* openSound = SoundName::PopupOpen);
Ref<Text> AddRibbon(Ref<Object> parent, std::string title, Place place);
/// The button "Close" on a panel's top right corner.
Ref<AnimatedButton> AddCloseButton(Ref<Object> body);
