#pragma once

#include "foundation/Forward.h"
#include "platform/animation/Rig.h"
#include "platform/draw/Sprite.h"

#include <string>
#include <vector>

/// What the two characters of a duel share. Each reacts to the play only while it is idling.
class PvpAvatar : public Component {
public:
    std::string idle, win, lose, playerCollect, bossCollect;

    void SetIdle();
    void AddIdle();
    void Win();
    bool IsIdling() const;

protected:
    /// Tells whether it was free to.
    bool React(const std::string& clip);
    /// Plays the clip that ends its duel.
    void Finish(const std::string& clip, Repeat repeat);

private:
    bool hasFinished = false;
};

/// The opponent, in a random one of its skins.
class PvpBossAnimation : public PvpAvatar {
public:
    /// The one made last.
    static inline Ref<PvpBossAnimation> Instance;

    std::vector<std::string> skins;
    int skinIndex = 0;

    void Lose();
    void MatchAnimation() { React(bossCollect); }
    void PlayerCollect() { React(playerCollect); }

private:
    void OnCreate() override;
    void OnFirstRun() override;
};

class PvpPlayerAnimation : public PvpAvatar {
public:
    void Lose();
    void BossCollect() { React(bossCollect); }
    void PlayerCollect();
};

/// Gives a goal icon the look of the current opponent.
class GoalPvpSkin : public Component {
public:
    /// In the order of the opponent's skins.
    std::vector<Sprite> skins;
    Ref<Image> render;

private:
    void OnCreate() override;
};
