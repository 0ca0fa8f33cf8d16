#include "FuzzedGame.h"

/// The three services that bring texts by key read the same format, so each gets the text.
void Fuzz(std::string_view text) {
    FuzzedGame game;
    for (const char* file : {"remote_config.json", "remote_settings.json", "messages/1.json"}) {
        game.WriteData(std::string("services/") + file, text);
    }
    game.Visit("HomeScene");
    game.Try("Play");
    game.Try("Shop");
}
