/*
 * Registers the default records, then fetches remote texts and replaces the records whose keys are
 * known. Each record is held as a std::any, found by key when a remote value arrives and by type
 * when the game asks for it. Defaults therefore serve every request until the fetch returns, and
 * stay if it brings nothing usable.
 */
#include "services/RemoteConfigController.h"

#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"

#include <boost/core/demangle.hpp>

#include <algorithm>

namespace {

std::string NameOf(const std::type_info& type) { return boost::core::demangle(type.name()); }

// Looks the record up anew at each call, so a fetched value counts from the next call on.
AdsData CurrentAds() { return RemoteConfigController::Instance->GetData<AdsData>(); }

} // namespace

void RemoteConfigController::InitInAwake() {
    // Must come before the fetch: remote values are only taken into entries that already exist.
    SetDefaultValues();
    if (usingDefaultValue) return;
    App::GetServices().remoteConfig->SetDeveloperMode(IsTestMode);
    FecthData();
}

void RemoteConfigController::SetDefaultValues() {
    AddAKey("Ads", defaultAds);
    AddAKey("Booster", defaultBooster);
    AddAKey("Spiner", defaultSpiner);
}

void RemoteConfigController::FecthData() {
    App::GetServices().remoteConfig->Fetch(WhileAlive(this, [this] { TakeFetchedValues(); }));
}

void RemoteConfigController::TakeFetchedValues() {
    RemoteConfig& service = *App::GetServices().remoteConfig;
    // The fetched values are activated before the keys and texts are read.
    service.ActivateFetched();
    for (const std::string& key : service.Keys()) {
        const auto entry = std::ranges::find(entries, key, &Entry::key);
        if (entry == entries.end()) {
            Log::Warning("KEY: " + key + "  not setup in game! ");
        } else {
            TakeValue(*entry, service.GetString(key));
        }
    }
}

void RemoteConfigController::TakeValue(Entry& entry, const std::string& json) {
    try {
        // The assignment happens only after convert has returned, so a text that fails to parse
        // leaves the old record whole. The old record is also passed in, to supply members that
        // are out of range.
        entry.data = entry.convert(json, "remote key " + entry.key, entry.data);
    } catch (const Json::Error& error) {
        Log::Notice(std::string(error.what()) + "; the key is ignored");
    }
}

void RemoteConfigController::Register(Entry entry) {
    // Only the key has to be unique. Two keys may hold the same type, but a lookup by type then
    // finds the one registered first.
    if (std::ranges::count(entries, entry.key, &Entry::key) > 0) {
        throw std::runtime_error("The remote key " + entry.key + " has been added before");
    }
    Log::Info("Remote Key Type: " + NameOf(entry.data.type()));
    entries.push_back(std::move(entry));
}

const std::any& RemoteConfigController::DataOfType(const std::type_info& type) const {
    for (const Entry& entry : entries) {
        // The type must match exactly, which is why the any_cast in GetData cannot fail on the
        // result.
        if (entry.data.type() == type) return entry.data;
    }
    throw std::runtime_error("Data not found with type: " + NameOf(type));
}

namespace AdsGameConfig {

float percentAdsClosePopupWin() { return CurrentAds().percentAdsClosePopupWin; }
float percentAdsClosePopupFailed() { return CurrentAds().percentAdsClosePopupFailed; }
float percentAdsPressPopupPlay() { return CurrentAds().percentAdsPressPopupPlay; }
float percentAdsPressPopupQuit() { return CurrentAds().percentAdsPressPopupQuit; }

} // namespace AdsGameConfig
