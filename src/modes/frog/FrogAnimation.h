#pragma once

#include "board/model/level/Enums.h"
#include "platform/objects/Object.h"

#include <string>

/// The clips and skins of the frog, on the object of its rig.
class FrogAnimation : public Component {
public:
    std::string idle, movedown, moveup, moveside, nonono, win;
    CandyColor testSkinColor = CandyColor::Blue;

    void MoveUp();
    void MoveDown();
    void MoveLeft();
    void MoveRight();
    void AddIdleAnimation();
    void AddWinAnimation();
    void Nono();
    void SetSkin(CandyColor shownColor);
    void TestSkin() { SetSkin(testSkinColor); }

private:
    void OnActivate() override;
};
