/*
 * Builds the home screen: a backdrop with animated scenery, the title, and the buttons to play,
 * see more games and open the settings. BuildHomeScene sets up two canvases, one for the screen
 * and one for popups, and the helpers fill the first. Play leads to the map through a
 * SceneTransition, while the settings button opens and closes a panel on the same screen. The
 * order of the helper calls is also the order in which their parts are stacked.
 */
#include "content/meta/Meta.h"
#include "content/parts/Parts.h"
#include "content/popups/PausePanel.h"
#include "foundation/sound/SoundName.h"
#include "platform/animation/Animator.h"
#include "platform/objects/SceneLoader.h"
#include "scenes/controls/CanvasUtilities.h"
#include "scenes/decorations/Decorations.h"
#include "scenes/flow/HomeScene.h"
#include "scenes/flow/SceneTransition.h"
#include "services/ads/AdPlacements.h"

namespace {

/// It lies on the backdrop, to grow with it. The animator moves these children by their names.
void AddScenery(Ref<Object> backdrop) {
    backdrop->Add<Animator>("Animators/HomeScenery");
    AddPicture(backdrop, "HighCloud", "home/Cloud3", {{-60, 1010}});
    AddPicture(backdrop, "LowCloud", "home/Cloud2", {{380, 860}});
    AddPicture(backdrop, "Balloon", "home/Balloon", {{425, 215}, {153, 208}});
    AddRig(backdrop, "Seagull", "Rigs/Seagull", "", {{0, 290}}, 0.8f)->object->Add<SeaGullDelayAnim>()->anim = "idle";
    AddRig(backdrop, "Butterfly", "Rigs/Butterfly", "idle", {{380, -380}}, 0.8f);
    AddRig(backdrop, "Girl", "Rigs/Girl", "wave", {{-215, -520}});
}

/// Flutters across the meadow once, from beyond one edge of the widest screen to beyond the other.
void AddPassingButterfly(Ref<Object> screen) {
    const Ref<Object> butterfly =
        AddRig(screen, "PassingButterfly", "Rigs/Butterfly", "idle", {{-800, -100}}, 0.6f)->object;
    // The x values rise throughout, from -5 to 10, so the butterfly does not turn back on its way
    // from the left, where it starts at -800.
    butterfly->Add<NhunNhun>()->dotPath = {{-5, 0.5f}, {-2, -1}, {1, 1}, {4, -0.5f}, {10, 2}};
}

void AddTitle(Ref<Object> screen) {
    const Ref<Rig> title = AddRig(screen, "Title", "Rigs/Title", "", {{0, 610}});
    title->Play("animation");
    title->object->Add<TriggerTitleAnimation>();
}

void AddPlayButton(Ref<Object> screen) {
    const auto play = AddButton(AddPulse(screen, {{0, -660}}), "Play", "Play", Hue::Green, {.size = {540, 190}});
    PlayOn(play->onClick, play, SoundName::ClickPlay);
    // The transition sits on the button's own object and is also the subscriber, so the two live
    // and go together.
    play->onClick.Subscribe(play->object->Add<SceneTransition>(SceneName::Map), &SceneTransition::PerformTransition);
}

void AddSettings(Ref<Object> screen) {
    // The banner's height is added so that the button stays clear of the banner at the bottom of
    // the screen. The panel and the button share this offset, so that the panel's buttons fan out
    // from the right spot.
    const Vec2 offset{105, Theme::BANNER_HEIGHT + 95};
    const Ref<InGameSettingsPopup> panel = AddPausePanel(screen, Anchor::BOTTOM_LEFT, offset, true);
    // Added after the panel, which covers the screen, so that the button lies on top and can still
    // be pressed to close it.
    AddRoundButton(screen, "Settings", "icons/Settings", Hue::Orange, {.at = offset, .anchor = Anchor::BOTTOM_LEFT})
        ->onClick.Subscribe(panel, &InGameSettingsPopup::Togge);
}

void BuildHomeScene(Ref<Object> root) {
    const Ref<HomeScene> scene = root->AddChild("HomeScene")->Add<HomeScene>();
    scene->object->Add<HomeSceneBackgroundMusic>()->clip = AudioClip::Load("Music/Home");
    scene->object->Add<ShowBannerAtStartScene>();

    const Ref<Object> screen = AddCanvas(scene->object, "Canvas", {"Hud"})->object;
    screen->Add<CanvasScaleUI>();
    AddScenery(AddBackdrop(screen, "backdrops/Home")->object);
    AddPassingButterfly(screen);
    AddTitle(screen);
    AddPlayButton(screen);
    AddMoreGamesButton(screen);
    AddSettings(screen);
    // The scene gets the popups' canvas, not the screen's, so what it opens there is kept apart
    // from the buttons and scenery.
    scene->canvas = AddCanvas(scene->object, "Popups", {"Popups"});
    AddVersionNotice(root);
}

const RegisteredScene homeScene{SceneName::Home, BuildHomeScene};

} // namespace
