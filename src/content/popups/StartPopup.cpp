/*
 * Builds the dialog shown before a level, with its goals, best score and Play button. AddTargets
 * puts up a framed scenery and adds to it the parts for the kinds of quest: goal cards, bosses,
 * the frog and the shapes. StartGamePopup receives them all through its fields and decides which
 * to show for the level. When it opens, a callback looks at what was chosen and adds a general
 * caption if no special one is showing.
 */
#include "content/modes/Modes.h"
#include "content/popups/PopupParts.h"
#include "scenes/flow/SceneTransition.h"
#include "scenes/popups/StartGamePopup.h"

namespace {

// The captions share one place just below the frame, so no more than one may be visible at a time.
Ref<Text> AddCaption(Ref<Object> showcase, std::string name, std::string text) {
    return AddLabel(showcase, std::move(name), std::move(text), Theme::Heading(50),
                    {{0, -48}, {760, 70}, Anchor::BOTTOM});
}

void AddBosses(Ref<StartGamePopup> popup, const Showcase& showcase) {
    // It stands in line with any other goals, and its pivot is where a character's feet go.
    popup->bossHolder = AddGroup(showcase.goals, "Boss", {{0, -155}, {340, 310}});
    // With the pivot at the bottom, the position {0, -155} is that of the feet, and the box of
    // height 310 reaches from -155 to 155, centred on the row.
    popup->bossHolder->SetPivot(Anchor::BOTTOM);
    for (const BossType type : {BossType::Crocodile, BossType::Fox, BossType::Bear, BossType::Beaver}) {
        // The four classic bosses are looked up by type, while the axe boss, the parrot and the
        // duel opponent have fields of their own. A new classic type has to be added to this list.
        popup->bosses[type] = ClassicBossTemplate(type);
    }
    popup->newBoss1Prefab = AxeBossTemplate();
    popup->newBoss2Prefab = ParrotTemplate();
    popup->pvpBossPrefab = DuelOpponentTemplate();
    popup->killThisBossText = AddCaption(showcase.frame, "BossQuest", "Defeat the boss!")->object;
}

// The pictures and the caption hang under one layer, so a single SetActive shows or hides the
// whole quest.
void AddFrogQuest(Ref<StartGamePopup> popup, Ref<Object> showcase) {
    popup->frogQuest = AddLayer(showcase, "FrogQuest");
    AddIcon(popup->frogQuest, "Frog", "creatures/FrogIcon", {{-130, -30}, {200, 200}});
    AddIcon(popup->frogQuest, "Prize", "creatures/FrogRewardIcon", {{130, -30}, {200, 200}});
    AddCaption(popup->frogQuest, "Caption", "Lead the frog to his prize!");
    popup->frogQuest->SetActive(false);
}

void AddShapeQuest(Ref<StartGamePopup> popup, Ref<Object> showcase) {
    popup->shapeQuestText = AddCaption(showcase, "ShapeQuest", "Match the cars' shapes!");
    // The car is a child of the caption, and the shape a child of the car, so switching the
    // caption on or off takes the pictures with it.
    const Ref<Object> car = AddRig(popup->shapeQuestText->object, "Car", "Rigs/Car1", "idle", {{0, 105}}, 1.2f)->object;
    AddIcon(car, "Shape", "icons/ShapeL", {{-48, 132}, {100, 100}});
}

void AddTargets(Ref<StartGamePopup> popup, Ref<Object> body) {
    const Showcase showcase = AddShowcase(body, {0, 45});
    popup->featureQuestImage = showcase.scenery;
    popup->collectFeatureSprite = Sprite("hud/CollectBackground");
    popup->bossFeatureSprite = Sprite("hud/BossBackground");
    popup->teddyFeatureSprite = Sprite("hud/TeddyBackground");
    popup->collectShapeFeatureSprite = Sprite("hud/ShapeBackground");
    popup->collectSnailSprite = Sprite("hud/AxeBackground");
    popup->frogPricessSprite = Sprite("hud/FrogBackground");
    popup->itemHolder = showcase.goals;
    popup->startGoalItemPrefab = GoalItemTemplate();
    AddBosses(popup, showcase);
    AddFrogQuest(popup, showcase.frame);
    AddShapeQuest(popup, showcase.frame);

    const Ref<Text> caption = AddCaption(showcase.frame, "CollectQuest", "Collect them all!");
    caption->object->SetActive(false);
    // Runs on opening because it depends on the popup's choices: the scenery must be set and the
    // quest parts switched on or off before onOpen fires. The level's kind is told by comparing
    // sprites, so the teddy and snail sceneries must stay distinct from the rest. With any other
    // scenery the text remains "Collect them all!".
    popup->onOpen.Subscribe(popup, [popup, caption] {
        const Sprite& scenery = popup->featureQuestImage->sprite;
        if (scenery == popup->teddyFeatureSprite) caption->text = "Find all the teddies!";
        if (scenery == popup->collectSnailSprite) caption->text = "Bring the snails to the top!";
        // The general caption gives way to the boss, frog and shape captions, which lie in the
        // same place. A new quest with its own caption must be added to this condition.
        caption->object->SetActive(!popup->killThisBossText->IsActive() && !popup->frogQuest->IsActive() &&
                                   !popup->shapeQuestText->object->IsActive());
    });
}

void AddRecord(Ref<StartGamePopup> popup, Ref<Object> body) {
    // There is one arc here, of empty stars, and the popup changes the sprite of those already
    // won, so they appear at once without the entrance of the win popup.
    const auto stars = AddStarArc(body, "ui/StarEmpty", {0, 352}, 0.72f);
    popup->star1Image = stars[0];
    popup->star2Image = stars[1];
    popup->star3Image = stars[2];
    popup->enabledStarSprite = Sprite("ui/StarFull");

    const TextStyle style = Theme::Heading(42, Theme::CARAMEL);
    // The label is kept as an object and the score as a text: the one need only be shown or
    // hidden, the other is written to.
    popup->highScoreLabel =
        AddLabel(body, "BestLabel", "Best score", Theme::Aligned(style, Align::Right), {{-140, -262}, {320, 56}})
            ->object;
    popup->highScoreText = AddLabel(body, "Best", "", Theme::Aligned(style, Align::Left), {{190, -262}, {300, 56}});
}

void BuildStartPopup(Ref<Object> root) {
    const Ref<StartGamePopup> popup = root->Add<StartGamePopup>();
    root->Add<SceneTransition>(SceneName::Game);
    const Dialog dialog = AddDialog(popup, "Level", {900, 1100});
    popup->levelText = dialog.title;
    AddRecord(popup, dialog.body);
    AddTargets(popup, dialog.body);

    const auto play = AddButton(AddPulse(dialog.body, {{0, -405}}), "Play", "Play", Hue::Green, {.size = {480, 150}});
    PlayOn(play->onClick, play, SoundName::ClickPlay);
    play->onClick.Subscribe(popup, &StartGamePopup::OnPlayButtonPressed);
    AddCloseButton(dialog.body)->onClick.Subscribe(popup, &StartGamePopup::OnCloseButtonPressed);
}

const RegisteredTemplate startPopup{"Popups/StartGamePopup", BuildStartPopup};

} // namespace
