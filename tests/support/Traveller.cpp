/*
 * Wins level after level by looking for a named control, tapping it and letting the game settle.
 * Each round plays the next level and then runs the errands on the map, which begin by closing
 * whatever dialogs are open. An absent control makes `Try` return false, which becomes an
 * exception only at the steps that cannot go on without it.
 */
#include "support/Traveller.h"

#include "foundation/GameSetting.h"
#include "meta/rewards/BoxGiftItem.h"
#include "platform/core/Screen.h"
#include "platform/objects/SceneLoader.h"
#include "platform/ui/Controls.h"
#include "scenes/map/LevelScene.h"

#include <algorithm>

namespace {

constexpr int MOST_TRIES = 40;
/// Longer than any reward takes to show and the wheel to stop.
constexpr double REWARD_SECONDS = 2.5;
constexpr double SPIN_SECONDS = 10;

} // namespace

void Traveller::WinThrough(int lastLevel) {
    game.Settle();
    if (SceneLoader::ActiveName() == "HomeScene") Try("Play");
    RunErrands();
    // The number is read from the game each time, so the loop moves on only by progress the game
    // has recorded.
    while (GameSetting::NextLevel() <= lastLevel) {
        PlayLevel();
        RunErrands();
    }
}

void Traveller::PlayLevel() {
    const std::string button = "Level" + std::to_string(GameSetting::NextLevel());
    ScrollTo(button);
    if (!Try(button) || !Try("Play")) throw std::runtime_error(button + " does not open");
    Try("AdClose");
    // Any outcome but a loss ends the loop. The 40th loss throws without tapping Retry, so
    // `retries` counts only the replays that were started.
    for (int tries = 1; bot.PlayLevel() == Outcome::Lost; ++tries, ++retries) {
        if (game.IsShowing("NoMovesOrTimePopup")) Try("Close");
        Try("AdClose");
        if (tries == MOST_TRIES || !Try("Retry")) throw std::runtime_error(button + " cannot be won");
        Try("AdClose");
    }
    Try("Next");
    // Closes one thing at a time until the scene changes, and throws when nothing is left to close
    // rather than looping for ever.
    while (SceneLoader::ActiveName() == "GameScene") {
        if (!Try("AdClose") && !Try("Close")) throw std::runtime_error(button + " cannot be left");
    }
}

void Traveller::RunErrands() {
    CloseDialogs();
    ClaimQuests();
    OpenGiftBoxes();
    Spin();
}

void Traveller::ClaimQuests() {
    if (!Try("QuestTab")) throw std::runtime_error("the quests are out of reach");
    for (; Try("Claim"); ++quests) {
        game.Wait(REWARD_SECONDS);
        while (Try("AdClose") || Try("Collect")) game.Wait(REWARD_SECONDS);
    }
    Try("ClosePanel");
    // The first claim ends the map's tutorial, after which the avatar walks on and a start popup opens.
    game.Wait(REWARD_SECONDS);
    CloseDialogs();
}

void Traveller::OpenGiftBoxes() {
    for (const auto box : Object::Root().AllInChildren<BoxGiftItem>(Search::All)) {
        if (!box->CanActive() || box->IsOpened()) continue;
        const std::string name = box->object->name;
        ScrollTo(name);
        Try(name);
        game.Wait(REWARD_SECONDS);
        CloseDialogs();
        if (!box->IsOpened()) throw std::runtime_error(name + " does not open");
        ++boxes;
    }
}

void Traveller::Spin() {
    // FreeSpin is looked for only once Wheel has been tapped. Without a free spin nothing is
    // counted, and the dialogs are closed all the same.
    if (Try("Wheel") && Try("FreeSpin")) {
        game.Wait(SPIN_SECONDS);
        ++spins;
    }
    CloseDialogs();
}

void Traveller::CloseDialogs() {
    game.Settle();
    while (Try("AdClose") || Try("Collect") || Try("Close")) game.Wait(REWARD_SECONDS);
}

void Traveller::ScrollTo(const std::string& control) {
    const auto all = Object::FindAll<LevelScene>().at(0)->scrollView->AllInChildren<Control>(Search::All);
    const auto wanted = std::ranges::find(all, control, [](Ref<Control> each) { return each->object->name; });
    // A name that is not in the scroll view ends this at once, and the caller finds out when the
    // control cannot be tapped.
    for (int turns = 0; wanted != all.end() && !Offers(control) && turns < MOST_TRIES * 10; ++turns) {
        // The position is read again on every turn, so the direction reverses if the control has
        // passed the middle.
        Input::Feed(
            {Input::Report::Kind::Wheel, Screen::WorldToWindow({0, 0}), (*wanted)->Position().y > 0 ? 1.f : -1.f});
        game.Wait(2);
    }
}

bool Traveller::Offers(const std::string& control) { return std::ranges::count(game.Controls(), control) > 0; }

bool Traveller::Try(const std::string& control) {
    if (!Offers(control)) return false;
    game.Tap(control);
    game.Settle();
    return true;
}
