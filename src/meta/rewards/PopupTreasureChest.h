#pragma once

#include "scenes/Popup.h"

struct TreasureChestData {
    std::string description;
    std::string progressString;
    float progressValue = 0;
};

/// Tells how far the player is from opening a gift box.
class PopupTreasureChest : public Popup {
public:
    static constexpr const char* PATH = "Popups/PopupTreasureChest";

    Ref<Text> descriptionText, progressText;
    Ref<Image> progressImage;

    void OnOpen(const TreasureChestData& data);
};
