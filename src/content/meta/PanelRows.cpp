#include "content/meta/PanelRows.h"

#include "meta/inbox/MessageRows.h"
#include "meta/panel/QuestUIItemHolder.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Layout.h"

namespace {

constexpr float QUEST_ROW_HEIGHT = 216;
constexpr float MESSAGE_ROW_HEIGHT = 200;
/// The size of a message row's text under its title.
constexpr float MESSAGE_TEXT_SIZE = 34;
/// Part of each row, so that a row that shrinks to nothing leaves no gap.
constexpr float ROW_MARGIN = 7;

Ref<Object> AddCard(Ref<Object> row, float height) {
    row->SetAnchor(Anchor::TOP);
    row->SetPivot(Anchor::TOP);
    row->SetSizeDelta({ROW_WIDTH, height});
    const Ref<Object> card = AddPicture(row, "Card", "ui/Row")->object;
    card->Stretch(ROW_MARGIN);
    return card;
}

Ref<Image> AddFramedIcon(Ref<Object> card, std::string_view icon, Place place) {
    place.size = {150, 150};
    return AddIcon(AddPicture(card, "Well", "ui/Inset", place)->object, "Icon", icon, {{0, 2}, {120, 120}});
}

void AddProgressBar(QuestUIItemHolder& holder) {
    const Ref<Object> bar = AddPicture(holder.content, "Bar", "ui/BarBack", {{-14, -44}, {360, 56}})->object;
    holder.processImage = AddPicture(bar, "Fill", "ui/BarFillGreen");
    holder.processImage->object->Stretch(8);
    holder.processImage->fill = Image::Fill::FromLeft;
    holder.processText = AddLabel(bar, "Progress", "", Theme::Outlined(34), {{0, 2}, {320, 50}});
}

/// The reward has the right end of the card to itself until the claim button joins it.
void AddReward(QuestUIItemHolder& holder) {
    const Ref<Object> column = AddGroup(holder.content, "Prize", {{-106, 4}, {180, 190}, Anchor::RIGHT});
    column->Add<VerticalLayoutGroup>();
    const Ref<Object> reward = AddGroup(column, "Reward", {.size = {180, 92}});
    // The amount starts a little way after the icon, so that three digits keep clear of it.
    holder.rewardIcon = AddIcon(reward, "Icon", "icons/Coin", {{-52, 0}, {76, 76}});
    holder.rewardText =
        AddLabel(reward, "Amount", "", Theme::Aligned(Theme::Heading(46), Align::Left), {{43, 0}, {94, 60}});
    const auto claim = AddButton(column, "Claim", "Claim", Hue::Green, {.size = {180, 88}});
    LabelOf(claim)->object->SetSizeDelta({140, 60});
    claim->onClick.Subscribe(&holder, &QuestUIItemHolder::OnClaimButtonClick);
    holder.claimButton = claim->object;
}

/// Fills in what both kinds of message have, and returns the card.
Ref<Object> AddMessageCard(BaseMessage& message, std::string_view icon, const char* name, const char* openLabel) {
    const Ref<Object> card = AddCard(message.object, MESSAGE_ROW_HEIGHT);
    const Ref<Image> picture = AddFramedIcon(card, icon, {.at = {94, -90}, .anchor = Anchor::TOP_LEFT});
    message.notificationIcon = AddNoticeDot(picture->object, "New", {{-52, 54}, {48, 48}})->object;
    // A long title takes a second line beside the picture, between the close button and the text, before it is cut.
    TextStyle title = Theme::Aligned(Theme::Heading(42), Align::Left);
    title.wrap = true;
    message.titleText = AddLabel(card, "Title", "", title, {{51, -42}, {484, 60}, Anchor::TOP});
    message.titleSmallest = MESSAGE_TEXT_SIZE * 2 / 3;
    message.openButton = AddPlainButton(card, std::string("Open") + name, openLabel, Hue::Blue,
                                        {{-106, -124}, {180, 88}, Anchor::TOP_RIGHT});
    message.closeButton = MakePlainButton(
        AddIcon(card, std::string("Discard") + name, "ui/Close", {{-44, -42}, {62, 64}, Anchor::TOP_RIGHT})->object);
    return card;
}

} // namespace

void BuildQuestRow(Ref<Object> row) {
    const Ref<QuestUIItemHolder> holder = row->Add<QuestUIItemHolder>();
    holder->content = AddCard(row, QUEST_ROW_HEIGHT);
    holder->icon = AddFramedIcon(holder->content, "icons/Quest", {.at = {94, 4}, .anchor = Anchor::LEFT});
    holder->title =
        AddLabel(holder->content, "Title", "", Theme::Heading(24, Theme::CARAMEL), {{-284, -80}, {160, 28}});
    holder->description = AddLabel(holder->content, "Description", "", Theme::Aligned(Theme::Body(38), Align::Left),
                                   {{-12, 43}, {352, 94}});
    AddProgressBar(*holder);
    AddReward(*holder);
    holder->tutorialhand = AddPointingHand(holder->claimButton, {-66, 10});
    // Above the next row and outside the list's clip.
    holder->tutorialhand->Add<Canvas>(Sorting("Hud", 100));
}

void BuildGiftBoxRow(Ref<Object> row) {
    const Ref<GiftBoxMessageUI> message = row->Add<GiftBoxMessageUI>();
    const Ref<Object> card = AddMessageCard(*message, "icons/Gift", "GiftMessage", "Show");
    message->messageText = AddLabel(card, "Text", "", Theme::Aligned(Theme::Body(MESSAGE_TEXT_SIZE), Align::Left),
                                    {{-16, -130}, {350, 90}, Anchor::TOP});
}

void BuildUpdateRow(Ref<Object> row) {
    const Ref<UpdateVersionMessageUI> message = row->Add<UpdateVersionMessageUI>();
    message->expandedHeight = 590;
    const Ref<Object> card = AddMessageCard(*message, "icons/Update", "UpdateMessage", "Read");
    AddLabel(card, "Hint", "A new version is waiting for you",
             Theme::Aligned(Theme::Body(MESSAGE_TEXT_SIZE), Align::Left), {{-16, -130}, {350, 90}, Anchor::TOP});
    card->Add<Clip>();
    const Ref<Object> well = AddPicture(card, "Details", "ui/Inset", {{0, -308}, {710, 230}, Anchor::TOP})->object;
    message->messageText = AddLabel(well, "Text", "", Theme::Body(38), {.size = {660, 200}});
    message->downloadButton =
        AddPlainButton(card, "Download", "Download", Hue::Green, {{0, -494}, {360, 112}, Anchor::TOP});
}

Ref<Button> MakePlainButton(Ref<Object> object) {
    object->Add<Animator>("Animators/Button");
    return object->Add<Button>();
}

Ref<Button> AddPlainButton(Ref<Object> parent, std::string name, std::string label, Hue hue, Place place) {
    return MakePlainButton(AddButtonFace(parent, std::move(name), std::move(label), hue, place));
}

Ref<Image> AddNoticeDot(Ref<Object> parent, std::string name, Place place) {
    const Ref<Image> dot = AddPicture(parent, std::move(name), "ui/Badge");
    dot->object->SetAnchoredPosition(place.at);
    dot->object->SetScale(place.size / dot->object->SizeDelta());
    dot->object->Add<Animator>("Animators/Pulse");
    AddLabel(dot->object, "Mark", "!", Theme::Heading(44, WHITE), {.at = {0, 3}});
    return dot;
}

Ref<Object> AddPointingHand(Ref<Object> parent, Vec2 tip) {
    const Ref<Object> hand = AddGroup(parent, "Hand", {.at = tip});
    hand->SetScale({-1, 1});
    hand->SetActive(false);
    AddPicture(hand, "Glove", "ui/Hand", {{62, -88}})->object->Add<Animator>("Animators/GoalHand");
    return hand;
}
