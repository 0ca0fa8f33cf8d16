#pragma once

#include "foundation/Forward.h"
#include "meta/panel/ScrollViewHandle.h"
#include "meta/rewards/Reward.h"

#include <memory>

class BaseQuest;
class Quest;
class RewardPopup;

/// One row of the quest list: a quest's description, progress and reward, and the button that claims it. In a
/// `ScrollViewHandle` it shows the legacy quest at its index instead.
class QuestUIItemHolder : public UIItemHolder {
public:
    Ref<Text> title;
    Ref<Text> description;
    Ref<Text> processText;
    Ref<Object> claimButton;
    Ref<Text> rewardText;
    Ref<Image> processImage;
    Ref<Image> icon;
    Ref<Image> rewardIcon;
    Ref<Object> tutorialhand;
    /// All that shows of the row.
    Ref<Object> content;
    float moveOutTime = 0.2f;
    float scaleTime = 0.2f;

    void SetData(std::shared_ptr<BaseQuest> shown);
    /// Pays the reward and shows it. One claim runs at a time, and a row claims once.
    void OnClaimButtonClick();
    static void ClaimQuest(RewardHolder reward);
    /// Slides the row out and closes the gap.
    void Remove();
    void ShowClaimTutorial() const { tutorialhand->SetActive(true); }

    void UpdateItem() override;
    void UpdateUI() const;
    void RemoveData(int newindex) override;

private:
    void OnDestroy() override { EndClaim(); }
    void ShowProgress() const;
    void PayAndCelebrate(Ref<RewardPopup> popup) const;
    void EndClaim();
    void Collapse();

    std::shared_ptr<Quest> quest;
    std::shared_ptr<BaseQuest> baseQuest;
    bool claimed = false;
    bool blocksOtherClaims = false;
};

/// A row without content.
class QuestUiItemHolderNothing : public UIItemHolder {};
