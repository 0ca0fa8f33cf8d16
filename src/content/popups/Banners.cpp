// The popups that cross the board for a moment and take no answer.

#include "content/modes/Modes.h"
#include "content/popups/PopupParts.h"
#include "platform/ui/Layout.h"
#include "scenes/popups/LevelCompletePopup.h"
#include "scenes/popups/LevelGoalsPopup.h"
#include "scenes/popups/RegenLevelPopup.h"
#include "scenes/popups/SpecialCandiesAwardPopup.h"

namespace {

/// A strip of panel that slides in from the left and out to the right. It is wider than any screen.
Ref<Object> AddBanner(Ref<Popup> popup, float height, const char* sound) {
    // The null is needed for a silent exit, since leaving the argument out would play the usual
    // closing sound.
    AnimatePopup(popup, "Animators/Banner", sound, nullptr);
    return AddPicture(popup->object, "Body", "ui/Panel", {.size = {1800, height}})->object;
}

/// What a kind of level asks for, over the goals; a mode without goal items shows its pictures in their place.
Ref<Object> AddQuest(Ref<Object> body, std::string name, std::string text, std::vector<const char*> pictures = {}) {
    // The quest's offset of 130 and the row's -45 put the pictures in the very rectangle that the
    // "Goals" row takes in `BuildGoalsPopup`. The two must therefore not show together.
    const Ref<Object> quest = AddGroup(body, std::move(name), {{130, 0}});
    AddLabel(quest, "Text", std::move(text), Theme::Heading(58), {{0, 120}, {720, 80}});
    const Ref<Object> row = AddRow(quest, "Pictures", 30, {{0, -45}, {720, 204}});
    for (const char* picture : pictures) AddIcon(row, "Picture", picture, {.size = {170, 170}});
    return quest;
}

void BuildGoalsPopup(Ref<Object> root) {
    const Ref<LevelGoalsPopup> popup = root->Add<LevelGoalsPopup>();
    const Ref<Object> body = AddBanner(popup, 470, SoundName::PopupOpenWhoosh);
    AddRig(body, "Girl", "Rigs/Girl", "talk", {{-375, -180}}, 1.15f);
    popup->collectPanel = AddQuest(body, "Collect", "Collect them all!");
    popup->teddyPanel = AddQuest(body, "Teddy", "Find all the teddies!");
    popup->bossPanel = AddQuest(body, "Boss", "Defeat the boss!", {"icons/Trophy"});
    popup->pvpBossPanel = AddQuest(body, "Duel", "Win the duel!", {"portraits/GirlHead", "icons/Trophy"});
    // Added after the row's own pictures, so the opponent comes third and the trophy stands
    // between the two heads.
    AddOpponentPortrait(popup->pvpBossPanel->FindChild("Pictures"), {170, 170});
    popup->hoangTuEchPanel =
        AddQuest(body, "Frog", "Lead the frog to his prize!", {"creatures/FrogIcon", "creatures/FrogRewardIcon"});
    popup->collectShapePanel =
        AddQuest(body, "Shapes", "Match the shapes!", {"icons/ShapeFour", "icons/ShapeL", "icons/ShapeT"});
    // Starts empty. Its items are made from `goalItemPrefab` and not by this builder, so their
    // number is unknown here, and the row shrinks them when they would overrun its 720.
    popup->goalGroup = AddRow(body, "Goals", 16, {{130, -45}, {720, 204}});
    popup->goalGroup->Get<LayoutGroup>()->shrinkToFit = true;
    popup->goalItemPrefab = GoalItemTemplate();

    // The choice between goals and pictures waits until the popup opens, because the goal row is
    // still empty while it is being built. With no goals in the row, the pictures stay.
    popup->onOpen.Subscribe(popup, [popup] {
        if (popup->goalGroup->ChildCount() == 0) return;
        for (const Ref<Object> quest :
             {popup->bossPanel, popup->pvpBossPanel, popup->hoangTuEchPanel, popup->collectShapePanel}) {
            quest->FindChild("Pictures")->SetActive(false);
        }
    });
}

void BuildAwardPopup(Ref<Object> root) {
    const Ref<Object> body = AddBanner(root->Add<SpecialCandiesAwardPopup>(), 330, nullptr);
    // The pulse carries the position and the icon sits at its middle, so the icon swells on the
    // spot. At 440 either side, the icons' inner edges are at 365, just outside the text's half
    // width of 360.
    AddIcon(AddPulse(body, {{-440, 0}}), "Striped", "icons/Striped", {.size = {150, 150}});
    AddIcon(AddPulse(body, {{440, 0}}), "Wrapped", "icons/Wrapped", {.size = {150, 150}});
    AddLabel(body, "Text", "Toffee Time!", Theme::Outlined(104, Hue::Caramel, Theme::GOLD), {{0, 6}, {720, 150}});
    // Hung on the root and not on the body, so it doesn't slide along with the banner.
    AddConfetti(root, {0, 0}, 0.3f);
}

void BuildRegenPopup(Ref<Object> root) {
    const Ref<Object> body = AddBanner(root->Add<RegenLevelPopup>(), 330, SoundName::Shuffle_Loop);
    AddLabel(body, "Title", "No more swaps!", Theme::Heading(72), {{0, 42}, {900, 100}});
    AddLabel(body, "Text", "Shuffling the sweets...", Theme::Body(50, Theme::CARAMEL), {{0, -42}, {900, 70}});
}

void BuildLevelCompletePopup(Ref<Object> root) {
    const Ref<LevelCompletePopup> popup = root->Add<LevelCompletePopup>();
    AnimatePopup(popup, "Animators/LevelComplete", nullptr, nullptr);
    // This popup has no panel, so a bare group takes the name "Body" that the animator looks for.
    // It has no size of its own; its children are placed around its middle.
    const Ref<Object> body = AddGroup(root, "Body", {{0, 60}});
    // The empty clip leaves the rig without a loop. The subscription to `onOpen` below starts
    // "cheer", so that the burst begins with the popup's opening and not with its building.
    popup->skeAni = AddRig(body, "Burst", "Rigs/LevelComplete", "");
    popup->completeEvent = "complete";
    popup->onOpen.Subscribe(popup, [popup] { popup->skeAni->Play("cheer"); });
    AddRig(body, "Girl", "Rigs/Girl", "win", {{0, -40}}, 1.4f);
    AddLabel(body, "Level", "Level", Theme::Outlined(150, Hue::Pink), {{0, -130}});
    AddLabel(body, "Complete", "Complete!", Theme::Outlined(156, Hue::Caramel, Theme::GOLD), {{0, -290}});
    AddConfetti(root, {-330, -200}, 0.2f);
    AddConfetti(root, {330, -200}, 0.5f);
}

// The builders are private to this file and are reached through these objects, whose constructors
// pair each with its path. A popup asked for by path needs exactly this spelling.
const RegisteredTemplate goalsPopup{"Popups/LevelGoalsPopup", BuildGoalsPopup};
const RegisteredTemplate awardPopup{"Popups/SpecialCandiesAwardPopup", BuildAwardPopup};
const RegisteredTemplate regenPopup{"Popups/RegenLevelPopup", BuildRegenPopup};
const RegisteredTemplate levelCompletePopup{"Popups/LevelCompletePopup", BuildLevelCompletePopup};

} // namespace
