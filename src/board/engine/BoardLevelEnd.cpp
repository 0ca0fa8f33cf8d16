// A won level: the goals' rewards, the bonus round and the way to the win popup.

#include "board/engine/BoardHelpers.h"

#include "board/model/manager/PuzzleMatchManager.h"
#include "foundation/sound/BackgroundMusic.h"
#include "foundation/sound/SoundManager.h"
#include "platform/animation/Animator.h"
#include "scenes/GameScene.h"
#include "scenes/flights/MovementUtils.h"
#include "scenes/hud/CollectShapeGoalUI.h"
#include "scenes/hud/CuteAnimal.h"
#include "scenes/hud/GameUi.h"
#include "scenes/hud/ShapeCar.h"

using namespace BoardHelpers;

namespace {

constexpr float PARTY_TIME = 1.5f;
constexpr float TIME_BETWEEN_AWARDS = 0.2f;
constexpr float AWARD_TRAIL_SPEED = 12;
constexpr float TIME_BETWEEN_ICE_SWEEPS = 1;
constexpr float TIME_BETWEEN_FIRINGS = 0.3f;
constexpr float LAST_CAR_TIME = 1;

// The first matching type decides. Boss, teddy and frog goals pay a flat sum and the others pay
// for each item, so a goal of 30 candies gives 30 times REWARD_NORMAL_CANDY_GOAL. A goal of no
// listed type gives 0.
int RewardFor(const Goal& goal, const Level& level, const ScoreConfig& scores) {
    if (goal.As<KillBossGoal>()) return scores.FINISH_BOSS_GOAL;
    if (goal.As<CollectAllTeddiesGoal>()) return scores.FINISH_TEDDY_GOAL;
    if (goal.As<HoangTuEchGoal>()) return scores.FROG_MODE_WIN;
    if (goal.As<CollectAllBiscuitGoal>()) return CollectAllBiscuitGoal::GetNumber(level) * scores.REWARD_BISCUIT_GOAL;
    if (const auto* snails = goal.As<CollectSnailGoal>()) {
        const int count = snails->GetCollectNumber(level);
        Log::Info(fmt::format("Collect snails number: {}", count));
        return count * scores.SNAIL_COLLECTED;
    }
    // Null for a goal that is not a CountGoal, so the types tested below must all derive from it.
    const auto* counted = goal.As<CountGoal>();
    if (goal.As<CollectCandyGoal>()) return counted->amount * scores.REWARD_NORMAL_CANDY_GOAL;
    if (goal.As<CollectSpecialBlockGoal>()) return counted->amount * scores.REWARD_SPECIAL_CANDY_GOAL;
    if (goal.As<CollectCollectableGoal>()) return counted->amount * scores.REWARD_BRING_DOWN_GOAL;
    if (goal.As<CollectMonekeyCandyGoal>()) return counted->amount * scores.REWARD_MONKEY_GOAL;
    if (goal.As<CollectElementGoal>()) return counted->amount * scores.REWARD_BUG_ITEM_GOAL;
    return 0;
}

void ShowCuteAnimalsWin() {
    for (const Ref<CuteAnimal> animal : Object::FindAll<CuteAnimal>()) animal->PlayWinAnimation();
}

bool CanTakeAward(Ref<Object> tile) {
    return GameBoard::IsNormalCandy(tile) && !Utils::isBossCandy(tile->Get<Candy>()->color);
}

} // namespace

void GameBoard::RewardScoreGoal() {
    // The board's own copy of the level has no biscuit left to count by now.
    const Level& untouched = *PuzzleMatchManager::Instance->lastSelectLevel;
    for (const auto& goal : level->goals) UpdateScoreNew(RewardFor(*goal, untouched, scoreConfig));
}

void GameBoard::AwardSpecialCandies() {
    Log::Info("=====================Award SpecialCandies");
    // The exchange lets one call through and sets isComplete, which also makes AcceptsInput refuse
    // from now on.
    if (std::exchange(isComplete, true)) return;
    inputLocked = true;
    gameUi->blockInputUI->SetActive(true);
    // The bonus round is the last step of a settle, and a level can be won while none is running.
    if (!gravityIE.IsRunning()) ApplyGravity(0);
}

// Each run fires one special candy and then starts gravity again, which leads back here after the
// settle. Only a run that finds no special left goes on to the popup. The opening runs once,
// guarded by currentlyAwarding.
Routine GameBoard::PlayBonusRound() {
    if (!std::exchange(currentlyAwarding, true)) co_await RunStep(OpenBonusRound());

    const Pieces specialTiles = GetListSpecialTiles();
    if (!specialTiles.empty()) {
        ActiveASpecialCandy(specialTiles);
        co_await Seconds(TIME_BETWEEN_FIRINGS);
        co_return ApplyGravity(0);
    }
    if (IsCollectShapeGoal()) {
        SendLastCarOff();
        co_await Seconds(LAST_CAR_TIME);
    }
    ShowWinPopup();
}

// Turns the remaining moves into specials and clears the ice before any special is fired.
// PlayBonusRound waits for all of it.
Routine GameBoard::OpenBonusRound() {
    co_await While([this] { return waitingforReward; });
    ShowCuteAnimalsWin();
    co_await FruitParty();
    co_await AwardSpecialCandiesAsync();
    // A sweep takes one strength from each iced cell, so a board with Ice3 needs three sweeps, a
    // second apart.
    while (ContainIce()) {
        for (int index = 0; index < CellCount(); ++index) {
            if (isIceTile(index)) BreakIce(index);
        }
        co_await Seconds(TIME_BETWEEN_ICE_SWEEPS);
    }
}

Routine GameBoard::FruitParty() {
    Log::Info("FruitParty");
    Sound(SoundName::FruitParty);
    SoundManager::instance->bgMusic->ReduceBackgroundMusicToZero();
    gameScene->OpenPopup("Popups/SpecialCandiesAwardPopup");
    co_await Seconds(PARTY_TIME);
}

// Spends each move left, on a trail to a candy while there are candies and on points after that.
// With 10 moves and 6 candies, 6 trails fly and 4 moves become score.
Routine GameBoard::AwardSpecialCandiesAsync() {
    Log::Info(fmt::format("Moves to award: {}", currentLimit));
    // Kept apart because currentLimit falls in both loops, while the wait at the end needs the
    // starting number.
    const int moves = currentLimit;
    awardCount = 0;
    const Pieces awardCandies = PiecesWhere(CanTakeAward);
    const int trails = std::min(moves, static_cast<int>(awardCandies.size()));
    for (const Ref<Object> candy : ExtensionUtil::PickSomeRandoms(awardCandies, trails)) {
        SendAwardTo(candy);
        SpentCurrentLimit(1);
        co_await Seconds(TIME_BETWEEN_AWARDS);
    }
    while (currentLimit > 0) {
        SpentCurrentLimit(1);
        ++awardCount;
        UpdateScoreNew(scoreConfig.REWARD_MOVE);
        co_await NextFrame();
    }
    // Trails count when they land and cashed moves at once, so this holds the bonus round until
    // the last trail has arrived.
    co_await While([this, moves] { return awardCount < moves; });
}

void GameBoard::SendAwardTo(Ref<Object> candy) {
    limitnumberBoardAni->SetTrigger("Spawn");
    Sound(SoundName::MoveAward);
    const Ref<Object> trail = FxPool::Show(fxPool->movePool, moveBoardPos->Position());
    const auto land = [this, trail](Ref<Object> target) {
        // Counted even if the target has left the grid meanwhile, or the wait in
        // AwardSpecialCandiesAsync would never end.
        ++awardCount;
        DePool(trail);
        if (IsOnGrid(target)) TurnIntoAward(target);
    };
    MovementUtils::MoveToPositionForAward(trail, candy, AWARD_TRAIL_SPEED, WhileAlive(this, land), Ease::InOutSine);
}

// Swaps a normal candy for a striped or wrapped one of the same colour in the same cell. The old
// piece is removed first, so that the cell is free for the new one.
void GameBoard::TurnIntoAward(Ref<Object> piece) {
    static constexpr std::array AWARDS{CreatSpecialType::HStriped, CreatSpecialType::VStriped,
                                       CreatSpecialType::Wrapped};
    const Ref<Candy> candy = piece->Get<Candy>();
    const CreatSpecialType type = ExtensionUtil::PickARandom(AWARDS);
    RemoveTile(piece);
    const Ref<Object> special = CreateSpecialCandy(type, candy->color, candy->x, candy->y);
    const bool isWrapped = type == CreatSpecialType::Wrapped;
    UpdateScoreAt(isWrapped ? scoreConfig.CREATE_WRAPPED : scoreConfig.CREATE_STRIPED, special->Position());
    Sound(SoundName::ItemCreate);
    Trigger(special, "RewardAppear");
    fxPool->SpawnFxCreateSpecialCandy(special->Position());
}

GameBoard::Pieces GameBoard::GetListSpecialTiles() const { return PiecesWhere(IsSpecialCandy); }

// Needs a list with at least one piece, which PlayBonusRound checks before the call.
void GameBoard::ActiveASpecialCandy(const Pieces& specialTiles) {
    ExplodeTile(ExtensionUtil::PickARandom(specialTiles));
}

void GameBoard::SendLastCarOff() const {
    const Ref<CollectShapeGoalUI> panel = gameUi->collectShapeUI;
    if (!panel->currentCar) return;
    panel->currentCar->MoveWin(panel->endPos);
    panel->currentCar->NhaKhoi();
}

void GameBoard::ShowWinPopup() {
    // The exchange keeps CompleteLevel from running again if the bonus round gets here a second
    // time.
    if (!std::exchange(isShowWinPopup, true)) gameScene->CompleteLevel();
}
