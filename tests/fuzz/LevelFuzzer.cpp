#include "FuzzedGame.h"
#include "board/model/level/Level.h"
#include "board/model/level/LevelCheck.h"
#include "foundation/FileUtils.h"
#include "playtest/Bot.h"

namespace {

/// The campaign has no tutorial or gift under this number.
constexpr int LEVEL_NUMBER = 900;
constexpr int STEPS = 4;

} // namespace

const size_t ONE_IN_SO_MANY_IS_PLAYED = 32;

bool Read(std::string_view text, Engine& /*engine*/) try {
    return !LevelCheck::FindFault(Json::Read<Level>(text, "level"));
} catch (const Json::Error&) {
    return false;
}

void Play(std::string_view text, FuzzedGame& game) {
    auto level = Json::Read<Level>(text, "level");
    level.id = LEVEL_NUMBER;
    game.WriteResource(FileUtils::LevelPath(LEVEL_NUMBER) + ".json", Json::Write(level));
    try {
        game.EnterLevel(LEVEL_NUMBER);
        Bot bot(game, 1);
        for (int step = 0; step < STEPS && !bot.Step(); ++step) {
        }
    } catch (const Stuck&) {
        // A valid level need not be a sensible one: with one colour, it cascades for ever.
    }
}
