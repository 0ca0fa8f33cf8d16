#include "FuzzedGame.h"
#include "meta/inbox/MessengerSystem.h"

void Fuzz(std::string_view text) {
    FuzzedGame game;
    game.WriteData("MessengeData.json", text);
    game.Start();
    MessengerSystem& inbox = MessengerSystem::Instance();
    if (inbox.Count() == 0) return;

    game.Visit("LevelScene");
    game.Try("InboxTab");
    if (const auto controls = game.Controls(); !controls.empty()) game.Try(controls[text.size() % controls.size()]);
    inbox.Close();
    inbox.Save();
}
