/*
 * Adds the digit sprites, the toast canvas and the warning ribbon for saving, each on its own
 * child of the given scene. The components receive their pictures and labels here, and the texts
 * start empty, to be filled in while the game runs.
 */
#include "content/game/DisplayManagers.h"

#include "content/parts/Parts.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Controls.h"
#include "scenes/hud/NumberSpriteController.h"
#include "scenes/hud/SaveFaultBanner.h"
#include "scenes/hud/ToastCanvas.h"

namespace {

// Passed on as the recipe of a template, so it runs when a toast is made and not while the scene
// is built.
void BuildToast(Ref<Object> root) {
    root->Add<Animator>("Animators/Toast");
    const Ref<Object> pill = AddPicture(root, "Pill", "ui/PillDark", {.at = {0, -480}, .size = {860, 110}})->object;
    AddLabel(pill, "Label", "", Theme::Body(44, WHITE), {.size = {780, 100}});
}

/// A cream ribbon under the map's top bar, beside the wheel and above the panel's tabs, over everything else.
void AddSaveFaultBanner(Ref<Object> scene) {
    const Ref<Object> screen = AddCanvas(scene, "SaveFaultCanvas", {"Notices"})->object;
    const auto banner = screen->Add<SaveFaultBanner>();
    // The centre is 445 from the right edge and half the width is 425, which leaves a margin of
    // 20.
    banner->ribbon = AddPicture(screen, "SaveFault", "ui/Pill",
                                {.at = {-445, -245}, .size = {850, 150}, .anchor = Anchor::TOP_RIGHT})
                         ->object;
    banner->ribbon->Add<CanvasGroup>();
    banner->ribbon->Add<Button>();
    const Ref<Object> badge =
        AddPicture(banner->ribbon, "Badge", "ui/RoundOrange", {.at = {76, 4}, .size = {96, 99}, .anchor = Anchor::LEFT})
            ->object;
    AddIcon(badge, "Glyph", "icons/Info", {.at = {0, 5}, .size = {58, 58}});
    // The text starts 159 from the ribbon's left end, clear of the badge, which ends at 124.
    banner->headline = AddLabel(banner->ribbon, "Headline", "", Theme::Aligned(Theme::Heading(40), Align::Left),
                                {{64, 34}, {660, 50}});
    banner->reason =
        AddLabel(banner->ribbon, "Reason", "", Theme::Aligned(Theme::Body(30, Theme::DARK_CHOCOLATE), Align::Left),
                 {{64, -24}, {660, 76}});
}

} // namespace

void AddDisplayManagers(Ref<Object> scene) {
    const auto digits = scene->AddChild("NumberSpriteController")->Add<NumberSpriteController>();
    for (size_t digit = 0; digit < digits->numbers.size(); ++digit) {
        // The index is the digit itself, so pieces/Digit7 must be at position 7.
        digits->numbers[digit] = Sprite("pieces/Digit" + std::to_string(digit));
    }
    AddCanvas(scene, "ToastCanvas", {"Overlay", -1})->object->Add<ToastCanvas>()->toastText = {"Toast", BuildToast};
    AddSaveFaultBanner(scene);
}
