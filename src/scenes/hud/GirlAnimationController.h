#pragma once

#include "foundation/Forward.h"
#include "platform/objects/Object.h"

#include <string>

/// The girl beside the teddy cart: she fidgets while she waits, and cheers for each teddy and for the last.
class GirlAnimationController : public Component {
public:
    std::string IdleAni, Gesture1Ani, Gesture2Ani, LoseAni, QuestProgressAni, WinAni;

    void StartIdleAnimation();
    /// Does nothing while she is still cheering.
    void RunQuestProgessedanimation();
    void RunWinAnimation();
    void RunGestrueAnimation();
    void RunLoseAnimation();

private:
    void OnCreate() override;
    void OnFirstRun() override;
    void PlayThenIdle(const std::string& clip);

    Ref<Rig> skeGraphic;
};
