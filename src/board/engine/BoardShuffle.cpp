// Dealing new colours when no swap is left.

#include "board/engine/BoardHelpers.h"

#include "board/engine/SuggestController.h"
#include "scenes/GameScene.h"
#include "scenes/Popup.h"
#include "scenes/boosters/BoosterController.h"

using namespace BoardHelpers;

namespace {

constexpr float NOTICE_DELAY = 0.6f;
constexpr float TIME_BETWEEN_DEALS = 0.1f;
/// The colours keep changing for this many deals, so that the player sees a shuffle happen.
constexpr int DEALS_BEFORE_FIRST_TEST = 15;
/// The deals tested, from that one on, before the level is lost.
constexpr int SHUFFLE_OUT_COUNT = 60;

bool IsShuffleTile(Ref<Object> tile) {
    return CheckTypeUtils::isSeftComponent<Candy>(tile) && !Utils::isBossCandy(tile->Get<Candy>()->color);
}

} // namespace

bool GameBoard::IsShuffle() {
    Log::Info("====Check IsShuffle====");
    const auto refuse = [](std::string_view reason) {
        Log::Info(reason);
        return false;
    };
    if (BoosterController::Instance->usingBooster) return refuse("usingBooster");
    if (gameScene->gameFinished || isComplete) return refuse("Game complete");
    if (inputLocked) return refuse("inputLocked");
    if (!gameScene->moveObjects.empty()) return refuse("moving objects");
    if (isShuffling) return refuse("isShuffling");
    if (IsBeeHouseActiving()) return refuse("IsBeeHouseActiving");
    if (isFalling) return refuse("isFalling");
    if (currentLimit == 0) return refuse("currentLimit");
    if (CanSwapInLevel()) return refuse("CanSwapInLevel");
    Log::Info("====End Check IsShuffle====");
    return true;
}

void GameBoard::CheckShuffle() {
    Log::Info("Check Shuffle");
    if (IsShuffle()) ShuffleLevel();
}

void GameBoard::ShuffleLevel() {
    if (!isShuffling) shuffle = Start(RegenerateLevel(0));
}

Routine GameBoard::RegenerateLevel(float delay) {
    isShuffling = true;
    co_await Seconds(delay + NOTICE_DELAY);
    gameScene->OpenPopup<Popup>("Popups/RegenLevelPopup", [this](Ref<Popup> popup) { shuffleNotice = popup; });

    // One more deal follows the last failed test, and the level is lost with its colours on the board.
    const int lastTestedDeal = DEALS_BEFORE_FIRST_TEST + SHUFFLE_OUT_COUNT - 1;
    for (int deal = 1; deal <= lastTestedDeal + 1; ++deal) {
        DealNewColors();
        co_await Seconds(TIME_BETWEEN_DEALS);
        if (deal >= DEALS_BEFORE_FIRST_TEST && deal <= lastTestedDeal && IsPlayable()) {
            EndShuffle();
            co_return SuggestController::Instance->CheckSuggestMatch();
        }
    }
    EndShuffle();
    gameScene->GameOver();
}

void GameBoard::DealNewColors() {
    Pieces dealt;
    for (const Ref<Object> old : PiecesWhere(IsShuffleTile)) {
        const Vec2i cell = CellOf(old);
        RemoveTile(old);
        dealt.push_back(Place(CreateRandomCandy(cell.x, cell.y), cell.x, cell.y));
    }
    RecolorOutOfMatches(dealt);
}

void GameBoard::EndShuffle() {
    isShuffling = false;
    // Closed by its own handle, not as the top popup: a question tapped in the pause panel just before the notice
    // came can open over it, and one opened before it lies under it and keeps its shade.
    if (const Ref<Popup> notice = std::exchange(shuffleNotice, nullptr)) notice->Close();
}

void GameBoard::StopHighlightingAndShuffle() {
    SuggestController::Instance->ClearSuggestMatch();
    shuffle.Stop();
    // The end of the level stops the shuffle, and its popups come over the notice.
    EndShuffle();
}
