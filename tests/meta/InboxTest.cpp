/*
 * Covers what the inbox file holds and what outlives a restart, along with the two prompts that
 * lead out of the game. The inbox tests write the file or push messages, restart where it matters,
 * and read back through the messenger system or the file itself. The version notice is followed
 * from a cloud message to an inbox row and out again, and the rating prompt through both of its
 * answers.
 */
#include "meta/MapGame.h"
#include "meta/inbox/MessengerSystem.h"
#include "meta/prompts/RateController.h"
#include "platform/storage/Files.h"

#include <fmt/format.h>

#include <chrono>

using testing::Contains, testing::ElementsAre, testing::Field, testing::Not;

namespace {

std::filesystem::path InboxFile(const MapGame& game) { return game.DataFolder() / "MessengeData.json"; }

// The version serves as both value and id, so different versions make different messages.
Messenger Update(const std::string& version) {
    return {.value = version, .id = version, .messengeEvent = MessengerEvent::UpdateVersion};
}

// The exact text is compared because it is the form that saved inboxes have: the order of members,
// the spelling of the keys, null for texts that were not set, and the line break at the end. A
// change to any of them fails here.
TEST(Inbox, ReplacesACorruptFileWithTheEstablishedForm) {
    MapGame game;
    Files::Write(InboxFile(game), "{broken");
    game.Visit();
    EXPECT_EQ(MessengerSystem::Instance().Count(), 0);
    const Messenger box{.value = "10", .messengerName = "Box Messenger", .description = "A gift", .id = "box"};
    MessengerSystem::Instance().PushMessenger(box);
    // Pushed twice with one id, the message must be stored once.
    MessengerSystem::Instance().PushMessenger(box);
    EXPECT_EQ(MessengerSystem::Instance().Count(), 1);
    EXPECT_EQ(Files::Read(InboxFile(game)), R"({
    "box": {
        "key": "box",
        "passed": false,
        "indexShownUI": 0,
        "value": "10",
        "specialValue": null,
        "messengeName": "Box Messenger",
        "description": "A gift",
        "messengeEvent": "OpenBox",
        "isNew": false,
        "imageUrl": null,
        "$type": "Messenger+PersistentData"
    }
}
)");
}

// Versions compare number by number: against 1.9, 1.10 is newer because 10 is more than 9, though
// as text it would sort before. 1.9 itself is not newer and goes with 1.8. Those left keep the
// order they were pushed in.
TEST(Inbox, KeepsItsOrderAndDropsVersionsThatAreNotNewerByNumber) {
    MapGame game;
    game.AddResource("app_settings", R"({"identifier": "test", "version": "1.9"})");
    game.Start();
    for (const char* version : {"2.0", "1.9", "1.10", "1.8"})
        MessengerSystem::Instance().PushMessenger(Update(version));
    game.Restart();
    game.Visit("HomeScene");
    EXPECT_THAT(MessengerSystem::Instance().GetAllMessager(),
                ElementsAre(Field(&Messenger::value, "2.0"), Field(&Messenger::value, "1.10")));
}

TEST(Inbox, TensOfThousandsOfVersionsThatAreNotNewerAreDroppedWithoutHoldingUpTheStart) {
    MapGame game;
    game.AddResource("app_settings", R"({"identifier": "test", "version": "1.9"})");
    // The only version above the game's 1.9, placed first so that each member added below can
    // begin with a comma.
    std::string members =
        R"("new": {"$type": "Messenger+PersistentData", "value": "2.0", "messengeEvent": "UpdateVersion"})";
    // The minor number runs from 0 to 9 over and over, so none of the 50000 is newer than 1.9,
    // though each has a key of its own.
    for (int n = 0; n < 50000; ++n) {
        members += fmt::format(R"(, "v{}": {{"$type": "Messenger+PersistentData", "value": "1.{}", )"
                               R"("messengeEvent": "UpdateVersion"}})",
                               n, n % 10);
    }
    Files::Write(InboxFile(game), "{" + members + "}");
    const auto start = std::chrono::steady_clock::now();
    // The measured time covers reading the file as well as dropping the old versions.
    game.Visit("HomeScene");
    // Taken off one by one, they took minutes.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_THAT(MessengerSystem::Instance().GetAllMessager(), ElementsAre(Field(&Messenger::value, "2.0")));
    // Saved by hand, to show that the dropped messages leave the file too and not only the list in
    // memory.
    MessengerSystem::Instance().Save();
    EXPECT_THAT(Files::Read(InboxFile(game)).value_or(""),
                testing::AllOf(testing::HasSubstr(R"("new")"), Not(testing::HasSubstr(R"("v49999")"))));
}

// Two visits with a restart between them must not double the message or lose it.
TEST(VersionNotice, PutOffBecomesAMessageThatOutlivesTheRun) {
    MapGame game;
    Files::Write(game.DataFolder() / "services/messages/new.json",
                 R"({"version": "9.0", "title": "Version 9", "link": "https://example.com/get"})");
    game.Wait(6);
    game.Use("Later");
    game.Visit();
    game.Restart();
    game.Visit();
    ASSERT_EQ(MessengerSystem::Instance().Count(), 1);
    EXPECT_EQ(MessengerSystem::Instance().GetMessenger(0)->messengerName, "Version 9");

    game.Use("InboxTab");
    // The download button belongs to the unfolded row, so it is missing until the row is opened.
    EXPECT_THAT(game.Controls(), Not(Contains("Download")));
    // Only the row's own two buttons click.
    for (const auto& [control, clicks] : std::vector<std::pair<std::string, int>>{
             {"OpenUpdateMessage", 1}, {"Download", 0}, {"DiscardUpdateMessage", 1}}) {
        // Empties the sounds gathered so far, so that each count covers one press alone.
        game.TakeSounds();
        game.Use(control);
        EXPECT_THAT(game.TakeSounds(), Contains("Button").Times(clicks)) << control;
    }
    // The link has come through the notice, the inbox file and a restart before it is opened here.
    EXPECT_THAT(game.openedLinks, ElementsAre("https://example.com/get"));
    // Discarding the last message leaves an empty object in the file, not an absent file.
    EXPECT_EQ(Files::Read(InboxFile(game)), "{}\n");
}

// The prompt is due at levels 12, 17 and 22 of the 24 tried. Shown once, it is not due again in
// that run whichever way it was answered; after a restart it is due again if it was closed, and no
// longer if the player rated.
TEST(RatePrompt, AsksOnceARunUntilThePlayerHasRated) {
    MapGame game;
    game.AddResource("app_settings", R"({"identifier": "app", "version": "1", "storePage": "https://example.com/"})");
    game.Visit();
    for (int level = 1; level < 25; ++level) {
        EXPECT_EQ(RateController::Instance->CanShow(level), level == 12 || level == 17 || level == 22) << level;
    }
    int closed = 0;
    // The order matters: "Rate" ends the asking for good, so "Close" has to be tried first.
    for (const std::string answer : {"Close", "Rate"}) {
        RateController::Instance->Show([&closed] { ++closed; });
        game.Wait(1);
        game.Use(answer);
        EXPECT_FALSE(RateController::Instance->CanShow(17));
        game.Restart();
        game.Visit();
        EXPECT_EQ(RateController::Instance->CanShow(17), answer == "Close");
    }
    // The callback runs once for each answer, so whatever waits for the prompt goes on in both
    // cases.
    EXPECT_EQ(closed, 2);
    // The address is the settings' store page followed by the identifier, and only "Rate" opens
    // it.
    EXPECT_THAT(game.openedLinks, ElementsAre("https://example.com/app"));
}

} // namespace
