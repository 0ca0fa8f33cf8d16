/*
 * Puts the longest and shortest texts the game ships into the real rows and boxes of the side
 * panel and the version notice, and measures whether they still fit. Each test starts a game,
 * brings the wanted row or notice on screen, then goes through the window sizes: SetWindow resizes
 * and waits, and ExpectFits writes a text into a label and compares rectangles. The lists of
 * neighbours passed to ExpectFits decide what a text must keep clear of. One test checks instead
 * how an overlong title is wrapped and cut by the row itself.
 */
#include "meta/MapGame.h"
#include "meta/inbox/MessageRows.h"
#include "meta/inbox/MessengerSystem.h"
#include "meta/panel/QuestUIItemHolder.h"
#include "meta/prompts/UpdateVersionListerner.h"
#include "meta/quests/QuestManager.h"
#include "meta/quests/legacy/QuestResource.h"
#include "platform/Engine.h"
#include "platform/core/Screen.h"
#include "platform/draw/Text.h"
#include "platform/draw/TextLayout.h"
#include "platform/storage/Files.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

/// Reference pixels kept free between a text and any other part of its row.
constexpr float LEAST_GAP = 8;
/// A text may shrink to this share of its authored size to fit, and no further.
constexpr float LEAST_SHARE = 0.7f;

// The shapes differ as well as the sizes: width over height is about 0.56, 0.75 and 0.46, so a
// layout that only holds at one aspect ratio fails at another.
const std::vector<Vec2i> WINDOWS{{1080, 1920}, {768, 1024}, {1080, 2340}};

// A neighbour of the measured text. The name is used only in the failure message, so it should
// read well after "meets".
struct Part {
    std::string name;
    Ref<Object> object;
};

/// Checks that `text`, showing `content`, keeps to its row's card and clear of `others`, at a legible size.
void ExpectFits(Ref<Text> text, const std::string& content, Ref<Object> card, const std::vector<Part>& others,
                const std::string& where) {
    // The content stays in the label after the check, so a caller that needs the former text must
    // put it back.
    text->text = content;
    // The layout picks the size at which the content fits the label's own rectangle. With an
    // authored size of 40, a result of 28 still passes and 27 fails.
    const TextLayout layout(content, text->style, text->object->LocalRect(), *App::GetFonts());
    EXPECT_GE(layout.size, LEAST_SHARE * text->style.size) << '"' << content << "\" shrinks too far " << where;

    // This is the rectangle of the label's object, not of the drawn letters. The size check above
    // covers the letters, and the checks below cover where the label stands.
    const Rect box = text->object->WorldRect();
    // The gap is given in reference pixels but the rectangles are in world units. A card 500 wide
    // that covers 250 world units gives 0.5, so a gap of 8 becomes 4 units in this window.
    const float unitsPerPixel = card->WorldRect().Size().x / card->Size().x;
    const Rect cardBox = card->WorldRect();
    // The intersection equals the box only when the box lies wholly inside the card; any part that
    // sticks out makes it smaller.
    EXPECT_EQ(cardBox.Intersection(box), box) << '"' << content << "\" leaves its card " << where;
    for (const Part& other : others) {
        // The neighbour grows around its centre by twice the gap in each direction, which leaves
        // one gap on each side. At 0.5 units per pixel, a part 100 units wide is treated as 108.
        const Rect kept = Rect::Around(other.object->WorldRect().Center(),
                                       other.object->WorldRect().Size() + 2 * LEAST_GAP * unitsPerPixel);
        EXPECT_FALSE(box.Overlaps(kept)) << '"' << content << "\" meets " << other.name << ' ' << where;
    }
}

/// Every description and amount that a quest row can show, from both quest models.
struct QuestTexts {
    std::vector<std::string> descriptions, amounts;
};

// Reads the live quest objects, so a game must be running before this is called. The two lists are
// not paired by index: a step adds one description but as many amounts as it has rewards.
QuestTexts ShippedQuestTexts() {
    QuestTexts texts;
    for (const auto group : QuestManager::Instance->groups) {
        for (const auto& quest : group->quests) {
            texts.descriptions.push_back(quest->GetDescription());
            texts.amounts.push_back(std::to_string(quest->RewardHolder().rewardNumber));
        }
    }
    for (const auto& quest : QuestResource::Instance().quests) {
        for (const Quest::SubQuest& step : quest->subQuests) {
            texts.descriptions.push_back(step.description);
            for (const QuestRewardType& reward : step.rewards) texts.amounts.push_back(std::to_string(reward.value));
        }
    }
    return texts;
}

// Callers read rectangles right after this returns, so the wait lets the scene run at the new size
// first. Without it, a check could measure the layout of the previous window.
void SetWindow(MapGame& game, Vec2i window) {
    Screen::SetWindowSize(window);
    game.Wait(0.5);
}

TEST(PanelRows, EveryShippedQuestTextFitsItsRowBesideTheReward) {
    MapGame game(200);
    game.Visit();
    game.Use("QuestTab");
    const QuestTexts texts = ShippedQuestTexts();
    // The loops below check nothing when the list is empty, so this stops the test from passing
    // because the quests failed to load.
    ASSERT_GT(texts.descriptions.size(), 90U);
    // One row stands in for all of them: it is handed every text in turn, whatever quest it was
    // showing.
    const Ref<QuestUIItemHolder> row = Object::FindAll<QuestUIItemHolder>().front();
    // The icon and the progress image sit inside larger frames. The frames are what the texts must
    // avoid, so their parents are measured.
    const Ref<Object> well = row->icon->object->Parent();
    const Ref<Object> bar = row->processImage->object->Parent();

    for (const Vec2i window : WINDOWS) {
        for (const bool claimable : {false, true}) {
            // The button is switched before the window is set, so the wait in SetWindow covers
            // both changes.
            row->claimButton->SetActive(claimable);
            SetWindow(game, window);
            const std::string where = fmt::format("at {} by {}{}", window.x, window.y, claimable ? ", to claim" : "");
            const Part icon{"the picture", well}, progress{"the progress bar", bar};
            const Part coin{"the reward's icon", row->rewardIcon->object}, claim{"Claim", row->claimButton};
            const Part amount{"the amount", row->rewardText->object}, description{"the text", row->description->object};
            // A text is left out of its own list, since it would overlap itself. The description
            // and the amount are in each other's list, so the space between them is checked from
            // both sides.
            std::vector<Part> besideText{icon, progress, coin, amount}, besideAmount{coin, description, progress};
            // The claim button counts as a neighbour only while it is shown; when hidden, the
            // texts may use its place.
            if (claimable) {
                besideText.push_back(claim);
                besideAmount.push_back(claim);
            }
            for (const std::string& text : texts.descriptions) {
                ExpectFits(row->description, text, row->content, besideText, where);
            }
            for (const std::string& text : texts.amounts) {
                ExpectFits(row->rewardText, text, row->content, besideAmount, where);
            }
        }
    }
}

TEST(PanelRows, EveryShippedMessageFitsItsRow) {
    MapGame game;
    game.Start();
    // Both messages are queued before the map is visited, so their rows exist by the time FindAll
    // looks for them; front() needs at least one of each kind.
    MessengerSystem::Instance().PushMessenger({.value = "10",
                                               .messengerName = "Box Messenger",
                                               .description = "Click box to receive free gift",
                                               .id = "box"});
    MessengerSystem::Instance().PushMessenger(
        {.value = "9.0", .id = "9.0", .messengeEvent = MessengerEvent::UpdateVersion});
    game.Visit();
    game.Use("InboxTab");
    game.Use("OpenUpdateMessage");
    const Ref<GiftBoxMessageUI> gift = Object::FindAll<GiftBoxMessageUI>().front();
    const Ref<UpdateVersionMessageUI> update = Object::FindAll<UpdateVersionMessageUI>().front();
    // Taking the base type lets one helper serve the gift row and the update row. The picture is
    // measured by the frame two levels above the icon.
    const auto partsOf = [](const BaseMessage& row) {
        return std::vector<Part>{{"the picture", row.notificationIcon->Parent()->Parent()},
                                 {"the open button", row.openButton->object},
                                 {"the close button", row.closeButton->object}};
    };
    // The list is taken by value, so each call adds to its own copy and the title and the message
    // text can each name the other as a neighbour.
    const auto with = [](std::vector<Part> parts, Ref<Text> text) {
        parts.push_back({"the other text", text->object});
        return parts;
    };

    for (const Vec2i window : WINDOWS) {
        SetWindow(game, window);
        const std::string where = fmt::format("at {} by {}", window.x, window.y);
        // The title's parent is taken as the card, so the title must stay a direct child of the
        // row's background for these checks to mean anything.
        const Ref<Object> giftCard = gift->titleText->object->Parent();
        ExpectFits(gift->titleText, "Box Messenger", giftCard, with(partsOf(*gift), gift->messageText), where);
        ExpectFits(gift->messageText, "Click box to receive free gift", giftCard, with(partsOf(*gift), gift->titleText),
                   where);

        const Ref<Object> updateCard = update->titleText->object->Parent();
        const Ref<Text> hint = updateCard->FindChild("Hint")->Get<Text>();
        ExpectFits(update->titleText, "New version", updateCard, with(partsOf(*update), hint), where);
        // The hint is checked with the text it already holds. The content then refers to the same
        // string that ExpectFits assigns to, which leaves it unchanged.
        ExpectFits(hint, hint->text, updateCard, with(partsOf(*update), update->titleText), where);
        // The long text is held only against the Download button, not against the title, hint or
        // picture of the row.
        ExpectFits(update->messageText, "A new version of Toffee Trail is ready for you!", updateCard,
                   {{"Download", update->downloadButton->object}}, where);
    }
}

// Lays out whatever the label holds at the moment, so the result for a cut title is the size of
// the shortened text and not of the full one.
float DrawnSize(Ref<Text> text) {
    return TextLayout(text->text, text->style, text->object->LocalRect(), *App::GetFonts()).size;
}

// A title wraps to two lines before it gets smaller than two thirds of the text under it, and is cut after that.
TEST(PanelRows, ALongMessageTitleWrapsAndIsCutRatherThanShrunk) {
    const std::string sixty = "Forty new levels, a brand new boss and a sweeter map to roam";
    const std::string longer = sixty + ", with more gifts on the way and friends to meet at every turn of it";
    // A word with no space offers no place to wrap, so it tests the cut without help from line
    // breaks.
    const std::string oneWord = std::string(70, 'W');
    ASSERT_EQ(sixty.size(), 60U);
    MapGame game;
    game.Start();
    for (const std::string& title : {sixty, longer, oneWord}) {
        // The three titles differ in length, so each message gets its own value: 9.60, 9.128 and
        // 9.70. The title doubles as the id, by which the row is found again.
        MessengerSystem::Instance().PushMessenger({.value = "9." + std::to_string(title.size()),
                                                   .messengerName = title,
                                                   .id = title,
                                                   .messengeEvent = MessengerEvent::UpdateVersion});
    }
    game.Visit();
    game.Use("InboxTab");
    // Matches rows by id and so does not depend on the order of the inbox. With no match it
    // returns an empty reference, which the caller must test before use.
    const auto rowOf = [](const std::string& title) {
        for (const auto row : Object::FindAll<UpdateVersionMessageUI>()) {
            if (row->message.id == title) return row;
        }
        return Ref<UpdateVersionMessageUI>();
    };

    for (const std::string& title : {sixty, longer, oneWord}) {
        const Ref<UpdateVersionMessageUI> row = rowOf(title);
        ASSERT_TRUE(row) << title;
        const Ref<Text> under = row->titleText->object->Parent()->FindChild("Hint")->Get<Text>();
        // With the hint drawn at 30, the title must be drawn at 20 or more.
        EXPECT_GE(DrawnSize(row->titleText), DrawnSize(under) * 2 / 3) << title;
        const std::string& shown = row->titleText->text;
        if (title == sixty) {
            EXPECT_EQ(shown, title);
        } else {
            ASSERT_THAT(shown, testing::EndsWith("...")) << title;
            // Dropping the three dots must leave an exact beginning of the title. Of 30 characters
            // shown, the first 27 are compared.
            EXPECT_THAT(title, testing::StartsWith(shown.substr(0, shown.size() - 3)));
            // The count includes the dots, so at least 18 characters of the title itself must
            // remain.
            EXPECT_GT(shown.size(), 20U) << "as much of the title as fits is shown";
        }
        // The row shortens only its label. The message must keep the full title, since other code
        // may read it.
        EXPECT_EQ(row->message.messengerName, title) << "only the drawing is cut";
    }
}

// A cloud message may bring a title of 60 letters and a text of 300; the notice shows them whole.
TEST(PanelRows, TheLongestVersionNoticeFitsItsBox) {
    const std::string title = "Forty new levels, a brand new boss and a sweeter map to roam";
    const std::string text =
        "The toffee trail goes on! Forty new levels wait past the chocolate river, with a brand new boss who guards "
        "the last bridge. Boosters now glow when they are ready, the wheel spins faster, and the map remembers where "
        "you stopped. Update now to keep your stars and coins, and see what is past the hills!";
    ASSERT_EQ(title.size(), 60U);
    ASSERT_EQ(text.size(), 300U);
    MapGame game;
    const nlohmann::json message{{"version", "9.0"}, {"title", title}, {"message", text}};
    Files::Write(game.DataFolder() / "services/messages/long.json", message.dump());
    // The notice appears by itself once the running game has picked up the file, so there is
    // nothing to tap, only time to let pass.
    game.Wait(6);
    const Ref<UpdateVersionListerner> notice = UpdateVersionListerner::Instance;
    // ExpectFits writes these texts itself, so only this check and the next prove that the notice
    // received them whole from the message file.
    ASSERT_EQ(notice->titleText->text, title);
    ASSERT_EQ(notice->messageText->text, text);
    const Ref<Object> box = notice->content;
    const std::vector<Part> buttons{{"Later", notice->laterButton->object}, {"Update", notice->updateButton->object}};
    std::vector<Part> besideTitle = buttons, besideText = buttons;
    // Only the title is checked against the picture; the text is checked against the title and the
    // two buttons.
    besideTitle.push_back({"the picture", box->FindChild("Icon")});
    besideTitle.push_back({"the text", notice->messageText->object});
    besideText.push_back({"the title", notice->titleText->object});

    for (const Vec2i window : WINDOWS) {
        SetWindow(game, window);
        const std::string where = fmt::format("at {} by {}", window.x, window.y);
        ExpectFits(notice->titleText, title, box, besideTitle, where);
        ExpectFits(notice->messageText, text, box, besideText, where);
    }
}

} // namespace
