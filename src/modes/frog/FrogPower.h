#pragma once

#include "board/model/level/Enums.h"
#include "platform/objects/Object.h"

#include <vector>

/// The frog's charge: a number of hops, and a dot for each candy towards the next. Candies enter it one at a time.
class FrogPower : public Component {
public:
    /// Only this level's tutorial lifts the bar, and so needs its canvas.
    static constexpr int FROG_TUTORIAL_LEVEL = 142;

    float AddPowerRateTime = 0.1f;
    std::vector<Ref<Image>> dots;
    Ref<Text> powerText;

    /// Waiting to enter the bar.
    int powerNumber = 0;
    /// Shown in it.
    int powerUI = 0;

    void Reset();
    void AddPower(int units) { powerNumber += units; }
    void Display(int units);
    /// Takes one hop off the bar.
    void Jump();
    void SetColor(CandyColor shownColor);

    // For trying the bar's looks
    void SetBlueColor() { SetColor(CandyColor::Blue); }
    void SetRedColor() { SetColor(CandyColor::Red); }
    void SetPower1() { Display(1); }
    void SetPower2() { Display(2); }
    void SetPower3() { Display(3); }
    void SetPower4() { Display(4); }
    void SetPower5() { Display(5); }
    void SetPower18() { Display(18); }

private:
    void OnCreate() override;

    Routine Fill();
};
