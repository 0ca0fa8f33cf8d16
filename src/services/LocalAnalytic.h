#pragma once

#include "foundation/Singleton.h"

#include <string>

namespace Orvesk::Analytic {

/// Counts launches, days and seconds of play in the stored preferences. Nothing is sent anywhere, and the day changes
/// only at a launch.
class LocalAnalytic : public Singleton<LocalAnalytic> {
public:
    /// Before the flash-sale timer, which reads this launch's counts.
    static constexpr int ScriptOrder = -1000;

    static constexpr const char* APP_TIME_KEY = "ORVESK_APP_TIME_KEY";
    static constexpr const char* APP_TIME_IN_DAY_KEY = "ORVESK_APP_TIME_IN_DAY_KEY";
    static constexpr const char* LOG_APP_NUMBER_KEY = "ORVESK_LOG_APP_NUMBER_KEY";
    static constexpr const char* LOG_APP_NUMBER_IN_DAY_KEY = "ORVESK_LOG_APP_NUMBER_IN_DAY_KEY";
    static constexpr const char* LOG_APP_DAY_KEY = "ORVESK_LOG_APP_DAY_KEY";
    static constexpr const char* LAST_DAY_KEY = "ORVESK_LAST_DAY_KEY";

    static float timeInGame();
    static void SetTimeInGame(float seconds);
    static float timeInGameToDay();
    static void SetTimeInGameToDay(float seconds);
    /// Launches, in all and today.
    static int logAppNumber();
    static void SetLogAppNumber(int launches);
    static int logAppNumberInDay();
    static void SetLogAppNumberInDay(int launches);
    /// Days with a launch.
    static int logAppDay();
    static void SetLogAppDay(int days);
    static std::string LastDayValue();
    static void SetLastDayValue(const std::string& day);

    static std::string NowDayToString();

private:
    void InitInAwake() override;
    void OnFrame() override;

    double totalRemainder = 0;
    double todayRemainder = 0;
};

} // namespace Orvesk::Analytic
