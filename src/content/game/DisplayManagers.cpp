#include "content/game/DisplayManagers.h"

#include "content/parts/Parts.h"
#include "platform/animation/Animator.h"
#include "scenes/hud/NumberSpriteController.h"
#include "scenes/hud/ToastCanvas.h"

namespace {

void BuildToast(Ref<Object> root) {
    root->Add<Animator>("Animators/Toast");
    const Ref<Object> pill = AddPicture(root, "Pill", "ui/PillDark", {.at = {0, -480}, .size = {860, 110}})->object;
    AddLabel(pill, "Label", "", Theme::Body(44, WHITE), {.size = {780, 100}});
}

} // namespace

void AddDisplayManagers(Ref<Object> scene) {
    const auto digits = scene->AddChild("NumberSpriteController")->Add<NumberSpriteController>();
    for (size_t digit = 0; digit < digits->numbers.size(); ++digit) {
        digits->numbers[digit] = Sprite("pieces/Digit" + std::to_string(digit));
    }
    AddCanvas(scene, "ToastCanvas", {"Overlay", -1})->object->Add<ToastCanvas>()->toastText = {"Toast", BuildToast};
}
