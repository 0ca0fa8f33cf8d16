#pragma once

#include "platform/objects/Object.h"
#include "platform/objects/Template.h"

#include <memory>

class BaseQuest;
class OptimizeScrollView;

/// The side panel's quest list. Its first run, on every visit of the map, is what starts and completes quests, so it
/// belongs on an object that is active while the panel is closed.
class QuestUIController : public Component {
public:
    static inline Ref<QuestUIController> Instance;

    Ref<OptimizeScrollView> optimizeScrollView;
    Template questItemPrefab;
    /// The parent of the rows. Its first and its last child are spacers.
    Ref<Object> content;
    Ref<Object> notificationIcon;
    Ref<Object> bottomPaddingTranform;

    /// How many quests have been started, ever.
    static int InsertIndexCounter();
    static void SetInsertIndexCounter(int value);

    /// Moves every chain past its completed quest and lists the quests, those to claim first.
    void InitQuests();
    /// Throws for a quest that has not started or has been claimed.
    void InsetItem(const std::shared_ptr<BaseQuest>& quest);
    void CheckHasNotification() const;
    /// Counts one claim towards an interstitial.
    void CheckCollectQuestAndShowAds();
    /// Points at the first row. False when that row offers nothing to claim.
    bool ShowFirstClaimTutorial() const;

private:
    void OnFirstRun() override;

    int collectQuestNumber = 0;
};
