#pragma once

#include "board/model/pieces/Candy.h"
#include "platform/objects/Template.h"

namespace Cordale::Game::Common {

/// A candy that counts the player's moves down. At 0 it removes the candies around it and costs a move.
class CounterBomb : public Candy {
public:
    static constexpr float AppearFXTime = 0.5f;

    Template explodeFxPrefab;
    /// The count has reached 0, and it goes off when the board has settled.
    bool Actived = false;

    std::vector<Ref<Object>> Explode() override { return {object}; }
    void UpdateGameState(GameState& /*state*/) override {}

    /// From 0 to 9.
    void setHealth(int moves);
    void CountDown();
    void ActiveBomb();

private:
    void OnCreate() override;
    void OnActivate() override;

    void DisplayTextHealth();
    bool IsBlownAway(Ref<Object> piece) const;
    void ClearBlock();
    void TakeOneMove();

    int health = 0;
    Ref<SpriteRenderer> numberRender;
    Ref<Object> sparkFX;
};

} // namespace Cordale::Game::Common
