/*
 * Checks what a level shows around its board, from the score bar, goals and panels to the backdrop
 * and layout, and what a win saves. Many tests share one small board with a known red match and a
 * known blue one, so that the expected numbers can be worked out by hand. Where chance could spoil
 * those numbers, DealQuietly fixes the colours of the candies to come, after the level has opened
 * and before the first swap. The widgets are reached through the board's GameUi and read once Move
 * or Wait has let time pass.
 */
#include "foundation/GameSetting.h"
#include "platform/core/Screen.h"
#include "platform/draw/Text.h"
#include "platform/ui/Image.h"
#include "scenes/GameScene.h"
#include "scenes/hud/BackgroundController.h"
#include "scenes/hud/CollectShapeGoalUI.h"
#include "scenes/hud/CuteAnimal.h"
#include "scenes/hud/GameUi.h"
#include "scenes/hud/GoalUiElement.h"
#include "scenes/hud/NumberSpriteController.h"
#include "scenes/hud/ProgressBar.h"
#include "scenes/hud/ShapeCar.h"
#include "scenes/hud/TeddyUiController.h"
#include "scenes/hud/ToastCanvas.h"
#include "scenes/hud/TopHubUIController.h"
#include "support/LogLines.h"
#include "support/TestGame.h"

using testing::ElementsAre;

namespace {

/// Swapping the last two of the top row matches three reds; those of the bottom row, three blues.
Level TwoMatchLevel() { return SketchLevel({"R R G R", "O P Y O", "Y G O P", "B B Y B"}); }
// Cells are column first and counted from the top left: the red at (3, 0) changes places with the
// green at (2, 0), which turns R R G R into R R R G.
void MatchReds(TestGame& game) { game.Move({3, 0}, {2, 0}); }
void MatchBlues(TestGame& game) { game.Move({3, 3}, {2, 3}); }

std::shared_ptr<Goal> CandyGoal(CandyColor color, int amount) {
    const auto goal = std::make_shared<CollectCandyGoal>();
    goal->candyType = color;
    goal->amount = amount;
    return goal;
}

/// Keeps the candies that drop in from matching by chance.
void DealQuietly(TestGame& game) {
    // Six colours cover one red and one blue match, which drop in three candies each. The list
    // belongs to the board of the level in play, so it has to be set after Play.
    game.Board()->tutorialMatchCandyColors = {CandyColor::Purple, CandyColor::Blue,  CandyColor::Purple,
                                              CandyColor::Red,    CandyColor::Green, CandyColor::Red};
}

Ref<GameUi> Display(TestGame& game) { return game.Board()->gameUi; }

TEST(GameDisplay, ScoreBarFillsByStretchAndLightsItsStars) {
    TestGame game;
    game.Play(TwoMatchLevel());
    const Ref<ProgressBar> bar = Display(game)->progressBar;
    bar->Fill(1000, 2000, 3000);
    // The bar fills in stretches between the stars. A score of 500 is half of the first stretch,
    // 0.3 / 2 = 0.15; 1500 is halfway through the second, 0.3 + 0.45 / 2 = 0.525. A score equal to
    // a threshold already earns its star, and beyond the last one the bar stays at 1.
    for (const auto& [score, fill, stars] : std::vector<std::tuple<int, float, int>>{
             {500, 0.15f, 0}, {1000, 0.3f, 1}, {1500, 0.525f, 1}, {2500, 0.9333f, 2}, {3000, 1, 3}, {9000, 1, 3}}) {
        bar->UpdateProgressBar(score);
        EXPECT_NEAR(bar->bar->fillAmount, fill, 0.001) << score;
        EXPECT_EQ(bar->starReachNumber, stars) << score;
    }

    // Two thresholds of 0 make stretches of no length. Fill alone leaves the second star dark; the
    // update with a score of 0 lights it and puts the bar at 0.3.
    bar->Fill(0, 0, 3000);
    EXPECT_EQ(bar->star2Image->image->sprite, bar->star2Image->offSprite);
    bar->UpdateProgressBar(0);
    EXPECT_FLOAT_EQ(bar->bar->fillAmount, 0.3f);
    EXPECT_EQ(bar->star2Image->image->sprite, bar->star2Image->onSprite);
}

TEST(GameDisplay, GoalWidgetsCountDownAndTickOnce) {
    TestGame game;
    Level level = TwoMatchLevel();
    level.goals = {CandyGoal(CandyColor::Red, 2), CandyGoal(CandyColor::Blue, 10)};
    game.Play(level);
    game.Wait(2);
    const auto widgets = Display(game)->goalUiElements;
    ASSERT_EQ(widgets.size(), 2U);
    EXPECT_EQ(widgets[0]->cuteAnimal->type, CuteAnimalType::Dog);
    EXPECT_EQ(widgets[1]->cuteAnimal->type, CuteAnimalType::Frog);

    DealQuietly(game);
    MatchReds(game);
    MatchBlues(game);
    // Three reds are more than the 2 asked for, so the tick replaces the number. Three blues leave
    // 10 - 3 = 7.
    EXPECT_TRUE(widgets[0]->tickImage->object->IsActive());
    EXPECT_FALSE(widgets[0]->amountText->object->IsActive());
    EXPECT_EQ(widgets[1]->amountText->text, "7");
    // The blue match updates the goals again when the red one is already complete, and that must
    // not repeat the sound.
    EXPECT_EQ(std::ranges::count(game.TakeSounds(), "ReachedGoal"), 1);
}

TEST(GameDisplay, AGoalMetBeforeItsWidgetAppearsStillShowsItsTick) {
    TestGame game;
    Level level = TwoMatchLevel();
    level.goals = {CandyGoal(CandyColor::Red, 1), CandyGoal(CandyColor::Blue, 10)};
    game.Play(level);
    // Two restarts one second apart replace widgets that have only just been made. The count of
    // two below shows that none of the earlier ones stay in the group.
    GameScene::Instance->RestartGame();
    game.Wait(1);
    GameScene::Instance->RestartGame();
    // The red goes straight into the state in the frame of the restart, so the goal of 1 is met
    // before its widget has come up.
    game.Board()->gameState.AddCandy(CandyColor::Red);
    game.Wait(5);
    const auto shown = Display(game)->goalGroup->AllInChildren<GoalUiElement>();
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_TRUE(shown[0]->isCompleted());
    EXPECT_EQ(shown[0]->bubbleTransform->Scale(), Vec2(1));
}

TEST(GameDisplay, AllIceGoalShowsTheIceLeftAndWinsWhenNoneIs) {
    TestGame game;
    Level level = SketchLevel({"R R G R", "O P Y O+Ice", "Y G O P", "B B Y B"});
    level.goals = {std::make_shared<CollectAllIceGoal>()};
    // These settings unlock the shovel and stock it with one, which lets the test break the ice
    // without making a match.
    game.Set("UNLOCK_Shovel", 1);
    game.Set("num_boosters_0", 1);
    game.Play(level);
    // The goal is given no amount; the number shown is the ice found on the board, a single cell
    // here.
    EXPECT_EQ(Display(game)->goalUiElements.at(0)->amountText->text, "1");
    game.Tap("Shovel");
    game.Wait(0.5);
    game.Press({3, 1});
    game.Settle();
    EXPECT_TRUE(game.IsShowing("WinPopup"));
}

TEST(GameDisplay, ShapeCarsComeOneAfterTheOtherUntilTheLevelIsWon) {
    TestGame game;
    Level level = TwoMatchLevel();
    const auto goal = std::make_shared<CollectShapeGoal>();
    // The first car wants a three in red, the second a three in whatever colour.
    goal->subGoals = {{ShapeType::Three, ShapeColor::Red}, {ShapeType::Three, ShapeColor::All}};
    level.goals = {goal};
    game.Play(level);
    const Ref<CollectShapeGoalUI> panel = Display(game)->collectShapeUI;
    const LogLines log;

    MatchBlues(game);
    // The text counts the cars still to be filled, so it stays at 2 after the blue match and falls
    // to 1 after the red one.
    EXPECT_EQ(panel->carIndexText->text, "2") << "blue is not what the first car asks for";
    EXPECT_THAT(log.lines, testing::Contains("CheckSubGoal: False"));
    EXPECT_THAT(log.lines, testing::Not(testing::Contains("CheckSubGoal: True")));

    GameScene::Instance->RestartGame();
    // The second restart comes 0.3 s after the first, while a car may still be on its way in; one
    // car must remain in the holder, not two.
    game.Wait(0.3);
    GameScene::Instance->RestartGame();
    game.Settle();
    EXPECT_EQ(panel->carHolder->ChildCount(), 1);

    DealQuietly(game);
    MatchReds(game);
    // The filled car needs this time to leave and let the next one take its place.
    game.Wait(1.1);
    EXPECT_EQ(panel->carIndexText->text, "1");
    EXPECT_TRUE(panel->currentCar->isAll);
    MatchBlues(game);
    EXPECT_TRUE(panel->tickGo->IsActive());
    EXPECT_TRUE(game.IsShowing("WinPopup"));
    EXPECT_THAT(log.lines, testing::Contains("CheckSubGoal: True"));
}

TEST(GameDisplay, TeddiesFillTheCartUntilTheLevelIsWon) {
    TestGame game;
    Level level = SketchLevel({"R+TeddyX1 R G R", "O P Y O", "Y G O P", "B+TeddyX1 B Y B"});
    level.goals = {std::make_shared<CollectAllTeddiesGoal>()};
    // Teddies are listed by tile index. On a board four wide, index 12 is column 0 of row 12 / 4 =
    // 3, where the second teddy is sketched.
    level.teddies = {{.index = 0, .teddyList = {0}}, {.index = 1, .startY = 3, .teddyList = {12}}};
    game.Play(level);
    const Ref<TeddyUiController> panel = Display(game)->teddyUiController;
    EXPECT_EQ(panel->teddyNumberText->text, "2");
    // The teddy goal is shown by its own panel and adds nothing to the row of goal widgets.
    EXPECT_THAT(Display(game)->goalUiElements, testing::IsEmpty());
    EXPECT_EQ(Object::FindAll<TopHubUIController>().at(0)->topHubImage->sprite, Sprite("hud/TeddyBar"));

    DealQuietly(game);
    MatchReds(game);
    EXPECT_EQ(panel->teddyNumberText->text, "1");
    EXPECT_EQ(panel->cartImage->sprite, panel->teddySprites[1]);
    MatchBlues(game);
    EXPECT_TRUE(panel->tickImage->object->IsActive());
    EXPECT_TRUE(game.IsShowing("WinPopup"));
}

TEST(GameDisplay, BackdropChangesEveryTenLevelsAndComesRound) {
    TestGame game;
    // Levels 810 and 811 lie on either side of a change. Level 841 opens the fourth group of ten
    // after that of 810 and is back at the same backdrop.
    for (const auto& [id, backdrop] :
         {std::pair{810, "backdrops/Game1"}, {811, "backdrops/Game2"}, {841, "backdrops/Game1"}}) {
        Level level = TwoMatchLevel();
        level.id = id;
        game.Play(level);
        EXPECT_EQ(Object::FindAll<BackgroundController>().at(0)->Get<Image>()->sprite, Sprite(backdrop)) << id;
    }
}

TEST(GameDisplay, NothingOverlapsOrLeavesTheScreenInAnyShape) {
    // A nine by nine board, a goal for each available colour and a score of seven digits make the
    // display as crowded as this test needs.
    Level level = SketchLevel(std::vector<std::string>(9, "? ? ? ? ? ? ? ? ?"));
    level.goals.clear();
    for (const CandyColor color : level.availableColors) level.goals.push_back(CandyGoal(color, 10));
    TestGame game;
    game.Play(level);
    Display(game)->SetScore(1234567);
    for (const Vec2i window : {Vec2i(540, 960), Vec2i(540, 1170), Vec2i(768, 1024), Vec2i(1280, 720)}) {
        Screen::SetWindowSize(window);
        // The layout follows the new window size as frames run, so the positions are read only
        // after a wait.
        game.Wait(1);
        // Tile positions are the centres of cells, so half a cell is added outwards at both
        // corners. Rows count downwards while y grows upwards, which makes (0, 8) the lower left
        // corner and (8, 0) the upper right.
        const Vec2 halfCell(GameBoard::TILE_SIZE / 2);
        std::vector<std::pair<std::string, Rect>> parts{
            {"board",
             {game.Board()->GetTilePosition(0, 8) - halfCell, game.Board()->GetTilePosition(8, 0) + halfCell}}};
        for (const char* path : {"TopBar/Level", "TopBar/Moves", "TopBar/ScoreBox", "TopBar/ScoreBar",
                                 "BoosterTray/Boosters", "PauseShown/Pause"}) {
            parts.emplace_back(path, Display(game)->object->FindChild(path)->WorldRect());
        }
        for (const auto widget : Display(game)->goalUiElements) {
            parts.emplace_back("goal", widget->bubbleTransform->WorldRect());
        }
        // The hundredth added to the view keeps rounding from failing a part that ends exactly at
        // the edge.
        const Rect view = Rect::Around(Vec2(0), Screen::View().Size() + 0.01f);
        for (auto part = parts.begin(); part != parts.end(); ++part) {
            // A part is wholly in view when cutting it to the view leaves it unchanged.
            EXPECT_EQ(view.Intersection(part->second), part->second) << part->first << " at height " << window.y;
            // Only the parts before this one are compared, so each pair is tested once and no part
            // is tested against itself.
            for (auto other = parts.begin(); other != part; ++other) {
                EXPECT_FALSE(part->second.Overlaps(other->second)) << part->first << " and " << other->first;
            }
        }
    }
}

TEST(GameDisplay, TheScoreBoxWidensToItsTextAndNeverNarrows) {
    TestGame game;
    game.Play(TwoMatchLevel());
    const Ref<Object> box = Display(game)->object->FindChild("TopBar/ScoreBox");
    const Ref<Text> text = Display(game)->scoreText;
    const float authored = box->Size().x;
    // The box takes its new width when a frame runs, so a frame has to pass between setting the
    // score and reading the size.
    const auto widthFor = [&](int score) {
        Display(game)->SetScore(score);
        game.RunFrame();
        return box->Size().x;
    };

    EXPECT_EQ(widthFor(7), authored);
    const float wide = widthFor(1234567890);
    // The box leaves 40 units beyond the width of its text once that no longer fits the authored
    // size.
    EXPECT_FLOAT_EQ(wide, text->PreferredWidth() + 40);
    EXPECT_GT(wide, authored);
    // The short score of 8 would fit the authored width again, but the box keeps the widest size
    // it has reached.
    EXPECT_EQ(widthFor(8), wide);
}

TEST(GameDisplay, GoalsWithoutAWidgetAreCompletedByTheirFlags) {
    TestGame game;
    game.Play(TwoMatchLevel());
    const auto boss = std::make_shared<KillBossGoal>();
    const auto frog = std::make_shared<HoangTuEchGoal>();
    const auto snails = std::make_shared<CollectSnailGoal>();
    const auto axe = std::make_shared<KillNewBoss1Goal>();
    const std::vector<std::shared_ptr<Goal>> goals{boss, frog, snails, axe};
    Display(game)->SetGoals(goals, true);

    GameState state;
    const auto completed = [&] {
        Display(game)->UpdateGoals(state);
        std::vector<bool> flags;
        // The goal is asked with an empty state, so a true answer can only come from the flag that
        // UpdateGoals set in the goal itself.
        for (const auto& goal : goals) flags.push_back(goal->IsComplete({}));
        return flags;
    };
    EXPECT_THAT(completed(), ElementsAre(false, false, false, false));
    state.bossKilled = true;
    EXPECT_THAT(completed(), ElementsAre(true, false, false, false));
    // Clearing the state does not reopen the boss goal: it still reads true below, because a flag
    // once set in a goal stays.
    state = {};
    state.frogPrinceComplete = state.collectAllSnail = state.newboss1Killed = true;
    EXPECT_THAT(completed(), ElementsAre(true, true, true, false));
}

TEST(GameDisplay, AToastStaysForTwoSeconds) {
    TestGame game;
    game.Settle();
    ToastCanvas::Instance->ShowToast("Saved");
    // The checks at 1.9 s and 2.1 s lie on either side of the toast's two seconds.
    game.Wait(1.9);
    EXPECT_EQ(ToastCanvas::Instance->object->GetInChildren<Text>()->text, "Saved");
    game.Wait(0.2);
    EXPECT_EQ(ToastCanvas::Instance->object->ChildCount(), 0);
}

TEST(GameDisplay, ThereArePicturesForDigitsOnly) {
    TestGame game;
    game.Settle();
    EXPECT_EQ(NumberSpriteController::Instance->GetSprite(9), Sprite("pieces/Digit9"));
    EXPECT_THROW(NumberSpriteController::Instance->GetSprite(10), std::out_of_range);
    EXPECT_THROW(NumberSpriteController::Instance->GetSprite(-1), std::out_of_range);
}

TEST(GameScene, OnlyAFirstWinOpensTheNextLevelAndResultsOnlyRise) {
    TestGame game;
    Level level = TwoMatchLevel();
    level.goals = {CandyGoal(CandyColor::Red, 3)};
    // With a single move allowed, the winning match also uses up the limit, so winning has to take
    // precedence over running out.
    level.limit = 1;
    const std::string id = std::to_string(level.id);
    // The level being played is the next one to open, which is what makes this a first win.
    game.Set("next_level", level.id);
    game.Play(level);
    MatchReds(game);
    ASSERT_THAT(game.Popups(), testing::ElementsAre("WinPopup")) << "the last move wins rather than runs out";
    EXPECT_EQ(GameSetting::NextLevel(), level.id + 1);
    EXPECT_EQ(Prefs::GetInt("level_score_" + id), game.Board()->gameState.score);
    EXPECT_EQ(Prefs::GetInt("level_stars_" + id), 1);
    EXPECT_THAT(game.TakeEvents(), testing::Contains("WIN_LEVEL_" + id));

    // The second round is a replay: the level after this one is already open, and the saved score
    // and stars are at least as high as a new win can bring, so none of the three may change.
    game.Set("next_level", level.id + 1);
    game.Set("level_stars_" + id, 3);
    game.Set("level_score_" + id, 999999);
    game.Play(level);
    MatchReds(game);
    ASSERT_TRUE(game.IsShowing("WinPopup"));
    EXPECT_EQ(GameSetting::NextLevel(), level.id + 1);
    EXPECT_EQ(Prefs::GetInt("level_score_" + id), 999999);
    EXPECT_EQ(Prefs::GetInt("level_stars_" + id), 3);
}

} // namespace
