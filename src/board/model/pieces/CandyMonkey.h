#pragma once

#include "board/model/pieces/Candy.h"

#include <string>

namespace Cordale::Game::Common {

/// A candy that matches by colour but refuses to be swapped, and climbs the board by itself.
class CandyMonkey : public Candy, public IDelinceSwap {
public:
    Ref<Rig> skeAni;
    std::string idleAni, upAni, dieAni, noAni;
    bool dead = false;
    /// When it cannot climb it tries the right side before the left.
    bool moveRight = true;

    bool CanSwap() const override { return false; }
    void UpdateGameState(GameState& state) override;
    void Delince() override { DontClickMe(); }

    void SetSkin(CandyColor shownColor);
    void Dead();
    void MoveAnimation();

private:
    void OnActivate() override;
    void DontClickMe();
    void Gesture(const char* sound, const std::string& clip);
};

} // namespace Cordale::Game::Common
