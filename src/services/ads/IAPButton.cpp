#include "services/ads/IAPButton.h"

#include "board/model/manager/CoinsSystem.h"
#include "board/model/manager/PuzzleMatchManager.h"
#include "foundation/GameSetting.h"
#include "foundation/sound/SoundPlayer.h"
#include "platform/core/Log.h"
#include "platform/draw/Text.h"
#include "services/MyFirebase.h"
#include "services/ads/AdsGameManager.h"

void IAPButton::OnFirstRun() { rewardCoinText->text = std::to_string(GameSetting::RewardCoinVideo) + " coins"; }

void IAPButton::OnButtonPressed() {
    if (!AdsGameManager::Instance->IsVideoReady()) return;
    AdsGameManager::Instance->ShowVideo(WhileAlive(this, [this](bool isReward) { OnVideoCompleted(isReward); }),
                                        [] { Log::Error("Watch video failed"); });
}

void IAPButton::OnVideoCompleted(bool isReward) {
    if (!isReward) return;
    MyFirebase::Instance->SendLogEvent(MyFirebase::WATHCH_VIDEO_ADS_IN_SHOP);
    SoundPlayer::Instance->PlayOneShot(SoundName::ReceiveCoinSucces);
    // TODO: pay through FlyViewManager::Collect, with the shop kept open until the coins have landed.
    PuzzleMatchManager::Instance->coinsSystem->BuyCoins(GameSetting::RewardCoinVideo);
}
