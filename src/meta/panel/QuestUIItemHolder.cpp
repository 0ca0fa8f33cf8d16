/*
 * Shows one quest in a row and runs its claim. SetData fills the row from a BaseQuest, while
 * UpdateItem looks up a legacy Quest by index; the two use separate pointers. A claim goes from
 * the button to the reward popup, is paid when the popup opens, and removes the row when it
 * closes. The claiming flag in QuestSystem is shared by the rows and keeps a second claim from
 * starting meanwhile.
 */
#include "meta/panel/QuestUIItemHolder.h"

#include "board/model/manager/CoinsSystem.h"
#include "foundation/sound/SoundPlayer.h"
#include "meta/panel/QuestAndMessengePopup.h"
#include "meta/panel/QuestUIController.h"
#include "meta/quests/BaseQuest.h"
#include "meta/quests/QuestSystem.h"
#include "meta/quests/legacy/QuestResource.h"
#include "meta/rewards/RewardPopup.h"
#include "platform/core/Log.h"
#include "platform/draw/Text.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "scenes/hud/UpdateCoinText.h"
#include "scenes/map/Culling.h"
#include "scenes/map/LevelScene.h"
#include "services/MyFirebase.h"

#include <fmt/format.h>

#include <algorithm>

namespace {
const Vec2 SLIDE_AWAY{1000, 0};
}

void QuestUIItemHolder::SetData(std::shared_ptr<BaseQuest> shown) {
    baseQuest = std::move(shown);
    claimed = false;
    if (baseQuest->State() == QuestState::Processing) claimButton->SetActive(false);
    description->text = baseQuest->GetDescription();
    ShowProgress();
    const RewardHolder reward = baseQuest->RewardHolder();
    rewardText->text = std::to_string(reward.rewardNumber);
    rewardIcon->sprite = Sprite(QuestResource::Instance().LookOf(reward.rewardType).icon);
    icon->sprite = baseQuest->GetIcon();
}

// Only a CollectQuest has numbers to show; other quests get an empty bar while processing and a
// full one afterwards. The count is capped at the target: 7 of 5 reads "5/5" with a full bar, and
// 2 of 5 fills 0.4. A target of zero gives a full bar instead of a division by zero.
void QuestUIItemHolder::ShowProgress() const {
    const auto* counting = dynamic_cast<const CollectQuest*>(baseQuest.get());
    if (!counting) {
        processText->object->SetActive(false);
        processImage->fillAmount = baseQuest->State() == QuestState::Processing ? 0 : 1;
        return;
    }
    const int target = counting->TargetNumber;
    const int collected = std::min(counting->CurrentCollectNumber(), target);
    processText->text = fmt::format("{}/{}", collected, target);
    processImage->fillAmount = target > 0 ? static_cast<float>(collected) / static_cast<float>(target) : 1;
}

void QuestUIItemHolder::OnClaimButtonClick() {
    // A row that shows a legacy quest has no baseQuest and stops here.
    if (!baseQuest || claimed || QuestSystem::Instance().claiming) return;
    QuestUIController::Instance->CheckCollectQuestAndShowAds();
    MyFirebase::Instance->SendLogEvent(MyFirebase::CLAIM_QUEST);
    // claimed stays set until the next SetData, so the button is dead while the row slides away.
    // blocksOtherClaims records that this row is the one holding the shared flag.
    claimed = blocksOtherClaims = QuestSystem::Instance().claiming = true;

    const auto opened = WhileAlive(this, [this](Ref<RewardPopup> popup) { PayAndCelebrate(popup); });
    // The shared flag is released before the animation, so another row can be claimed while this
    // one is still leaving.
    const auto closed = WhileAlive(this, [this] {
        EndClaim();
        Remove();
    });
    QuestAndMessengePopup::instance->levelScene->OpenPopupSpecial<RewardPopup>(RewardPopup::PATH, opened, true, true,
                                                                               closed);
}

// Marks the quest as claimed before paying, and checks the notification icon last so that it
// reflects the new state.
void QuestUIItemHolder::PayAndCelebrate(Ref<RewardPopup> popup) const {
    const RewardHolder reward = baseQuest->RewardHolder();
    baseQuest->SetState(QuestState::Claimed);
    ClaimQuest(reward);
    popup->OnOpen({QuestResource::Instance().LookOf(reward.rewardType).Entry(std::to_string(reward.rewardNumber))});
    SoundPlayer::Instance->PlayOneShot(SoundName::SpinReward);
    QuestUIController::Instance->CheckHasNotification();
}

// Runs when the popup closes and again when the row is destroyed. The exchange makes the second
// call do nothing, so it cannot release a claim that another row has started since. A row
// destroyed in the middle of a claim still frees the flag.
void QuestUIItemHolder::EndClaim() {
    if (std::exchange(blocksOtherClaims, false)) QuestSystem::Instance().claiming = false;
}

// Boosters and gold take separate paths. For gold the visible counter is given the new total here,
// if the scene has one.
void QuestUIItemHolder::ClaimQuest(RewardHolder reward) {
    if (const auto booster = BoosterOf(reward.rewardType)) AddBooster(*booster, reward.rewardNumber);
    if (reward.rewardType != RewardType::Gold) return;
    CoinsSystem::AddCoinsQuietly(reward.rewardNumber);
    if (UpdateCoinText::Instance) UpdateCoinText::Instance->Show(CoinsSystem::Coin());
    Prefs::Save();
}

void QuestUIItemHolder::Remove() {
    // Moves content rather than the row itself, so the row keeps its height and the gap stays open
    // until Collapse.
    Tweens::LocalMoveBy(content, SLIDE_AWAY, moveOutTime).OnComplete(this, [this] { Collapse(); });
}

void QuestUIItemHolder::Collapse() {
    // The rows below rise into view without any scrolling, which is all that the culling listens to.
    const auto uncover = [] { QuestUIController::Instance->optimizeScrollView->Cull(); };
    // Only the height shrinks; the width is passed through unchanged. The row is destroyed once it
    // is flat, so the rows below do not jump.
    Tweens::SizeDelta(object, {object->SizeDelta().x, 0}, scaleTime).OnUpdate(this, uncover).OnComplete(this, [this] {
        object->Destroy();
    });
}

void QuestUIItemHolder::UpdateItem() {
    quest = QuestSystem::Instance().GetQuest(index);
    // Stores the quest only if its row has changed: moving from index 3 to 2 writes once, and a
    // refresh at 2 writes nothing.
    if (quest && std::exchange(quest->indexShowUI, index) != index) QuestSystem::Instance().Store(*quest);
    UpdateUI();
}

void QuestUIItemHolder::UpdateUI() const {
    if (!quest) {
        Log::Error("Quest UI Item is null?");
        return;
    }
    const Quest::SubQuest& step = quest->CurrentSubQuest();
    Log::Info(fmt::format("{}collect: {}", step.description, quest->currentValue));
    title->text = quest->questName;
    description->text = step.description;
    processText->text = quest->ProgressString();
    processImage->fillAmount = quest->Process();
    claimButton->SetActive(step.Collected);
    const Sprite picture = step.subQuestEvent == QuestEvent::KillBoss ? BossQuestIcon(step.value) : quest->Icon();
    // Without a picture the row keeps the icon it had.
    if (picture) icon->sprite = picture;
}

void QuestUIItemHolder::RemoveData(int newindex) {
    quest = nullptr;
    UIItemHolder::RemoveData(newindex);
}
