#pragma once

#include "board/engine/GameBoard.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Prefs.h"
#include "playtest/BoardView.h"
#include "playtest/Bot.h"
#include "playtest/Playthrough.h"

#include <gmock/gmock.h>

/// A level drawn as rows of cells with blanks between them. It has all six colours, shown as they are, 20 moves, and a
/// goal that is out of reach; change the record for anything else.
///
///     B G O P R Y   a candy of that colour; ? a random one; _ an empty cell; # a hole
///     R- R| R@      striped across, striped down, wrapped; * a colour bomb
///     Rm Rs R3      a monkey, a snail, a counter bomb at 3
///     bug2 choc rock rocket2 bee2     the blocks, with their health; cherry melon star
///     R+Ice2+Biscuit1                 layers, by their names
Level SketchLevel(const std::vector<std::string>& rows);

/// The folders of a `TestGame`, which must be there before it and outlive it.
struct TestFolders {
    std::filesystem::path DataFolder() const { return root.Path() / "data"; }
    std::filesystem::path ResourceFolder() const { return root.Path() / "resources"; }

    TemporaryFolder root;
};

/// The whole game on a fresh profile, for a test to play. The test fails if the game reports an error.
class TestGame : public TestFolders, public Playthrough {
public:
    /// The number that `Play` gives its level; the campaign has no level, tutorial or gift under it.
    static constexpr int FIXTURE_LEVEL = 900;

    explicit TestGame(uint64_t seed = 1, PlaythroughOptions options = {});
    ~TestGame();

    /// These two put a text, or a level under its `id`, in front of the shipped resources.
    void AddResource(const std::string& path, std::string_view text) const;
    void AddLevel(const Level& level) const;
    /// Scores by the table's values at creation rather than by the shipped ones, which are tuned for the campaign, so
    /// that a test's expected score follows from the rules of scoring alone.
    void UseScoresAtCreation() const;
    /// Enters a level of the test's own and settles.
    void Play(const Level& level);
    /// Taps, and settles.
    void Choose(const std::string& controlName);
    /// Swaps, and settles.
    void Move(Vec2i from, Vec2i to);
    Outcome LetBotPlay() { return Bot(*this, 1).PlayLevel(); }
    /// Ends the program and starts it again on the same profile.
    void Restart();

    /// The piece in a cell as playtest names it: "Red", "Red:H", "ColorBomb", "".
    std::string PieceAt(int x, int y) { return BoardView(*Board()).At({x, y}).PieceName(); }

    int expectedErrors = 0;
};
