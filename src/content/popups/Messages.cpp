// The popups that tell or ask one thing.

#include "content/popups/PopupParts.h"
#include "scenes/flow/SceneTransition.h"
#include "scenes/popups/AlertPopup.h"
#include "scenes/popups/BackHomePopup.h"
#include "scenes/popups/ExitGamePopup.h"
#include "scenes/popups/LoadingPopup.h"

namespace {

void BuildAlertPopup(Ref<Object> root) {
    const Ref<AlertPopup> popup = root->Add<AlertPopup>();
    const Dialog dialog = AddDialog(popup, "Oops!", {860, 600});
    // The title and text are handed to the popup so that they can be changed later. Until then the
    // title reads "Oops!" and the body is blank.
    popup->titleText = dialog.title;
    popup->bodyText = AddLabel(dialog.body, "Text", "", Theme::Body(52), {{0, 60}, {700, 230}});
    AddButton(dialog.body, "Ok", "OK", Hue::Green, {{0, -155}})->onClick.Subscribe(popup, &AlertPopup::OnButtonPressed);
    AddCloseButton(dialog.body)->onClick.Subscribe(popup, &AlertPopup::OnCloseButtonPressed);
}

// The buttons come back without their actions, because the two popups that ask this question
// answer to different classes. Whoever calls `AddLeaveQuestion` has to subscribe to all three.
struct LeaveQuestion {
    Ref<AnimatedButton> leave, stay, close;
};

LeaveQuestion AddLeaveQuestion(Ref<Popup> popup, std::string title, std::string text) {
    const Ref<Object> body = AddDialog(popup, std::move(title), {900, 620}).body;
    AddHostess(body, "talk");
    AddLabel(body, "Text", std::move(text), Theme::Body(52), {{0, 65}, {720, 230}});
    // Two buttons 360 wide, centred 195 either side of the middle, leave a gap of 30 and reach out
    // to 375, inside the panel's half width of 450.
    const Ref<AnimatedButton> leave = AddButton(body, "Leave", "Leave", Hue::Orange, {{-195, -165}, {360, 140}});
    // Just the sound is attached here; the caller adds the action to the same event. The cross
    // gets its sound from `AddCloseButton`.
    PlayOn(leave->onClick, leave, SoundName::QuitLevelClick);
    return {leave, AddButton(body, "Stay", "Stay", Hue::Green, {{195, -165}, {360, 140}}), AddCloseButton(body)};
}

void BuildBackHomePopup(Ref<Object> root) {
    const Ref<BackHomePopup> popup = root->Add<BackHomePopup>();
    // Handed to the popup as well as added to the root, unlike the transition in
    // `BuildExitGamePopup`, which is just added there.
    popup->transition = root->Add<SceneTransition>(SceneName::Map);
    const LeaveQuestion question = AddLeaveQuestion(popup, "Leave level?", "You will have to start this level over.");
    question.leave->onClick.Subscribe(popup, &BackHomePopup::Back);
    question.stay->onClick.Subscribe(popup, &BackHomePopup::Cancle);
    // The cross counts as staying, so it shares the handler of the "Stay" button. The exit popup
    // has a separate handler for each of its three buttons.
    question.close->onClick.Subscribe(popup, &BackHomePopup::Cancle);
}

void BuildExitGamePopup(Ref<Object> root) {
    const Ref<ExitGamePopup> popup = root->Add<ExitGamePopup>();
    root->Add<SceneTransition>(SceneName::Map);
    const LeaveQuestion question = AddLeaveQuestion(popup, "Leave game?", "Do you want to go back to the map?");
    question.leave->onClick.Subscribe(popup, &ExitGamePopup::OnExitButtonPressed);
    question.stay->onClick.Subscribe(popup, &ExitGamePopup::OnResumeButtonPressed);
    question.close->onClick.Subscribe(popup, &ExitGamePopup::OnCloseButtonPressed);
}

void BuildLoadingPopup(Ref<Object> root) {
    // No button is added, so the player has no way to dismiss this popup from its panel; it has to
    // be closed from code.
    const Ref<Object> body = AddDialog(root->Add<LoadingPopup>(), "Loading...", {760, 480}).body;
    AddRig(body, "Animation", "Rigs/Loading", "loading", {{0, -120}});
}

void BuildStarPopup(Ref<Object> root) {
    // A plain `Popup` is enough because there is nothing to answer: both buttons just call its
    // `Close`.
    const Ref<Popup> popup = root->Add<Popup>();
    const Ref<Object> body = AddDialog(popup, "Stars", {880, 860}).body;
    AddStarArc(body, "ui/StarFull", {0, 200}, 0.85f);
    AddLabel(body, "Text",
             "Score high to win up to three stars in every level. Stars open the gift boxes along the trail!",
             Theme::Body(), {{0, -55}, {720, 240}});
    AddButton(body, "Ok", "OK", Hue::Green, {{0, -280}})->onClick.Subscribe(popup, &Popup::Close);
    AddCloseButton(body)->onClick.Subscribe(popup, &Popup::Close);
}

// These paths are the names the popups are built by. Renaming a builder is harmless, but changing
// a path breaks whoever asks for it.
const RegisteredTemplate alertPopup{"Popups/AlertPopup", BuildAlertPopup};
const RegisteredTemplate backHomePopup{"Popups/BackHomePopup", BuildBackHomePopup};
const RegisteredTemplate exitGamePopup{"Popups/ExitGamePopup", BuildExitGamePopup};
const RegisteredTemplate loadingPopup{"Popups/LoadingPopup", BuildLoadingPopup};
const RegisteredTemplate starPopup{"Popups/StarPopup", BuildStarPopup};

} // namespace
