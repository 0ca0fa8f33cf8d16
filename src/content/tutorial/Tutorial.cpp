/*
 * Builds the tutorial's objects over a finished game scene and hands them to a TutorialController.
 * The dimming and the talk panel have separate canvases, so the screen can darken without
 * darkening the panel. The controller also gets objects that the game's own interface already
 * holds, so parts.ui must be filled in before AddTutorial runs. Hands and shades start switched
 * off, and the panel waits below the screen.
 */
#include "content/tutorial/Tutorial.h"

#include "content/game/GameSceneParts.h"
#include "content/parts/Parts.h"
#include "platform/draw/Renderers.h"
#include "platform/draw/Text.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scenes/controls/AnimatedButton.h"
#include "scenes/hud/GameUi.h"
#include "scenes/hud/TeddyUiController.h"
#include "tutorial/TutorialController.h"

namespace {

// Hand and panel share the tutorial's sorting, so the lower number keeps the swapping hand beneath
// the panel.
constexpr int HAND_ORDER = 50;
constexpr int PANEL_ORDER = 100;
/// Small enough to leave the candies of a match in view.
constexpr float HAND_SCALE = 0.7f;
/// Shorter than the duel opponent thinks, so that the step that holds it has begun by then at any frame rate.
constexpr float SLIDE_OUT_SECONDS = 0.35f;
const Vec2 PANEL_SIZE{1040, 340};
const Place BUBBLE{.at = {150, 20}, .size = {730, 290}};

/// The words in the speech bubble, beside a picture of what they introduce if there is one.
Ref<Object> AddVariant(Ref<Object> panel, std::string name, std::string_view picture = {}) {
    const Ref<Object> variant = AddGroup(panel, std::move(name), BUBBLE);
    // A picture takes its room from the right, while the text keeps its left edge at -320. Without
    // one the text is 640 wide around 0; with one it is 490 wide around -75 and ends at 170, and
    // the picture begins at 185.
    const float pictureRoom = picture.empty() ? 0 : 150;
    TextStyle style = Theme::Aligned(Theme::Body(44), Align::Left);
    style.verticalAlign = VerticalAlign::Top;
    AddLabel(variant, "Talk", "", style, {.at = {-pictureRoom / 2, 14}, .size = {640 - pictureRoom, 190}});
    if (!picture.empty()) AddIcon(variant, "Picture", picture, {.at = {255, 36}, .size = {140, 140}});
    return variant;
}

Ref<TutorialDialog> AddTalkPanel(Ref<Object> canvas) {
    // The panel is 340 high and its middle is 320 below the edge, so its top is still 150 out of
    // sight.
    const Place belowScreen{.at = {0, -320}, .size = PANEL_SIZE, .anchor = Anchor::BOTTOM};
    const Ref<Object> panel = AddGroup(canvas, "TutorialDialog", belowScreen);
    const auto dialog = panel->Add<TutorialDialog>();
    dialog->FadeOutDuration = SLIDE_OUT_SECONDS;
    // These groups hold no pictures; they mark places for the panel to be at. This one equals its
    // starting place.
    dialog->hideBottomPos = AddGroup(canvas, "HideBottom", belowScreen);
    dialog->hideTopPos = AddGroup(canvas, "HideTop", {.at = {0, 320}, .anchor = Anchor::TOP});
    dialog->topPos = AddGroup(canvas, "Top", {.at = {0, -620}, .anchor = Anchor::TOP});
    dialog->midPos = AddGroup(canvas, "Middle");
    dialog->bottomPos = AddGroup(canvas, "Bottom", {.at = {0, 205}, .anchor = Anchor::BOTTOM});

    AddPicture(panel, "Bubble", "ui/SpeechBubble", BUBBLE);
    dialog->stateGirls = {Sprite("portraits/Girl"), Sprite("portraits/GirlWink"), Sprite("portraits/GirlCheer")};
    dialog->avatarGirl = AddIcon(panel, "Girl", "portraits/Girl", {.at = {-370, 30}, .size = {310, 330}});
    // All variants lie in the same place over the bubble, so they can be read only one at a time.
    dialog->goalTutorialDialogs = {AddVariant(panel, "Normal"), AddVariant(panel, "Frog", "creatures/FrogIcon"),
                                   AddVariant(panel, "Teleport", "board/PortalEntrance1"),
                                   AddVariant(panel, "MovingFloor", "board/Water")};

    dialog->skipButton = AddButton(panel, "Skip", "Skip", Hue::Orange, {.at = {-370, -140}, .size = {210, 92}});
    dialog->nextButton = AddButton(panel, "Next", "Next", Hue::Green, {.at = {350, -132}, .size = {260, 108}});
    dialog->tapToContinueText =
        AddLabel(panel, "TapToContinue", "Tap Next to go on", Theme::Outlined(32), {.at = {40, -156}})->object;
    return dialog;
}

Ref<Object> AddSwapHand(Ref<Object> parent) {
    const Ref<Object> hand = parent->AddChild("Hand");
    hand->Add<SpriteRenderer>(Sprite("ui/Hand"), Sorting(TutorialController::SORTING_TUTORIAL, HAND_ORDER));
    hand->SetScale(HAND_SCALE);
    hand->SetActive(false);
    return hand;
}

Ref<Object> AddPointingHand(Ref<Object> target) {
    const Ref<Object> hand = AddPulse(target, {.at = {85, -10}, .anchor = Anchor::BOTTOM});
    // The scale goes on the picture and not on the pulsing group around it, which keeps the fixed
    // size apart from the pulse.
    AddPicture(hand, "Hand", "ui/Hand")->object->SetScale(HAND_SCALE);
    hand->SetActive(false);
    return hand;
}

} // namespace

void AddTutorial(const GameSceneParts& parts) {
    const Ref<Object> root = parts.root->AddChild("Tutorial");
    const Ref<Object> dimming = AddCanvas(root, "Dimming", {"TutorialDim"})->object;
    const auto dialog =
        AddTalkPanel(AddCanvas(root, "Talk", {TutorialController::SORTING_TUTORIAL, PANEL_ORDER})->object);
    // Lives on the dimming canvas although the dialog owns it; on the talk canvas it would share
    // the panel's sorting.
    dialog->fadeImage = AddShade(dimming, "Dim", BLACK);
    dialog->fadeImage->object->SetActive(false);

    const auto runner = root->Add<TutorialController>();
    // Has the darkness at which the dialog's fade ends, so the two shades match. The dialog must
    // exist by now for its value to be read.
    runner->blackTutorial = AddShade(dimming, "Black", BLACK.WithAlpha(dialog->endFadeAlpha))->object;
    runner->blackTutorial->SetActive(false);
    runner->hand = AddSwapHand(root);
    runner->goalGroup = parts.ui->goalGroup;
    // The text's parent is the whole board around the move counter. The pointing hand becomes its
    // child in the next step and so stays with it.
    runner->moveBoard = parts.ui->limitText->object->Parent();
    runner->moveBoardHand = AddPointingHand(runner->moveBoard);
    runner->teddyGoalGo = parts.ui->teddyUiController->object;
}
