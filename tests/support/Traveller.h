#pragma once

#include "playtest/Bot.h"
#include "playtest/Playthrough.h"

/// Plays the campaign by pointer alone from wherever the game is: it retries lost levels, and on the map it claims
/// quests, opens gift boxes and takes its free spins.
class Traveller {
public:
    Traveller(Playthrough& playthrough, uint64_t seed) : game(playthrough), bot(playthrough, seed) {}

    void WinThrough(int lastLevel);

    int retries = 0, quests = 0, boxes = 0, spins = 0;

private:
    void PlayLevel();
    void RunErrands();
    void ClaimQuests();
    void OpenGiftBoxes();
    void Spin();
    void CloseDialogs();
    void ScrollTo(const std::string& control);
    bool Offers(const std::string& control);
    /// Taps the control and settles, if it is there.
    bool Try(const std::string& control);

    Playthrough& game;
    Bot bot;
};
