/*
 * Plants a text as the inbox file, then has the inbox load and save it. Texts that yield a message
 * are opened on the map's inbox tab.
 */
#include "FuzzedGame.h"
#include "meta/inbox/MessengerSystem.h"
#include "platform/storage/Files.h"

constexpr const char* INBOX_FILE = "MessengeData.json";

const size_t ONE_IN_SO_MANY_IS_PLAYED = 16;

bool Read(std::string_view text, Engine& /*engine*/) {
    Files::Write(App::DataFolder() / INBOX_FILE, text);
    MessengerSystem& inbox = MessengerSystem::Instance();
    inbox.Close();
    inbox.Save();
    return inbox.Count() > 0;
}

void Play(std::string_view text, FuzzedGame& game) {
    game.WriteData(INBOX_FILE, text);
    game.Visit("LevelScene");
    game.Try("InboxTab");
    // The length picks the control, so a text repeats its tap: 10 bytes and 4 controls give index
    // 2.
    if (const auto controls = game.Controls(); !controls.empty()) game.Try(controls[text.size() % controls.size()]);
}
