#include "board/model/matching/MatchDetectors.h"
#include "board/model/matching/ShapeDetector.h"
#include "board/model/pieces/Candy.h"
#include "support/TestGame.h"

namespace {

using Picture = std::vector<std::string>;
using testing::ElementsAre;

/// A board at rest never holds a match, so these tests paint their own onto it.
class Detectors : public testing::Test {
protected:
    Detectors() { game.Play(SketchLevel(Picture(5, "? ? ? ? ?"))); }

    /// `x` is a red candy and `i` one under ice; all other cells are a chequer of blue and green.
    void Paint(Picture picture) {
        picture.resize(5);
        for (const Ref<Candy> candy : game.Board()->AllOnGrid<Candy>()) {
            picture[candy->y].resize(5, '.');
            const char mark = picture[candy->y][candy->x];
            candy->color = mark == '.' ? static_cast<CandyColor>((candy->x + candy->y) % 2) : CandyColor::Red;
            game.Board()->GetLevelTile(candy->object)->aboveElement =
                mark == 'i' ? ElementType::Ice : ElementType::None;
        }
    }

    /// Each match as its kind and its cells in order: "H 00 10 20".
    static std::vector<std::string> Describe(const std::vector<Match>& matches) {
        std::vector<std::string> texts;
        for (const Match& match : matches) {
            texts.emplace_back(1, "HVX"[static_cast<int>(match.type)]);
            for (const Ref<Tile> tile : ShapeDetector::GetTileScripts(match.tiles)) {
                texts.back() += " " + std::to_string(tile->x) + std::to_string(tile->y);
            }
        }
        return texts;
    }

    TestGame game;
};

TEST_F(Detectors, FindLinesAndCrossingsInTheirOrder) {
    const std::vector<std::pair<Picture, std::vector<std::string>>> cases{
        {{"xx.xx"}, {}},
        {{"xix"}, {}},
        {{"ixxx"}, {"H 10 20 30"}},
        {{"xxxxx"}, {"H 00 10 20 30 40"}},
        {{"", "", "x", "x", "x.xxx"}, {"H 24 34 44", "V 02 03 04"}},
        {{"xxx", "x", "x", "", "..xxx"}, {"X 10 20 01 02 00", "H 24 34 44"}},
        {{".x", "xxx", ".x"}, {"X 01 21 10 12 11"}},
        // The second crossing shares the top row with the first, and so do both of its lines.
        {{"xxx", "x.x", "x.x"}, {"X 10 20 01 02 00"}},
    };
    for (const auto& [picture, expected] : cases) {
        Paint(picture);
        EXPECT_EQ(Describe(DetectAllMatches(*game.Board())), expected) << testing::PrintToString(picture);
    }

    Paint({"..x", "xxx", "..x"});
    EXPECT_THAT(Describe(TshapedMatchDetector().DetectMatches(*game.Board())), ElementsAre("H 11 01 20 22 21"));
}

TEST_F(Detectors, TellTheShapeOfAMatch) {
    const std::vector<std::pair<Picture, std::string>> cases{
        {{"x", "x", "x"}, "Three"},      {{"xxxx"}, "Four"},           {{"xxxxx"}, "Five"},
        {{"x", "x", "x", "x", "x"}, ""}, {{".x", "xxx", ".x"}, ""},    {{"xxxx", "x", "x"}, ""},
        {{"xxx", ".x", ".x"}, "T"},      {{".x", ".x", "xxx"}, "T"},   {{"x", "xxx", "x"}, "T"},
        {{"..x", "xxx", "..x"}, "T"},    {{"xxx", "x", "x"}, "L"},     {{"xxx", "..x", "..x"}, "L"},
        {{"x", "x", "xxx"}, "L"},        {{"..x", "..x", "xxx"}, "L"},
    };
    for (const auto& [picture, expected] : cases) {
        Paint(picture);
        const Match match = DetectAllMatches(*game.Board()).at(0);
        std::string shapes;
        for (const ShapeType type : {ShapeType::Three, ShapeType::Four, ShapeType::Five, ShapeType::T, ShapeType::L}) {
            if (ShapeDetector::CreateDectector(type)->GetShapTiles(match) == match.tiles) shapes += NameOf(type);
        }
        EXPECT_EQ(shapes, expected) << testing::PrintToString(picture);
    }
}

} // namespace
