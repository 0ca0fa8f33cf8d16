/*
 * Builds the loading scene: the managers, an overlay and a splash screen. Splash and overlay draw
 * the same picture through AddLoadingPicture. In the overlay the picture and the blocker are
 * siblings, and a Curtain on the blocker shows the picture at once when the blocker goes on and
 * fades it out after the blocker goes off. LoadingScene is handed references to the overlay's
 * parts, while the splash has components of its own.
 */
#include "content/Managers.h"
#include "content/parts/Parts.h"
#include "platform/objects/SceneLoader.h"
#include "platform/tween/Tween.h"
#include "scenes/flow/LoadingScene.h"
#include "scenes/flow/SceneTransition.h"
#include "services/ads/AdPlacements.h"

namespace {

/// Shows a picture while its own object is on, and lets it melt away afterwards. A load takes a frame or two, and
/// without this the overlay would be a flash.
class Curtain : public Component {
public:
    explicit Curtain(Ref<CanvasGroup> pictureGroup) : picture(pictureGroup) {}

private:
    void OnActivate() override {
        // A fade left over from the last deactivation would otherwise run on and hide the picture
        // in the middle of a new load.
        Tweens::KillAll(picture);
        picture->alpha = 1;
        picture->object->SetActive(true);
    }

    void OnDeactivate() override {
        if (!picture) return;
        // Holds its own copy of the reference, so the callback does not reach through the curtain
        // when it runs.
        const auto hide = [group = picture] { group->object->SetActive(false); };
        // The picture stays full for 0.25 s and fades over 0.2 s, so its object goes off 0.45 s
        // after the blocker.
        Tweens::Fade(picture, 0, 0.2f).SetDelay(0.25f).SetEase(Ease::InQuad).OnComplete(picture, hide);
    }

    Ref<CanvasGroup> picture;
};

Ref<Rig> AddLoadingPicture(Ref<Object> screen) {
    AddBackdrop(screen, "backdrops/Loading");
    AddIcon(screen, "Logo", "home/Logo", {{0, 290}, {780, 520}});
    return AddRig(screen, "Animation", "Rigs/Loading", "loading", {{0, -260}});
}

void AddOverlay(Ref<Object> scene) {
    const Ref<Object> screen = AddCanvas(scene, "LoadingOverlay", {"Overlay"})->object;
    const Ref<LoadingScene> overlay = screen->Add<LoadingScene>();
    const Ref<Object> picture = AddLayer(screen, "Picture");
    picture->SetActive(false);
    overlay->skeAni = AddLoadingPicture(picture);
    overlay->loadingGo = overlay->skeAni->object;
    // The same clip name that AddLoadingPicture gives the rig; change both together.
    overlay->loadingAnimationName = "loading";

    overlay->tipContent = AddPicture(picture, "Tip", "ui/SpeechBubble", {{0, -470}, {880, 200}})->object;
    overlay->tipText = AddLabel(overlay->tipContent, "Text", "", Theme::Body(), {{0, 4}, {780, 150}});
    overlay->tips = {"Four in a row make a striped candy.",    "An L or a T makes a wrapped candy.",
                     "Five in a row make a colour bomb.",      "Swap two special candies for a big blast!",
                     "Matches low down stir the whole board.", "Moves left over turn into points.",
                     "Stars open the gift boxes on the map.",  "Finish quests to earn coins."};

    overlay->loadingGroup = AddShade(screen, "Blocker", BLACK.WithAlpha(0))->object;
    // Switched off before the curtain is added, so that this first switch does not start a fade.
    overlay->loadingGroup->SetActive(false);
    overlay->loadingGroup->Add<Curtain>(picture->Add<CanvasGroup>());
}

void BuildLoadingScene(Ref<Object> root) {
    AddManagers(root);
    AddOverlay(root);

    const Ref<Object> screen = AddCanvas(root, "Splash", {"Hud"})->object;
    AddLoadingPicture(screen);
    AddLabel(screen, "Text", "Loading...", Theme::Outlined(64), {{0, -380}});
    screen->Add<LoadingObject>();
    screen->Add<LoadingEvent>();
    root->AddChild("BannerHider")->Add<HideBannerAtLoadingScene>();
}

const RegisteredScene loadingScene{SceneName::Loading, BuildLoadingScene};

} // namespace
