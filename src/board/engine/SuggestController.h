#pragma once

#include "foundation/Forward.h"
#include "platform/objects/Object.h"

#include <optional>

/// Shows a hint once the player has been idle for a while after the board has settled; one hint for each wait.
class SuggestController : public Component {
public:
    static inline Ref<SuggestController> Instance;

    float SuggestTime = 5;
    Ref<GameBoard> gameBoard;

    bool CanSuggest() const;
    void Suggest();
    /// Starts counting from 0, unless a tutorial is running.
    void CheckSuggestMatch();
    /// Takes the hint away and stops counting.
    void ClearSuggestMatch();

private:
    void OnCreate() override { Instance = this; }
    void OnFrame() override;

    /// Empty while the timer is parked.
    std::optional<float> timeCounter;
};
