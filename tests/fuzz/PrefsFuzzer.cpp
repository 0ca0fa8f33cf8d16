#include "FuzzedGame.h"

void Fuzz(std::string_view text) {
    FuzzedGame game;
    game.WriteData("prefs.json", text);
    game.Visit("HomeScene");
    game.Try("Play");
    game.Try("QuestTab");
    game.Try("Claim");
}
