/*
 * Turns rows of words into a level record, and runs the game on folders of the test's own.
 * `SketchLevel` passes each word through `ParseCell`, which splits off the layers and builds the
 * piece from its first letter or its name. `Play` writes the record as a resource and then enters
 * it by id, so a test can change the record in between. `Choose` and `Move` settle before they
 * return, and the error count is checked at each restart and at the end.
 */
#include "support/TestGame.h"

#include "foundation/FileUtils.h"
#include "platform/storage/Files.h"

#include <map>
#include <sstream>

namespace {

using Cell = std::shared_ptr<LevelTile>;

// A letter's index is its colour's number, so the order has to match the colour enums: B is 0 and
// R is 4.
constexpr std::string_view COLOR_LETTERS = "BGOPRY";

template <class T, class Type> std::shared_ptr<T> CellOf(Type type) {
    auto cell = std::make_shared<T>();
    cell->type = static_cast<decltype(cell->type)>(type);
    return cell;
}

Cell ColoredCell(int color, char mark) {
    switch (mark) {
    case '\0': return CellOf<CandyTile>(color);
    // The special types lie in runs of six colours: R- is 4, R| is 4 + 6 = 10 and R@ is 4 + 12 =
    // 16.
    case '-': return CellOf<SpecialCandyTile>(color);
    case '|': return CellOf<SpecialCandyTile>(color + PLAYABLE_COLOR_COUNT);
    case '@': return CellOf<SpecialCandyTile>(color + 2 * PLAYABLE_COLOR_COUNT);
    case 'm': return CellOf<CandyMonkeyTile>(color);
    case 's': return CellOf<SnailTile>(color);
    default: break;
    }
    // Any other mark is read as one digit of health: R3 gives '3' - '0' = 3.
    auto bomb = CellOf<CounterBombTile>(color);
    bomb->bombHealth = mark - '0';
    return bomb;
}

Cell NamedCell(const std::string& word) {
    static const std::map<std::string, CollectableType> ITEMS{
        {"cherry", CollectableType::Cherry}, {"melon", CollectableType::Watermelon}, {"star", CollectableType::Star}};
    static const std::map<std::string, SpecialBlockType> BLOCKS{{"bug", SpecialBlockType::Bug},
                                                                {"choc", SpecialBlockType::Chocolate},
                                                                {"rock", SpecialBlockType::Unbreakable},
                                                                {"rocket", SpecialBlockType::Rocket},
                                                                {"bee", SpecialBlockType::BeeHouse}};
    if (ITEMS.contains(word)) return CellOf<CollectableTile>(ITEMS.at(word));
    const size_t digits = word.find_first_of("0123456789");
    auto block = CellOf<SpecialBlockTile>(BLOCKS.at(word.substr(0, digits)));
    // "rocket2" splits at index 6 into "rocket" and 2, and a bare name has health 1. All three
    // fields get the number, whichever block it is.
    block->bugHealth = block->RocketHealth = block->BeeHealth =
        digits == std::string::npos ? 1 : std::stoi(word.substr(digits));
    return block;
}

Cell PieceCell(const std::string& word) {
    if (word == "_") return std::make_shared<LevelTile>();
    if (word == "#") return std::make_shared<HoleTile>();
    if (word == "?") return CellOf<CandyTile>(CandyType::RandomCandy);
    if (word == "*") return CellOf<SpecialCandyTile>(SpecialCandyType::ColorBomb);
    const size_t color = COLOR_LETTERS.find(word.at(0));
    // Names are in lower case, so they miss the capital colour letters. In a word of one letter
    // `word[1]` is the terminating null, which stands for a plain candy.
    return color == std::string_view::npos ? NamedCell(word) : ColoredCell(static_cast<int>(color), word[1]);
}

ElementType LayerNamed(const std::string& name) {
    // Searches by value up to `TeddyX1`, so a layer numbered above it would not be found.
    for (int value = 0; value <= static_cast<int>(ElementType::TeddyX1); ++value) {
        if (NameOf(static_cast<ElementType>(value)) == name) return static_cast<ElementType>(value);
    }
    throw std::invalid_argument("there is no layer " + name);
}

Cell ParseCell(const std::string& word) {
    std::istringstream parts(word);
    std::string part;
    std::getline(parts, part, '+');
    Cell cell = PieceCell(part);
    while (std::getline(parts, part, '+')) {
        // A cell holds one layer below and one above, so of two on the same side the last one
        // stays.
        const ElementType layer = LayerNamed(part);
        (ElementTypeExtension::IsBiscuit(layer) ? cell->belowElement : cell->aboveElement) = layer;
    }
    return cell;
}

PlaythroughOptions InFolders(PlaythroughOptions options, const TestFolders& folders, uint64_t seed) {
    options.launch.seed = seed;
    options.launch.dataFolder = folders.DataFolder();
    options.launch.extraResources = folders.ResourceFolder();
    return options;
}

} // namespace

Level SketchLevel(const std::vector<std::string>& rows) {
    Level level;
    for (const std::string& row : rows) {
        std::istringstream words(row);
        for (std::string word; words >> word;) level.tiles.push_back(ParseCell(word));
    }
    level.id = TestGame::FIXTURE_LEVEL;
    level.height = static_cast<int>(rows.size());
    // Four rows of five words give 20 / 4 = 5. There has to be at least one row, and all rows need
    // the same number of words.
    level.width = static_cast<int>(level.tiles.size()) / level.height;
    level.limit = 20;
    level.score1 = 1000;
    level.score2 = 20000;
    level.score3 = 50000;
    level.useRandomColor = false;
    for (int color = 0; color < PLAYABLE_COLOR_COUNT; ++color) {
        level.availableColors.push_back(static_cast<CandyColor>(color));
    }
    const auto goal = std::make_shared<CollectCandyGoal>();
    goal->amount = 999;
    level.goals = {goal};
    return level;
}

// `TestFolders` is the first base, so the folder exists before the game gets its paths and is
// removed after the game is gone.
TestGame::TestGame(uint64_t seed, PlaythroughOptions options)
    : Playthrough(InFolders(std::move(options), *this, seed)) {}

TestGame::~TestGame() { EXPECT_EQ(Errors::Count(), expectedErrors); }

void TestGame::AddResource(const std::string& path, std::string_view text) const {
    Files::Write(ResourceFolder() / (path + ".json"), text);
}

void TestGame::UseScoresAtCreation() const { AddResource("score_configuration", "{}"); }

void TestGame::AddLevel(const Level& level) const { AddResource(FileUtils::LevelPath(level.id), Json::Write(level)); }

void TestGame::Play(const Level& level) {
    AddLevel(level);
    EnterLevel(level.id);
}

void TestGame::Choose(const std::string& controlName) {
    Tap(controlName);
    Settle();
}

void TestGame::Move(Vec2i from, Vec2i to) {
    Swap(from, to);
    Settle();
}

void TestGame::Restart() {
    // The expectation starts again from zero here, so errors expected of the new run have to be
    // set after this call.
    EXPECT_EQ(Errors::Count(), std::exchange(expectedErrors, 0));
    Quit();
    Start();
}
