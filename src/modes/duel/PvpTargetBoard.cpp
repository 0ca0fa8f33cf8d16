/*
 * Writes what each side still needs and shows a tick in place of the number once nothing is left.
 * Setup fills both sides from the goal's targets, and later each side is updated by its own call.
 */
#include "modes/duel/PvpTargetBoard.h"

#include "board/model/manager/PuzzleMatchManager.h"
#include "platform/draw/Text.h"
#include "platform/ui/Image.h"

namespace {

void ShowLeft(Ref<Text> count, Ref<Image> tick, int left) {
    count->text = std::to_string(left);
    // With 3 left the number shows; with 0 only the tick does.
    count->object->SetActive(left != 0);
    tick->object->SetActive(left == 0);
}

} // namespace

void PvpTargetBoard::Setup(CandyColor playerColor, CandyColor bossColor, const BossPvPGoal& goal) {
    const CandyData& looks = PuzzleMatchManager::Instance->candyData;
    playerCandyImage->sprite = looks.GetCandyColorData(playerColor).graphic;
    bossCandyImage->sprite = looks.GetCandyColorData(bossColor).graphic;
    DisplayTargetPlayer(goal.playerTarget);
    DisplayTargetBoss(goal.bossTarget);
}

void PvpTargetBoard::DisplayTargetPlayer(int left) { ShowLeft(playerTargetText, playerTick, left); }

void PvpTargetBoard::DisplayTargetBoss(int left) { ShowLeft(bossTargetText, bossTick, left); }
