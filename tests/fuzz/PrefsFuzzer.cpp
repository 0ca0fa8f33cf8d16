/*
 * Opens a text as the profile and writes a value back into it. Profiles whose file is still in
 * place after opening can go on to the home screen, the map and the quests.
 */
#include "FuzzedGame.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"

const size_t ONE_IN_SO_MANY_IS_PLAYED = 64;

bool Read(std::string_view text, Engine& /*engine*/) {
    const std::filesystem::path file = App::DataFolder() / "prefs.json";
    Files::Write(file, text);
    Prefs::Open(file);
    // Looked up before SetInt, as writing back could create the file again.
    const bool wasKept = std::filesystem::exists(file);
    Prefs::SetInt("written back", 1);
    return wasKept;
}

void Play(std::string_view text, FuzzedGame& game) {
    game.WriteData("prefs.json", text);
    game.Visit("HomeScene");
    game.Try("Play");
    game.Try("QuestTab");
    game.Try("Claim");
}
