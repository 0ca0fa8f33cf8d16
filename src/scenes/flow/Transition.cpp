/*
 * Fades a stretched image in, changes scene and fades the image out again. Each call puts its own
 * child object on one shared canvas and destroys that child at the end.
 */
#include "scenes/flow/Transition.h"

#include "platform/objects/SceneLoader.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

#include <stdexcept>

namespace {

Ref<Object> transitionCanvas;

Ref<Object> TransitionCanvas() {
    if (!transitionCanvas) {
        transitionCanvas = Object::Create("TransitionCanvas");
        transitionCanvas->Add<Canvas>(Sorting("Overlay"));
        // The canvas has to outlive the old scene, or the cover and its routine would go with it
        // before the fade out.
        transitionCanvas->KeepAcrossScenes();
    }
    return transitionCanvas;
}

} // namespace

void Transition::LoadLevel(const std::string& scene, float duration, Color color) {
    if (!SceneLoader::Exists(scene)) throw std::runtime_error("There is no scene " + scene);
    const Ref<Transition> transition = TransitionCanvas()->AddChild("Transition")->Add<Transition>();
    transition->Start(transition->RunFade(scene, duration, color));
}

Routine Transition::RunFade(std::string scene, float duration, Color color) {
    object->Stretch();
    const Ref<Image> cover = object->Add<Image>();
    cover->color = color.WithAlpha(0);
    cover->blocksPointer = true;

    // A duration of 1 gives 0.5 to each fade.
    co_await Tweens::Fade(cover, 1, duration / 2).SetEase(Ease::Linear);
    SceneLoader::Load(scene);
    co_await Tweens::Fade(cover, 0, duration / 2).SetEase(Ease::Linear);
    object->Destroy();
}
