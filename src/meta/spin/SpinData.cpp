#include "meta/spin/SpinData.h"

#include "foundation/FileUtils.h"
#include "foundation/GameSetting.h"
#include "platform/json/JsonMapper.h"
#include "services/RemoteConfigController.h"

BOOST_DESCRIBE_ENUM(SpinType, Gold, HandShovel, Bulldozey, Fivetastic, None, MiniTwister)
BOOST_DESCRIBE_STRUCT(SpinItem, (), (type, value, weight, icon, glowIcon))
BOOST_DESCRIBE_STRUCT(SpinData, (), (spinItem1, spinItem2, spinItem3, spinItem4, timeToSpin))

int64_t SpinItem::GetValue() const {
    return type == SpinType::Gold ? RemoteConfigController::Instance->GetData<SpinerData>().CoinPack : value;
}

const SpinData& SpinData::Instance() {
    static PerGame<std::optional<SpinData>> perGame;
    std::optional<SpinData>& loaded = *perGame;
    if (!loaded) loaded = FileUtils::LoadJsonRecord<SpinData>("Spin/SpinData");
    return *loaded;
}

const std::vector<SpinItem>& SpinData::SpinItem() const {
    const bool hasBulldozer = GameSetting::IsBoosterUnlocked(BoosterType::Bulldozer);
    if (GameSetting::IsBoosterUnlocked(BoosterType::Shovel)) return hasBulldozer ? spinItem3 : spinItem2;
    return hasBulldozer ? spinItem4 : spinItem1;
}
