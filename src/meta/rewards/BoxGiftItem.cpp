/*
 * Takes one gift box from locked to opened. A preference keyed by the box's star count records
 * that it was opened, and the stars of its levels decide whether a click opens it or shows the
 * progress so far. An accepted click starts the opening animation; half a second later the box is
 * marked opened, its rewards are granted and saved, its inbox message is withdrawn and the reward
 * popup appears.
 */
#include "meta/rewards/BoxGiftItem.h"

#include "foundation/TaskUtil.h"
#include "foundation/sound/SoundPlayer.h"
#include "meta/inbox/MesseageUIController.h"
#include "meta/inbox/MessengerSystem.h"
#include "meta/rewards/BoxGiftManager.h"
#include "meta/rewards/PopupTreasureChest.h"
#include "meta/rewards/RewardPopup.h"
#include "platform/animation/Rig.h"
#include "platform/storage/Prefs.h"
#include "scenes/map/LevelScene.h"
#include "scenes/map/StarSystem.h"
#include "services/MyFirebase.h"

#include <algorithm>
#include <fmt/core.h>

namespace {
constexpr const char* OPENED_KEY = "GiftBoxOpen";
constexpr const char* PRESSED_KEY = "GiftBoxMessenge";
constexpr float OPENING_SECONDS = 0.5f;
} // namespace

void BoxGiftItem::OnFirstRun() {
    OnStarsChanged();
    anim->onComplete.Subscribe(this, [this](const std::string& clip) {
        if (clip == openAnim) anim->Play(openedAnim, Repeat::Loop);
    });
}

void BoxGiftItem::OnStarsChanged() {
    // Opened is tested before the stars, so a box already emptied never announces itself again.
    if (IsOpened()) {
        anim->Play(openedAnim, Repeat::Loop);
    } else if (CanActive()) {
        Announce();
        anim->Play(openableAnim, Repeat::Loop);
    } else {
        anim->Play(idleAnim, Repeat::Loop);
    }
}

bool BoxGiftItem::CanActive() const {
    return !pressed && !IsOpened() && StarSystem::TotalStars(startLevel, endLevel) >= starToActivedBox;
}

bool BoxGiftItem::IsOpened() const { return Prefs::HasKey(OPENED_KEY + Id()); }

bool BoxGiftItem::IsMessagePushed(const Messenger& message) {
    // Messages match by event and value, not by id, so a freshly built message finds the one
    // already listed for the same box.
    return std::ranges::any_of(MessengerSystem::Instance().GetAllMessager(), [&message](const Messenger& listed) {
        return listed.messengeEvent == MessengerEvent::OpenBox && listed.value == message.value;
    });
}

void BoxGiftItem::OnBoxClick() {
    if (IsOpened() || pressed) return;
    // Opened and pressed boxes have left above, so CanActive fails here only for want of stars,
    // and TestClaimed waives just that.
    if (!CanActive() && !TestClaimed) {
        ShowProgress();
        return;
    }
    // Set before the delay, so that more clicks during the half second cannot schedule a second
    // opening.
    pressed = true;
    Prefs::SetInt(PRESSED_KEY + Id(), 1);
    anim->Play(openAnim);
    SoundPlayer::Instance->PlayOneShot(SoundName::GiftBoxReward);
    const auto open = [this] {
        MyFirebase::Instance->SendLogEvent(MyFirebase::OPEN_TREASURE_ + MyFirebase::FormatLevel(endLevel));
        OpenRewarPopup();
    };
    TaskUtil::Schedule(this, open, OPENING_SECONDS);
}

void BoxGiftItem::OpenRewarPopup() {
    // The mark goes before the grants: granting can save the preferences, and rewards saved
    // without the mark could be claimed again.
    Prefs::SetInt(OPENED_KEY + Id(), 1);
    for (const GiftBoxItem& item : rewardItems) Grant(item.type, item.value);
    Prefs::Save();
    WithdrawMessage();

    SoundPlayer::Instance->PlayOneShot(SoundName::PopupOpen);
    // The entries are built now and travel inside the callback. The popup needs at least one, so
    // rewardItems must not be empty.
    const auto celebrate = [entries = GetRewardData()](Ref<RewardPopup> popup) {
        popup->OnOpen(entries);
        SoundPlayer::Instance->PlayOneShot(SoundName::SpinReward);
    };
    BoxGiftManager::instance->levelScene->OpenPopupSpecial<RewardPopup>(RewardPopup::PATH, celebrate, true, true);
}

std::vector<SpinRewardData> BoxGiftItem::GetRewardData() const {
    std::vector<SpinRewardData> entries;
    for (const GiftBoxItem& item : rewardItems) {
        const GiftBoxItemImage& look = BoxGiftManager::instance->GetGiftBoxItemImage(item.type);
        entries.push_back({look.icon, look.glowIcon, fmt::format("{} {}", item.value, NameOf(item.type)),
                           item.type == SpinType::None});
    }
    return entries;
}

void BoxGiftItem::Announce() const {
    Messenger message{.value = Id(), .messengerName = "Box Messenger", .description = boxMessenge};
    message.InstanceID();
    if (!IsMessagePushed(message)) MessengerSystem::Instance().PushMessenger(message);
}

void BoxGiftItem::WithdrawMessage() const {
    MessengerSystem& inbox = MessengerSystem::Instance();
    const Messenger* listed = inbox.GetMessenge(Id());
    if (!listed) return;
    // A copy, so that the message stays usable whatever the calls below do to the entry behind the
    // pointer.
    const Messenger message = *listed;
    if (const auto list = MesseageUIController::Instance) list->Forget(message.id);
    inbox.Close(message);
    inbox.Save();
}

void BoxGiftItem::ShowProgress() const {
    const int stars = StarSystem::TotalStars(startLevel, endLevel);
    // With 7 stars of 10 this gives "7/10" and 0.7; without the casts the integer division would
    // give 0.
    const TreasureChestData data{fmt::format("Gather star from\nLevel {} to Level {} to open!", startLevel, endLevel),
                                 fmt::format("{}/{}", stars, starToActivedBox),
                                 static_cast<float>(stars) / static_cast<float>(starToActivedBox)};
    SoundPlayer::Instance->PlayOneShot(SoundName::PopupOpen);
    BoxGiftManager::instance->levelScene->OpenPopup<PopupTreasureChest>(
        PopupTreasureChest::PATH, [data](Ref<PopupTreasureChest> popup) { popup->OnOpen(data); });
}
