#include "content/game/DisplayManagers.h"

#include "content/parts/Parts.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Controls.h"
#include "scenes/hud/NumberSpriteController.h"
#include "scenes/hud/SaveFaultBanner.h"
#include "scenes/hud/ToastCanvas.h"

namespace {

void BuildToast(Ref<Object> root) {
    root->Add<Animator>("Animators/Toast");
    const Ref<Object> pill = AddPicture(root, "Pill", "ui/PillDark", {.at = {0, -480}, .size = {860, 110}})->object;
    AddLabel(pill, "Label", "", Theme::Body(44, WHITE), {.size = {780, 100}});
}

/// A cream ribbon across the top of the screen, over everything else.
void AddSaveFaultBanner(Ref<Object> scene) {
    const Ref<Object> screen = AddCanvas(scene, "SaveFaultCanvas", {"Notices"})->object;
    const auto banner = screen->Add<SaveFaultBanner>();
    banner->ribbon =
        AddPicture(screen, "SaveFault", "ui/Pill", {.at = {0, -150}, .size = {1000, 180}, .anchor = Anchor::TOP})
            ->object;
    banner->ribbon->Add<CanvasGroup>();
    banner->ribbon->Add<Button>();
    const Ref<Object> badge = AddPicture(banner->ribbon, "Badge", "ui/RoundOrange",
                                         {.at = {92, 6}, .size = {108, 111}, .anchor = Anchor::LEFT})
                                  ->object;
    AddIcon(badge, "Glyph", "icons/Info", {.at = {0, 5}, .size = {66, 66}});
    banner->message =
        AddLabel(banner->ribbon, "Message", "", Theme::Body(38, Theme::DARK_CHOCOLATE), {{60, 4}, {800, 140}});
}

} // namespace

void AddDisplayManagers(Ref<Object> scene) {
    const auto digits = scene->AddChild("NumberSpriteController")->Add<NumberSpriteController>();
    for (size_t digit = 0; digit < digits->numbers.size(); ++digit) {
        digits->numbers[digit] = Sprite("pieces/Digit" + std::to_string(digit));
    }
    AddCanvas(scene, "ToastCanvas", {"Overlay", -1})->object->Add<ToastCanvas>()->toastText = {"Toast", BuildToast};
    AddSaveFaultBanner(scene);
}
