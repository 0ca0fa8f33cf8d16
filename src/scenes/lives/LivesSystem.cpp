/*
 * Gives lives back over time, also for time spent with the game closed. The count and the moment
 * the next life is due are kept in `Prefs`; `OnFirstRun` settles what fell due meanwhile, and
 * `OnFrame` then counts down in seconds. `StartCountdown` and `StopCountdown` switch the ticking
 * and tell the subscribers. `AddLife` chooses between them by whether the lives are full.
 */
#include "scenes/lives/LivesSystem.h"

#include "board/model/manager/PuzzleMatchManager.h"
#include "platform/Engine.h"
#include "platform/storage/Prefs.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

using namespace std::chrono_literals;

namespace {

constexpr const char* NEXT_LIFE_KEY = "next_life_time";

const GameConfiguration& Config() { return PuzzleMatchManager::Instance->gameConfig; }

// At least 1, because `OnFirstRun` divides by it.
int SecondsPerLife() { return std::max(Config().timeToNextLife, 1); }
int MaxLives() { return std::max(Config().maxLives, 0); }

/// When the next life is due; none when no readable moment is stored. One that cannot be read is named.
std::optional<LocalTime> StoredDueTime() {
    if (!Prefs::HasKey(NEXT_LIFE_KEY)) return {};
    const std::string text = Prefs::GetString(NEXT_LIFE_KEY);
    LocalTime::rep ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The whole text has to be one number of 0 or more: "12x" is refused for its tail and "-5" for
    // its sign.
    if (error != std::errc() || end != text.data() + text.size() || ticks < 0) {
        Prefs::NameDamaged(NEXT_LIFE_KEY,
                           fmt::format("\"{:.40}\" is no moment, the wait for a life starts again", text));
        return {};
    }
    return LocalTime(LocalTime::duration(ticks));
}

// Rounds down, so 1.9 seconds count as 1.
int64_t WholeSeconds(LocalTime::duration span) { return std::chrono::floor<std::chrono::seconds>(span).count(); }

} // namespace

// Lives above the most, as a lowered maximum leaves them, are the player's and count as full.
int LivesSystem::Lives() { return Prefs::GetIntWithin(LIVES_KEY, 0, std::numeric_limits<int>::max()); }

bool LivesSystem::IsFull() { return Lives() >= MaxLives(); }

std::string LivesSystem::CountdownText(std::chrono::seconds timeLeft) {
    // 125 seconds read "02:05".
    return fmt::format("{:02}:{:02}", timeLeft % 1h / 1min, timeLeft % 1min / 1s);
}

void LivesSystem::OnFirstRun() {
    if (IsFull()) return;
    const std::optional<LocalTime> due = StoredDueTime();
    const LocalTime now = App::Now();
    if (!due) {
        StartCountdown(SecondsPerLife());
    } else if (*due > now) {
        // A clock that was set back must not make the wait longer than a whole one.
        StartCountdown(static_cast<int>(std::min<int64_t>(WholeSeconds(*due - now), SecondsPerLife())));
    } else {
        const int64_t elapsed = WholeSeconds(now - *due);
        // The 1 is the life that was due at the stored moment; the division adds those that
        // followed. With 300 seconds a life, 1 life left and a due time 700 seconds ago, this
        // gives 1 + 2 + 1 = 4. The sum is 64 bits wide so that a long absence is capped below
        // before it is narrowed.
        const int64_t lives = Lives() + elapsed / SecondsPerLife() + 1;
        Prefs::SetInt(LIVES_KEY, static_cast<int>(std::min<int64_t>(lives, MaxLives())));
        // The part of a wait already served is kept: in that example 100 of 300 seconds have
        // passed, so 200 remain.
        if (!IsFull()) StartCountdown(SecondsPerLife() - static_cast<int>(elapsed % SecondsPerLife()));
    }
}

void LivesSystem::OnFrame() {
    if (!runningCountdown) return;
    accTime += Time::Delta();
    if (accTime < 1) return;
    accTime = 0;
    timeSpan = std::max(timeSpan - 1s, 0s);
    // Stores the due time anew each second, so it agrees with the countdown shown whenever the
    // game ends.
    SetTimeToNextLife(static_cast<int>(timeSpan.count()));
    onCountdownUpdated.Raise(timeSpan, Lives());
    if (timeSpan == 0s) {
        StopCountdown();
        AddLife();
    }
}

void LivesSystem::Subscribe(Owner owner, std::function<void(std::chrono::seconds, int)> onUpdated,
                            std::function<void(int)> onFinished) {
    onCountdownUpdated.Subscribe(owner, std::move(onUpdated));
    onCountdownFinished.Subscribe(owner, std::move(onFinished));
    // Tells a newcomer the present state at once. The event goes to the earlier subscribers as
    // well, so handlers must bear hearing the same values twice.
    if (IsFull()) {
        onCountdownFinished.Raise(Lives());
    } else {
        onCountdownUpdated.Raise(timeSpan, Lives());
    }
}

void LivesSystem::Unsubscribe(Owner owner) {
    onCountdownUpdated.Unsubscribe(owner);
    onCountdownFinished.Unsubscribe(owner);
}

void LivesSystem::StartCountdown(int seconds) {
    SetTimeToNextLife(seconds);
    timeSpan = std::chrono::seconds(seconds);
    runningCountdown = true;
    // Raised last, so that handlers find the new time already stored and the countdown running.
    onCountdownUpdated.Raise(timeSpan, Lives());
}

void LivesSystem::StopCountdown() {
    runningCountdown = false;
    onCountdownFinished.Raise(Lives());
}

// Full lives end the countdown; otherwise a whole new wait begins.
void LivesSystem::AddLife() {
    Prefs::SetInt(LIVES_KEY, Lives() + 1);
    if (IsFull()) {
        StopCountdown();
    } else {
        StartCountdown(SecondsPerLife());
    }
}

// Sets the count to the maximum instead of adding to it, and checks neither the coins nor the
// lives. `BuyLivesPopup` checks both before it calls.
void LivesSystem::RefillLives() {
    Prefs::SetInt(LIVES_KEY, MaxLives());
    PuzzleMatchManager::Instance->coinsSystem->SpendCoins(Config().livesRefillCost);
    StopCountdown();
}

// Keeps a moment rather than a remaining time, so the wait goes on while the game is closed. The
// text is the plain tick count that `StoredDueTime` reads back.
void LivesSystem::SetTimeToNextLife(int seconds) {
    const LocalTime due = App::Now() + std::chrono::seconds(seconds);
    Prefs::SetString(NEXT_LIFE_KEY, std::to_string(due.time_since_epoch().count()));
}
