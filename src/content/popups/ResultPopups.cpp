// The popups at the end of a level: won, out of moves, and lost.

#include "board/model/manager/PuzzleMatchManager.h"
#include "content/board/Sparks.h"
#include "content/popups/PopupParts.h"
#include "foundation/sound/SoundPlayer.h"
#include "platform/tween/Tween.h"
#include "scenes/effects/PopStarParitcle.h"
#include "scenes/flow/SceneTransition.h"
#include "scenes/popups/LosePopup.h"
#include "scenes/popups/NoMovesOrTimePopup.h"
#include "scenes/popups/WinPopup.h"
#include "services/ads/AdPlacements.h"

namespace {

/// Drops a won star into its place when its turn comes.
class StarEntrance : public Component {
public:
    explicit StarEntrance(float delaySeconds) : delay(delaySeconds) {}

private:
    // The entrance starts from activation, so the popup has nothing to call: switching a star on
    // is enough.
    void OnActivate() override { Start(Enter()); }

    Routine Enter() {
        // The star waits at scale 0 instead of being inactive, because it is its activation that
        // started this routine.
        object->SetScale(0);
        co_await Seconds(delay);
        object->SetScale(2.4f);
        // MakeWinnable adds PopStarParitcle after this component, so it is looked up here, when it
        // is needed, and not in the constructor.
        Get<PopStarParitcle>()->PlayPopStar();
        // The star shrinks from 2.4 to 0.85, a little below its final size, and this step is
        // awaited so that the next tween does not fight it over the scale.
        co_await Tweens::Scale(object, 0.85f, 0.12f).SetEase(Ease::InQuad);
        // This tween is not awaited: the routine ends here while the star springs back to 1. A
        // star with a delay of 1.1 is at rest after 1.1 + 0.12 + 0.25 = 1.47 seconds.
        Tweens::Scale(object, 1, 0.25f).SetEase(Ease::OutBack);
    }

    float delay;
};

// Makes the star inactive before adding StarEntrance, so that the entrance waits until the star is
// switched on. A star that is never switched on stays out of sight and makes no sound.
Ref<Image> MakeWinnable(Ref<Image> star, float delay, const char* sound) {
    star->object->SetActive(false);
    star->object->Add<StarEntrance>(delay);
    const Ref<PopStarParitcle> pop = star->object->Add<PopStarParitcle>();
    pop->popSoundName = sound;
    pop->ps = star->object->AddChild("Sparks")->Add<ParticleEmitter>(Sparks::Stars({Sparks::GOLD, WHITE}, 14, 700));
    pop->ps->inCanvas = true;
    // Without this the sparks would go off on activation, while the star is still waiting at scale
    // 0.
    pop->ps->playOnActivate = false;
    return star;
}

// The label ends at -185 + 130 = -55 and the value starts at 135 - 185 = -50. With the label
// aligned right and the value left, they meet at that gap however long the number grows. The name
// serves both as the caption and as the name of the value's object.
Ref<Text> AddScoreLine(Ref<Object> well, const std::string& name, float y, TextStyle style) {
    AddLabel(well, name + "Label", name, Theme::Aligned(style, Align::Right), {{-185, y}, {260, 80}});
    return AddLabel(well, name, "", Theme::Aligned(style, Align::Left), {{135, y}, {370, 80}});
}

void BuildWinPopup(Ref<Object> root) {
    const Ref<WinPopup> popup = root->Add<WinPopup>();
    popup->transition = root->Add<SceneTransition>(SceneName::Map);
    // The rays are added ahead of the dialog, so they lie behind its panel.
    AddRays(root, {{0, 420}, {1300, 1300}});
    const Dialog dialog = AddDialog(popup, "Level", {880, 940}, SoundName::PopupShow);
    // Moves the whole dialog down, which leaves more room above it for the hostess on its top
    // edge.
    dialog.body->SetAnchoredPosition({0, -80});
    popup->levelText = dialog.title;
    AddHostess(dialog.body, "win");

    AddStarArc(dialog.body, "ui/StarEmpty", {0, 215}, 1);
    // The full stars lie exactly over the empty ones. Where a star was not won, its full picture
    // stays inactive and the empty one shows; both arcs must keep the same position and scale.
    const auto stars = AddStarArc(dialog.body, "ui/StarFull", {0, 215}, 1);
    // The delays are 0.35 seconds apart, slightly less than the 0.37 that one star takes to drop
    // and settle, so the entrances run into one another. The order here also sets the order of the
    // three sounds.
    popup->star1 = MakeWinnable(stars[0], 0.4f, SoundName::StarPop1);
    popup->star2 = MakeWinnable(stars[1], 0.75f, SoundName::StarPop2);
    popup->star3 = MakeWinnable(stars[2], 1.1f, SoundName::StarPop3);

    const Ref<Object> well = AddPicture(dialog.body, "Scores", "ui/Inset", {{0, -65}, {700, 220}})->object;
    popup->scoreText = AddScoreLine(well, "Score", 42, Theme::Heading(64));
    popup->bestScoreText = AddScoreLine(well, "Best", -42, Theme::Heading(48, Theme::CARAMEL));

    AddButton(AddPulse(dialog.body, {{0, -300}}), "Next", "Next", Hue::Green, {.size = {480, 150}})
        ->onClick.Subscribe(popup, &WinPopup::NextButtonClicked);
}

void BuildNoMovesPopup(Ref<Object> root) {
    const Ref<NoMovesOrTimePopup> popup = root->Add<NoMovesOrTimePopup>();
    const Ref<Object> body = AddDialog(popup, "Out of moves!", {900, 1040}, SoundName::NoMovesOrTimeAlert).body;
    // Read from the configuration while the popup is built, so the manager has to exist by then,
    // and the text keeps this number for as long as the popup lives.
    const std::string moves = std::to_string(PuzzleMatchManager::Instance->gameConfig.numExtraMoves);

    AddRays(body, {{0, 220}, {460, 460}});
    // The picture alone is put in the pulsing group; the rays and the offer's text are children of
    // the body and keep still.
    const Ref<Object> offer = AddPulse(body, {{0, 220}});
    AddIcon(offer, "ExtraMoves", "icons/ExtraMoves", {.size = {290, 290}});
    AddLabel(body, "Offer", "Play on with " + moves + " more moves?", Theme::Heading(52), {{0, 10}, {760, 80}});

    const auto playOn = AddButton(body, "PlayOn", "Play on", Hue::Green, {{0, -140}, {640, 150}});
    // Shifts the caption left to make room for the price on the same button: the coin covers 38 to
    // 122 and the cost 125 to 275, within a half width of 320.
    LabelOf(playOn)->object->SetAnchoredPosition({-120, 8});
    AddIcon(playOn->object, "Coin", "icons/Coin", {{80, 7}, {84, 84}});
    popup->costText = AddLabel(playOn->object, "Cost", "", Theme::Outlined(64, Hue::Green), {{200, 8}, {150, 100}});
    playOn->onClick.Subscribe(popup, &NoMovesOrTimePopup::OnPlayButtonPressed);
    AddVideoButton(body, "Watch a video", {{0, -310}, {640, 140}})
        ->onClick.Subscribe(popup, &NoMovesOrTimePopup::OnVideoButtonPressed);
    AddCoinCounter(body, {.at = {0, 14}, .anchor = Anchor::BOTTOM});
    AddCloseButton(body)->onClick.Subscribe(popup, &NoMovesOrTimePopup::OnExitButtonPressed);
}

// Hands the popup the scenery image, the sprites to choose from, and the row and template for the
// goal cards. The cards themselves are not made here.
void AddLostGoals(Ref<LosePopup> popup, Ref<Object> body) {
    const Showcase showcase = AddShowcase(body, {0, 45});
    popup->featureImage = showcase.scenery;
    popup->collectFeatureSprite = Sprite("hud/CollectBackground");
    popup->teddyFeatureSprite = Sprite("hud/TeddyBackground");
    popup->bossFeatureSprite = Sprite("hud/BossBackground");
    popup->goalHolder = showcase.goals;
    popup->startGoalGoalPrefab = GoalItemTemplate();

    const Place caption{{0, -48}, {760, 70}, Anchor::BOTTOM};
    popup->bossQuestText = AddLabel(showcase.frame, "BossQuest", "", Theme::Heading(48), caption)->object;
    popup->teddyQuest =
        AddLabel(showcase.frame, "TeddyQuest", "The teddies are still hiding!", Theme::Heading(48), caption)->object;
    // Both captions occupy the same place under the frame, so they start hidden and the popup has
    // to show no more than one of them.
    popup->bossQuestText->SetActive(false);
    popup->teddyQuest->SetActive(false);

    const Ref<Object> cloud = AddIcon(showcase.frame, "Cloud", "icons/NothingWon", {.size = {260, 260}})->object;
    cloud->SetActive(false);
    // The cloud fills the frame when no goals are listed. The row is still empty while this code
    // builds it, so the count must wait for onOpen, and the popup has to have added its cards by
    // then.
    popup->onOpen.Subscribe(popup, [popup, cloud] { cloud->SetActive(popup->goalHolder->ChildCount() == 0); });
}

void BuildLosePopup(Ref<Object> root) {
    const Ref<LosePopup> popup = root->Add<LosePopup>();
    const Ref<SceneTransition> toMap = root->Add<SceneTransition>(SceneName::Map);
    popup->adsgameLoading = root->Add<AdsGameLoading>();
    popup->adsgameLoading->type = AdsGameLoading::AdsShowType::ClosePopUpFail;
    // The ad component is given the transition to the map, so that leaving goes through it and not
    // straight to the scene.
    popup->adsgameLoading->sceneTransition = toMap;

    const Dialog dialog = AddDialog(popup, "Level", {900, 940});
    dialog.body->SetAnchoredPosition({0, -80});
    popup->levelText = dialog.title;
    AddHostess(dialog.body, "lose");
    AddLabel(dialog.body, "Verdict", "Level failed!", Theme::Heading(68, Theme::PINK), {{0, 295}, {760, 90}});
    AddLostGoals(popup, dialog.body);

    // Shared by the Map and close buttons. Once the popup is closing, further presses do nothing,
    // so a quick double press does not load the map twice. Retry does not pass through here.
    const auto leave = [popup] {
        if (!popup->IsClosing()) popup->adsgameLoading->LoadSceneWithAds();
    };
    AddIconButton(dialog.body, "Map", "icons/Map", "Map", Hue::Blue, {{-220, -320}, {330, 140}})
        ->onClick.Subscribe(popup, leave);
    AddIconButton(dialog.body, "Retry", "icons/Replay", "Retry", Hue::Green, {{175, -320}, {420, 140}})
        ->onClick.Subscribe(popup, &LosePopup::TryAgain);
    AddCloseButton(dialog.body)->onClick.Subscribe(popup, leave);
}

// The path is the key under which the builder is registered, so changing it means changing the
// code that opens the popup by that path.
const RegisteredTemplate winPopup{"Popups/WinPopup", BuildWinPopup};
const RegisteredTemplate noMovesPopup{"Popups/NoMovesOrTimePopup", BuildNoMovesPopup};
const RegisteredTemplate losePopup{"Popups/LosePopup", BuildLosePopup};

} // namespace
