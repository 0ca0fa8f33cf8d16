#pragma once

#include "foundation/Forward.h"
#include "platform/core/Event.h"
#include "platform/objects/Object.h"

#include <chrono>
#include <string>

namespace Cordale::Game::Common {

/// Gives back one life after another over real time, also while the game is closed. It sits on the game manager's
/// object.
class LivesSystem : public Component {
public:
    static constexpr const char* LIVES_KEY = "num_lives";

    /// From 0 up, whatever is stored; above the most lives when the most has been lowered since.
    static int Lives();
    static bool IsFull();
    /// Minutes and seconds, as "04:07".
    static std::string CountdownText(std::chrono::seconds timeLeft);

    /// The subscribers hear how things stand at once.
    void Subscribe(Owner owner, std::function<void(std::chrono::seconds timeLeft, int lives)> onUpdated,
                   std::function<void(int lives)> onFinished);
    void Unsubscribe(Owner owner);

    void StartCountdown(int seconds);
    void StopCountdown();
    void AddLife();
    /// Fills the lives up and pays for it.
    void RefillLives();
    static void SetTimeToNextLife(int seconds);

private:
    void OnFirstRun() override;
    void OnFrame() override;

    Event<std::chrono::seconds, int> onCountdownUpdated;
    Event<int> onCountdownFinished;
    std::chrono::seconds timeSpan{0};
    bool runningCountdown = false;
    float accTime = 0;
};

} // namespace Cordale::Game::Common
