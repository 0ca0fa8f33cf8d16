#include "FuzzedGame.h"
#include "board/model/level/Level.h"
#include "board/model/level/LevelCheck.h"
#include "foundation/FileUtils.h"
#include "playtest/Bot.h"

namespace {

/// The campaign has no tutorial or gift under this number.
constexpr int LEVEL_NUMBER = 900;
constexpr int STEPS = 4;

std::optional<Level> ReadValid(std::string_view text) try {
    auto level = Json::Read<Level>(text, "level");
    return LevelCheck::FindFault(level) ? std::nullopt : std::optional(level);
} catch (const Json::Error&) {
    return {};
}

} // namespace

void Fuzz(std::string_view text) {
    std::optional<Level> level = ReadValid(text);
    if (!level) return;
    level->id = LEVEL_NUMBER;

    FuzzedGame game;
    game.WriteResource(FileUtils::LevelPath(LEVEL_NUMBER) + ".json", Json::Write(*level));
    try {
        game.EnterLevel(LEVEL_NUMBER);
        Bot bot(game, 1);
        for (int step = 0; step < STEPS && !bot.Step(); ++step) {}
    } catch (const Stuck&) {
        // A valid level need not be a sensible one: with one colour, it cascades for ever.
    }
}
