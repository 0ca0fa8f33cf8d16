#pragma once

#include "foundation/Singleton.h"
#include "platform/json/Json.h"
#include "services/RemoteData.h"

#include <any>
#include <string>
#include <typeinfo>
#include <vector>

/// Holds one record for each remote key: the authored default until the start-up fetch brings another. Ask for a
/// record by its type, each time it is needed: `RemoteConfigController::Instance->GetData<AdsData>()`. Each remote
/// value is taken on its own: one that cannot be read leaves its record as it was, and a member out of its range
/// keeps its current value; either with a notice.
class RemoteConfigController : public Singleton<RemoteConfigController> {
public:
    bool IsTestMode = false;
    /// Never asks the service.
    bool usingDefaultValue = false;
    AdsData defaultAds;
    BoosterData defaultBooster;
    SpinerData defaultSpiner;

    /// Throws for a key that has been added before. A remote value for the key is read as a fresh `T`, whose members
    /// `KeepInRange(T&, const T& current, source)` checks.
    template <class T> void AddAKey(std::string key, T data) {
        const auto convert = [](std::string_view json, std::string_view source, const std::any& current) -> std::any {
            T record = Json::Read<T>(json, source);
            KeepInRange(record, std::any_cast<const T&>(current), source);
            return record;
        };
        Register({std::move(key), std::move(data), convert});
    }
    /// Throws when no key has a record of this type.
    template <class T> T GetData() const { return std::any_cast<T>(DataOfType(typeid(T))); }

private:
    struct Entry {
        std::string key;
        std::any data;
        std::any (*convert)(std::string_view json, std::string_view source, const std::any& current);
    };

    void InitInAwake() override;
    void SetDefaultValues();
    void FecthData();
    void TakeFetchedValues();
    static void TakeValue(Entry& entry, const std::string& json);
    void Register(Entry entry);
    const std::any& DataOfType(const std::type_info& type) const;

    std::vector<Entry> entries;
};

/// Four of the current `AdsData` percentages.
namespace AdsGameConfig {

float percentAdsClosePopupWin();
float percentAdsClosePopupFailed();
float percentAdsPressPopupPlay();
float percentAdsPressPopupQuit();

} // namespace AdsGameConfig
