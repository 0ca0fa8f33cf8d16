#pragma once

#include "board/model/manager/CoinsSystem.h"
#include "board/model/manager/PuzzleMatchManager.h"
#include "platform/draw/Text.h"
#include "platform/objects/SceneLoader.h"
#include "platform/storage/Files.h"
#include "scenes/BaseScene.h"
#include "support/TestGame.h"

#include <fmt/format.h>

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// A game in which interstitials come between the screens as seldom as they can, one time in a hundred, and whose
/// player has seen the map's tutorial.
class ScreensTest : public testing::Test {
protected:
    ScreensTest() { Prepare(game); }

    /// Gives a game that has not started this fixture's profile; the replay button may bring an ad more often.
    static void Prepare(TestGame& player, int replayAdPercent = 0) {
        Files::Write(player.DataFolder() / "services/remote_config.json",
                     fmt::format(R"({{"Ads": "{{\"percentAdsClosePopupWin\": 0, \"percentAdsClosePopupFailed\": 0, )"
                                 R"(\"percentAdsPressPopupPlay\": 0, \"percentAdsPressPopupQuit\": 0, )"
                                 R"(\"percentAdsPressMapSpinClose\": 0, \"percentAdsPressMapShopClose\": 0, )"
                                 R"(\"percentAdsPressReplayGameButton\": {}}}"}})",
                                 replayAdPercent));
        player.Set("CollectQuestTutorialController", 1);
    }

    void OpenMap() {
        game.Settle();
        game.Choose("Play");
        if (game.IsShowing("SpinPopUp")) game.Choose("Close");
    }

    /// Two taps on one spot, the second after the first has been answered.
    void DoubleTap(const std::string& name, double gap) {
        const Vec2 spot = Object::Find(name)->WorldRect().Center();
        game.Tap(name);
        game.Wait(gap);
        game.Click(spot);
        game.Settle();
    }

    /// What choosing the named control plays.
    std::vector<std::string> SoundsOfChoosing(const std::string& name) {
        game.TakeSounds();
        game.Choose(name);
        return game.TakeSounds();
    }

    /// Pays with too few coins, which sends the player to the shop, and then with `enough` once the shop has been
    /// closed. Only the first clicks: its handler plays "Button", and the button itself plays nothing.
    std::vector<std::string> ExpectClickOnlyOnTheWayToTheShop(const std::string& pay, int enough) {
        EXPECT_THAT(SoundsOfChoosing(pay), Contains("Button").Times(1));
        CoinsSystem::SetCoin(enough);
        // A look at the shop, as a player would take, before leaving it.
        game.Wait(3);
        game.Choose("Close");
        std::vector<std::string> paid = SoundsOfChoosing(pay);
        EXPECT_THAT(paid, Not(Contains("Button")));
        return paid;
    }

    void WatchVideo() {
        game.Tap("Video");
        game.Wait(6);
        game.Settle();
    }

    /// A level in which the swap of `MakeMatch` collects three blue candies.
    static Level SmallLevel(int moves, int bluesWanted) {
        Level level = SketchLevel({"B B G O P", "G O B P R", "O P R Y G", "R R Y R O", "Y G O P Y"});
        level.limit = moves;
        level.goals.front()->As<CountGoal>()->amount = bluesWanted;
        return level;
    }
    void MakeMatch() { game.Move({2, 1}, {2, 0}); }

    static Ref<BaseScene> Scene() { return Object::FindAll<BaseScene>().at(0); }
    template <class T> static Ref<T> The() { return Object::FindAll<T>().at(0); }

    /// Every text that the popups show.
    static std::vector<std::string> PopupTexts() {
        std::vector<std::string> texts;
        for (const Ref<Popup> popup : Object::FindAll<Popup>()) {
            for (const Ref<Text> text : popup->object->AllInChildren<Text>()) texts.push_back(text->text);
        }
        return texts;
    }

    TestGame game;
};
