#pragma once

#include "meta/rewards/BoxGiftItem.h"

#include <map>
#include <vector>

struct GiftBoxItemImage {
    SpinType type = SpinType::Gold;
    Sprite icon, glowIcon;
};

/// Knows the gift boxes of the map, which lie below it, and the looks of their rewards.
class BoxGiftManager : public Component {
public:
    static inline Ref<BoxGiftManager> instance;

    Ref<LevelScene> levelScene;
    std::vector<GiftBoxItemImage> itemImages;

    const std::vector<Ref<BoxGiftItem>>& GiftBoxes() const { return giftBoxes; }
    /// Throws for a kind without a look.
    const GiftBoxItemImage& GetGiftBoxItemImage(SpinType type) const { return spinImageDic.at(type); }

private:
    void OnCreate() override;
    void OnFirstRun() override { giftBoxes = object->AllInChildren<BoxGiftItem>(); }

    std::vector<Ref<BoxGiftItem>> giftBoxes;
    std::map<SpinType, GiftBoxItemImage> spinImageDic;
};
