/*
 * Fills the quest panel with rows and keeps its notification icon and its count of claims between
 * interstitials. The first run updates the quest states before anything else, because listing,
 * sorting and the icon depend on them. Rows reach back through Instance when they are claimed.
 */
#include "meta/panel/QuestUIController.h"

#include "meta/panel/QuestUIItemHolder.h"
#include "meta/quests/QuestManager.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"
#include "scenes/map/Culling.h"
#include "services/RemoteConfigController.h"
#include "services/ads/AdsGameManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

namespace {

constexpr const char* INSERT_INDEX_KEY = "IndexInterIndexCounter";
constexpr float ALWAYS_PERCENT = 100;

bool WaitsForClaim(const std::shared_ptr<BaseQuest>& quest) { return quest && quest->State() == QuestState::Complete; }

} // namespace

int QuestUIController::InsertIndexCounter() { return Prefs::GetIntWithin(INSERT_INDEX_KEY, 0, INT_MAX); }

void QuestUIController::SetInsertIndexCounter(int value) { Prefs::SetInt(INSERT_INDEX_KEY, value); }

void QuestUIController::OnFirstRun() {
    Instance = this;
    QuestManager::Instance->UpdateAllState();
    InitQuests();
    CheckHasNotification();
}

void QuestUIController::InitQuests() {
    std::vector<std::shared_ptr<BaseQuest>> listed;
    for (const auto group : QuestManager::Instance->groups) {
        // A null processingQuest counts as not waiting. The chain has to advance before its quests
        // are read below, so that the list shows the states it leaves behind.
        if (WaitsForClaim(group->processingQuest)) group->NextQuest();
        for (const auto& quest : group->quests) {
            Log::Info("_InitQuests: " + quest->ToString());
            if (quest->IsListed()) listed.push_back(quest);
        }
    }
    for (const auto& quest : listed) Log::Info(fmt::format("Quest Order: {} : {}", quest->name, quest->SortIndex()));
    std::ranges::stable_sort(listed, {}, &BaseQuest::SortIndex);
    // Both steps are stable, so each part keeps the sorted order: indexes 3, 1, 2 with only 2
    // complete become 1, 2, 3 and then 2, 1, 3.
    std::ranges::stable_partition(listed, WaitsForClaim);
    // One quest with bad data must not keep the player from those after it.
    for (const auto& quest : listed) Errors::Contain([&] { InsetItem(quest); });
}

void QuestUIController::InsetItem(const std::shared_ptr<BaseQuest>& quest) {
    if (!quest->IsListed()) throw std::runtime_error("Quest : " + quest->name + " not yet for rollout");
    const auto row = questItemPrefab.Instantiate(content);
    // The new row joins the children of content, so the bottom spacer has to be moved behind it
    // again.
    bottomPaddingTranform->SetAsLastSibling();
    optimizeScrollView->items.push_back(row);
    row->Get<QuestUIItemHolder>()->SetData(quest);
}

void QuestUIController::CheckHasNotification() const {
    notificationIcon->SetActive(QuestManager::Instance->HaveNotification());
}

// With a limit of 2, the first two claims return early; the third resets the counter and asks for
// the ad.
void QuestUIController::CheckCollectQuestAndShowAds() {
    const float claimsWithoutAd = RemoteConfigController::Instance->GetData<AdsData>().CollectQuestShowAdsNumber;
    if (static_cast<float>(++collectQuestNumber) <= claimsWithoutAd) return;
    collectQuestNumber = 0;
    AdsGameManager::Instance->ShowInterstitialWithPercentAndCheckLastTimeShow(ALWAYS_PERCENT);
}

bool QuestUIController::ShowFirstClaimTutorial() const {
    Log::Info("Item: ShowFirstClaimTutorial");
    // Child 0 is the top spacer. The null check covers a child without a holder, such as the
    // bottom spacer of an empty list.
    const auto row = content->Child(1)->Get<QuestUIItemHolder>();
    if (!row || !row->claimButton->IsActive()) return false;
    row->ShowClaimTutorial();
    return true;
}
