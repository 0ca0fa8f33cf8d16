#include "services/RemoteData.h"

#include "platform/json/JsonMapper.h"

BOOST_DESCRIBE_STRUCT(AdsData, (),
                      (percentAdsClosePopupWin, percentAdsClosePopupFailed, percentAdsPressPopupPlay,
                       percentAdsPressPopupQuit, percentAdsPressMapShopClose, percentAdsPressMapSpinClose,
                       percentAdsPressReplayGameButton, SecondTimeForResetShowIntersitial, CollectQuestShowAdsNumber))
BOOST_DESCRIBE_STRUCT(BoosterData, (), (ExtraMovePrice, ShovelPrice, BulldozerPrice, MiniTwisterPrice))
BOOST_DESCRIBE_STRUCT(SpinerData, (), (CoinPack, CountDownSpinMinutes))

JSON_RECORD(AdsData);
JSON_RECORD(BoosterData);
JSON_RECORD(SpinerData);
