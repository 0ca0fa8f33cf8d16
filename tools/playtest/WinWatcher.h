#pragma once

#include <utility>

class Playthrough;

/// Counts the levels that were won and then replayed or left before their win popup showed. While it lives it looks
/// at the game after every frame: an ending has begun as won when the board says so, or when the level's record of a
/// win changes, which also catches a level that is replayed within the frame of its first win.
///
///     WinWatcher wins(game, level);
///     bot.PlayLevel();
///     if (wins.Unshown() > 0) ...
class WinWatcher {
public:
    WinWatcher(Playthrough& playthrough, int levelNumber);
    WinWatcher(const WinWatcher&) = delete;
    WinWatcher& operator=(const WinWatcher&) = delete;
    ~WinWatcher();

    /// Once the play is over, a win still waiting for its popup has gone without it.
    int Unshown();

private:
    std::pair<int, int> Record() const;
    void Look();
    /// The level is no longer won: it has been replayed or left.
    void Close();

    Playthrough& game;
    int level;
    /// The level's stars and the next level to play.
    std::pair<int, int> record;
    bool awaitingPopup = false;
    bool popupShown = false;
    int unshown = 0;
};
