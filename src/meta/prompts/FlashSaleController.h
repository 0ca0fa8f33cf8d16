#pragma once

#include "foundation/Singleton.h"
#include "platform/core/Event.h"
#include "platform/core/Time.h"

namespace Orvesk::FlashSale {

struct FlashItem {
    /// The offer's length in seconds.
    int Time = 0;
};

/// Picks an offer on the first launch of each day but the very first. No screen shows the offer.
class FlashSaleController : public Singleton<FlashSaleController> {
public:
    /// After the usage counters, which it reads.
    static constexpr int ScriptOrder = -100;

    std::vector<FlashItem> itemList;
    /// The length of the offer, once it has been announced.
    float FlashTime = 0;
    Event<const FlashItem&> OnFlashPopupShow;

    static bool IsShowFlashSale();
    /// Seconds since midnight.
    static int GetSecondTime(LocalTime time);
    static int StartTimeFlashSale();
    int ItemIndex() const { return itemIndex; }
    void StartFlashSale();

private:
    void InitInAwake() override;

    int itemIndex = 0;
};

} // namespace Orvesk::FlashSale
