#pragma once

#include "foundation/Forward.h"
#include "meta/rewards/SpinRewardData.h"
#include "meta/spin/SpinType.h"
#include "platform/objects/Object.h"

struct Messenger;

struct GiftBoxItem {
    SpinType type = SpinType::Gold;
    int64_t value = 0;
};

/// A gift box on the map, which can be opened once enough stars have been earned.
class BoxGiftItem : public Component {
public:
    /// The stars it needs. This number also identifies the box and its message in the inbox.
    int starToActivedBox = 10;
    /// The levels whose stars count, both included; 0 to 0 means all.
    int startLevel = 0, endLevel = 0;
    std::string boxMessenge = "Click box to receive free gift";
    Ref<Rig> anim;
    std::string idleAnim, openableAnim, openAnim, openedAnim;
    std::vector<GiftBoxItem> rewardItems;
    /// Lets the box open without the stars.
    bool TestClaimed = false;

    void OnStarsChanged();
    bool CanActive() const;
    bool IsOpened() const;
    static bool IsMessagePushed(const Messenger& message);
    void OnBoxClick();
    void OpenRewarPopup();
    std::vector<SpinRewardData> GetRewardData() const;

private:
    void OnFirstRun() override;
    void Announce() const;
    void WithdrawMessage() const;
    void ShowProgress() const;
    std::string Id() const { return std::to_string(starToActivedBox); }

    /// For this visit only, so that a box whose opening was cut short can be opened on the next.
    bool pressed = false;
};
