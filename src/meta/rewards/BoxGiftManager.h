#pragma once

#include "meta/rewards/BoxGiftItem.h"

#include <vector>

/// Knows the gift boxes of the map.
class BoxGiftManager : public Component {
public:
    static inline Ref<BoxGiftManager> instance;

    const std::vector<Ref<BoxGiftItem>>& GiftBoxes() const { return giftBoxes; }

private:
    std::vector<Ref<BoxGiftItem>> giftBoxes;
};
