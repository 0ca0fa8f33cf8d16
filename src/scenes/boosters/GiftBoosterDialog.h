#pragma once

#include "board/model/manager/Boosters.h"
#include "foundation/Forward.h"
#include "platform/core/Event.h"
#include "platform/objects/Object.h"

/// Introduces a booster at its level: it gives the first few, flies them to their button and unlocks it.
class GiftBoosterDialog : public Component {
public:
    /// Raised when the gift has reached its button.
    static inline Event<const BoosterLevel&> OnBoosterClamed;

    Ref<Image> boosterImage, featureImage, backgroundImage, fxImage;
    Ref<Text> numberBoosterText;
    Ref<Object> claimButton;
    /// The booster's picture flies as its child, above the rest of the dialog.
    Ref<Object> boosterCanvar;
    /// The words around the gift, which fade with the background.
    Ref<CanvasGroup> captions;

    static bool HasBeenClaimed(BoosterType booster);

    void Show(const BoosterLevel& boosterLevel);
    void OnClaimClick();
    /// Shows the booster's button, unlocked and with its stock.
    void ClaimGift();

private:
    void FadeAway();
    void FlyToButton();
    Ref<BuyBoosterButton> BoosterButton() const;

    BoosterLevel currentBooster;
    bool isClamed = false;
};
