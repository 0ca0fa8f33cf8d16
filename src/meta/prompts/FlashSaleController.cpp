/*
 * Starts a flash sale during awake when the usage counters allow it, draws an offer and announces
 * it through OnFlashPopupShow. The drawn index and the start time are recorded even if nobody is
 * subscribed.
 */
#include "meta/prompts/FlashSaleController.h"

#include "platform/Engine.h"
#include "platform/core/Random.h"
#include "platform/storage/Prefs.h"
#include "services/LocalAnalytic.h"

namespace Orvesk::FlashSale {

constexpr const char* START_TIME_KEY = "Orvesk.FlashTime";
constexpr int SECONDS_A_DAY = 24 * 60 * 60;

bool FlashSaleController::IsShowFlashSale() {
    return Analytic::LocalAnalytic::logAppDay() >= 2 && Analytic::LocalAnalytic::logAppNumberInDay() == 1;
}

int FlashSaleController::GetSecondTime(LocalTime time) {
    using namespace std::chrono;
    // Subtracting the start of the day leaves the time of day: 01:02:03 gives 3723.
    return static_cast<int>(floor<seconds>(time - floor<days>(time)).count());
}

int FlashSaleController::StartTimeFlashSale() { return Prefs::GetIntWithin(START_TIME_KEY, 0, SECONDS_A_DAY - 1); }

void FlashSaleController::StartFlashSale() {
    itemIndex = Random::Range(0, static_cast<int>(itemList.size()));
    Prefs::SetInt(START_TIME_KEY, GetSecondTime(App::Now()));
    if (!OnFlashPopupShow.HasSubscribers()) return;
    // With a subscriber present, itemList must not be empty, because at() throws for an index
    // outside it. The copy stays valid whatever a handler does to the list.
    const FlashItem offer = itemList.at(static_cast<size_t>(itemIndex));
    OnFlashPopupShow.Raise(offer);
    // Set after the handlers have run, so they must take the length from the offer they receive.
    FlashTime = static_cast<float>(offer.Time);
}

void FlashSaleController::InitInAwake() {
    if (IsShowFlashSale()) StartFlashSale();
}

} // namespace Orvesk::FlashSale
