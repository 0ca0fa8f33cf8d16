/*
 * Builds the frame that dialogs share, from the animated popup object down to the ribbon and close
 * button. `AddDialog` chains `AnimatePopup` and `AddFrame`: the animator moves a child named
 * "Body", and `AddFrame` supplies it. Callers then put their content and buttons on the returned
 * body.
 */
#include "content/parts/Dialog.h"

#include "platform/animation/Animator.h"

#include <algorithm>

namespace {
constexpr float RIBBON_HEIGHT = 170;
constexpr float WIDEST_RIBBON = 700;
/// Keeps the ribbon clear of the close button.
constexpr float RIBBON_MARGIN = 100;
} // namespace

void AnimatePopup(Ref<Popup> popup, std::string_view animator, const char* openSound, const char* closeSound) {
    popup->object->Stretch();
    popup->object->Add<Animator>(animator);
    const Ref<CanvasGroup> group = popup->object->Add<CanvasGroup>();
    // The group owns this subscription. Closing is animated, so the buttons stay on screen for a
    // moment; turning the group off first keeps a second tap from reaching them.
    popup->onClose.Subscribe(group, [group] { group->blocksPointer = false; });
    if (openSound) PlayOn(popup->onOpen, popup, openSound);
    if (closeSound) PlayOn(popup->onClose, popup, closeSound);
}

Dialog AddFrame(Ref<Object> parent, std::string title, Vec2 size) {
    const Ref<Image> panel = AddPicture(parent, "Body", "ui/Panel", {.size = size});
    panel->blocksPointer = true;
    // A panel 860 wide gets a ribbon of 860 - 200 = 660. From a width of 900 on, the ribbon stays
    // at 700.
    const float ribbonWidth = std::min(WIDEST_RIBBON, size.x - 2 * RIBBON_MARGIN);
    return {panel->object,
            AddRibbon(panel->object, std::move(title), {{0, -20}, {ribbonWidth, RIBBON_HEIGHT}, Anchor::TOP})};
}

Dialog AddDialog(Ref<Popup> popup, std::string title, Vec2 size, const char* openSound) {
    AnimatePopup(popup, "Animators/Popup", openSound);
    return AddFrame(popup->object, std::move(title), size);
}

Ref<Text> AddRibbon(Ref<Object> parent, std::string title, Place place) {
    const Ref<Object> ribbon = AddPicture(parent, "Ribbon", "ui/Ribbon", place)->object;
    return AddLabel(ribbon, "Title", std::move(title), Theme::Outlined(68, Hue::Pink),
                    {.at = {0, 20}, .size = {ribbon->SizeDelta().x - 200, 110}});
}

Ref<AnimatedButton> AddCloseButton(Ref<Object> body) {
    const Ref<AnimatedButton> close =
        MakeButton(AddPicture(body, "Close", "ui/Close", {.at = {-34, -34}, .anchor = Anchor::TOP_RIGHT})->object);
    PlayOn(close->onClick, close, SoundName::PopupCloseButton);
    return close;
}
