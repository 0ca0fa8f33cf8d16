#pragma once

#include "foundation/Forward.h"
#include "platform/draw/Sprite.h"
#include "platform/objects/Object.h"

#include <array>

class GirlAnimationController;

/// The panel of a teddy level: a cart that fills with the teddies found, the number still hidden, and the girl.
class TeddyUiController : public Component {
public:
    /// The cart with no teddy, with one, and with more.
    std::array<Sprite, 3> teddySprites;
    Ref<Text> teddyNumberText;
    Ref<Image> cartImage, tickImage;
    Ref<Object> teddyPos;
    Ref<GirlAnimationController> girlAni;
    Ref<Animator> bubbleAni, cartAni, textAni;

    void Setup(int teddyNumber);
    void OnTeddyCollect();
    void CollentAllTeddy();
    /// Where teddies fly to.
    Vec2 GetCartPos() const { return teddyPos->WorldCorners()[0]; }

private:
    void ShowProgress();
    void ShowTick(bool isDone);

    int currentTeddyNumber = 0;
    int teddyNumberMax = 0;
};
