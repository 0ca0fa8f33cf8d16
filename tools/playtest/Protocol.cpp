/*
 * Turns lines of text into actions on the game and writes one JSON object back for each.
 * RunCommands hands each line that is not blank to one Interpreter, which parses it into a closure
 * and calls that only after the whole line has been read. The interpreter keeps the same game and
 * bot from line to line, so commands build on what earlier ones did. An ordinary error becomes an
 * answer with "ok" false and reading goes on, while a StartFault is answered and then ends the
 * loop.
 */
#include "playtest/Protocol.h"

#include "app/StartFiles.h"
#include "board/engine/GameBoard.h"
#include "platform/objects/SceneLoader.h"
#include "platform/storage/Prefs.h"
#include "playtest/BoardView.h"
#include "playtest/Bot.h"
#include "playtest/Playthrough.h"
#include "scenes/hud/SaveFaultBanner.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <map>
#include <sstream>

namespace {

using Answer = nlohmann::ordered_json;

constexpr double LONGEST_WAIT_SECONDS = 1e6;

/// The words after a command's name.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words(line) {}

    std::string Word() {
        std::string word;
        if (!(words >> word)) throw std::runtime_error("an argument is missing");
        return word;
    }
    /// Names and paths may hold blanks.
    std::string Rest() {
        // Word skips the blanks in front and insists on at least one word; the rest of the line
        // keeps its inner blanks and loses those at its end. With nothing but blanks left,
        // find_last_not_of returns npos, and npos + 1 is 0, so nothing is added.
        std::string rest = Word();
        std::string more;
        std::getline(words, more);
        return rest + more.substr(0, more.find_last_not_of(" \t\r") + 1);
    }
    template <class T> T Number() {
        const std::string word = Word();
        T number{};
        // The number must use up the whole word: "12x" stops at the x and is refused, as is a
        // value too large for T.
        const auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), number);
        if (failure != std::errc() || *end != '\0') throw std::runtime_error(word + " is not a fitting number");
        return number;
    }
    // Braces evaluate from left to right, so the first number is x and the second y.
    Vec2i Cell() { return Vec2i{Number<int>(), Number<int>()}; }
    void ExpectEnd() {
        if (std::string extra; words >> extra) throw std::runtime_error("one argument too many: " + extra);
    }

private:
    std::istringstream words;
};

class Interpreter {
public:
    Interpreter(Playthrough& playthrough, uint64_t botSeed) : game(playthrough), bot(playthrough, botSeed) {}

    /// Lets a `StartFault` through: without a game, nothing after it could be done.
    Answer Run(const std::string& line) {
        // Commands that report something hold a reference to this object, so they must be called
        // before Run returns.
        Answer answer{{"ok", true}};
        try {
            Arguments arguments(line);
            const Command command = Parse(arguments, answer);
            arguments.ExpectEnd();
            command();
        } catch (const StartFault&) {
            throw;
        } catch (const std::exception& error) {
            // Replaces the whole answer, so fields already filled in by a command that then failed
            // are dropped.
            answer = Refusal(error);
        }
        return answer;
    }

    static Answer Refusal(const std::exception& error) { return {{"ok", false}, {"error", error.what()}}; }

private:
    using Command = std::function<void()>;

    /// Reads the whole line before anything is done, so that a wrong one changes nothing.
    Command Parse(Arguments& in, Answer& answer) {
        const std::string name = in.Word();
        // Captures are initialised in the order written, which is also the order of the words on
        // the line.
        if (name == "set") return [this, key = in.Word(), value = in.Number<int>()] { game.Set(key, value); };
        if (name == "get") return [this, &answer, key = in.Rest()] { answer["value"] = Preference(key); };
        if (name == "level") return [this, number = in.Number<int>()] { game.EnterLevel(number); };
        if (name == "swap") return [this, from = in.Cell(), to = in.Cell()] { game.Swap(from, to); };
        if (name == "press") return [this, cell = in.Cell()] { game.Press(cell); };
        if (name == "tap") return [this, control = in.Rest()] { game.Tap(control); };
        if (name == "wait") return [this, seconds = in.Number<double>()] { Wait(seconds); };
        if (name == "settle") return [this] { game.Settle(); };
        if (name == "bot")
            return [this, &answer] { answer["result"] = bot.PlayLevel() == Outcome::Won ? "won" : "lost"; };
        if (name == "pause") return [this] { game.SetPaused(true); };
        if (name == "resume") return [this] { game.SetPaused(false); };
        if (name == "shot") return [this, file = in.Rest()] { game.Shot(file); };
        if (name == "state") return [this, &answer] { DescribeState(answer); };
        throw std::runtime_error("there is no command " + name);
    }

    void Wait(double seconds) {
        // Put as a negation so that "nan", which from_chars accepts, is refused too.
        if (!(seconds >= 0 && seconds <= LONGEST_WAIT_SECONDS)) throw std::runtime_error("that is no time to wait");
        game.Wait(seconds);
    }

    Answer Preference(const std::string& key) {
        game.Start();
        // A key without a value is answered with JSON null.
        return Answer::parse(Prefs::GetAsJson(key).value_or("null"));
    }

    void DescribeState(Answer& state) {
        game.Start();
        state["scene"] = SceneLoader::ActiveName();
        state["popups"] = game.Popups();
        state["controls"] = game.Controls();
        state["time"] = std::round(Time::Now() * 1000) / 1000;
        state["errors"] = Errors::Count();
        // Taking empties the lists, so each "state" reports the sounds and events since the one
        // before.
        state["sounds"] = game.TakeSounds();
        state["events"] = game.TakeEvents();
        const Ref<SaveFaultBanner> banner = SaveFaultBanner::Instance;
        const std::string shown = banner ? banner->Shown() : "";
        state["banner"] = shown.empty() ? Answer() : Answer(shown);
        if (const Ref<GameBoard> board = game.Board()) {
            const BoardView view(*board);
            state["moves"] = board->currentLimit;
            state["score"] = board->gameState.score;
            state["board"] = view.Pieces();
            state["above"] = view.Above();
            state["below"] = view.Below();
        }
    }

    Playthrough& game;
    Bot bot;
};

} // namespace

void RunCommands(Playthrough& game, uint64_t botSeed, std::istream& commands, std::ostream& answers) {
    Interpreter interpreter(game, botSeed);
    const auto tell = [&answers](const Answer& answer) {
        // Invalid UTF-8 is replaced, where dump would otherwise throw. The flush lets a program at
        // the other end of a pipe read each answer before it sends its next command.
        answers << answer.dump(-1, ' ', false, Answer::error_handler_t::replace) << std::endl;
    };
    for (std::string line; std::getline(commands, line);) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        try {
            tell(interpreter.Run(line));
        } catch (const StartFault& fault) {
            // Answered first, so that whoever reads the answers learns why they stop.
            tell(Interpreter::Refusal(fault));
            throw;
        }
    }
}
