/*
 * Keeps launch, day and play-time figures in the preferences: getters read the stored value at
 * each call and setters write straight through. A launch raises the counts, and a changed date
 * first restarts the day's figures. From then on each frame adds its length to both play times.
 * What a stored float could not take stays in memory, in one remainder for each play time.
 */
#include "services/LocalAnalytic.h"

#include "foundation/Counting.h"
#include "platform/Engine.h"
#include "platform/json/Json.h"
#include "platform/storage/Prefs.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

namespace Orvesk::Analytic {
namespace {

/// Seconds of play; below 0, or not a number, reads as 0 and is named.
float StoredSeconds(const char* key) {
    const float stored = Prefs::GetFloat(key, -1);
    // A missing key gives the default -1, which the max turns into 0 without a notice. A stored
    // negative fails the first test but has its key, so it goes on to be named.
    if (stored >= 0 || !Prefs::HasKey(key)) return std::max(stored, 0.0f);
    Prefs::NameDamaged(key, fmt::format("{} is no time of play, read as 0", Json::Head(*Prefs::GetAsJson(key))));
    return 0;
}

int StoredCount(const char* key) { return Prefs::GetIntWithin(key, 0, INT_MAX); }

/// After some days of play a float is too coarse to grow by one frame, so what it could not take is carried over.
void AddFrame(const char* key, double& remainder) {
    // At 1,048,576 seconds neighbouring floats lie 0.125 apart, so a frame of 0.016 would round
    // away. The remainder grows to 0.064 by the fourth frame, the float then steps by 0.125, and
    // the remainder becomes -0.061.
    const double seconds = static_cast<double>(StoredSeconds(key)) + remainder + Time::Delta();
    const auto stored = static_cast<float>(seconds);
    Prefs::SetFloat(key, stored);
    remainder = seconds - stored;
}

} // namespace

float LocalAnalytic::timeInGame() { return StoredSeconds(APP_TIME_KEY); }
void LocalAnalytic::SetTimeInGame(float seconds) { Prefs::SetFloat(APP_TIME_KEY, seconds); }
float LocalAnalytic::timeInGameToDay() { return StoredSeconds(APP_TIME_IN_DAY_KEY); }
void LocalAnalytic::SetTimeInGameToDay(float seconds) { Prefs::SetFloat(APP_TIME_IN_DAY_KEY, seconds); }
int LocalAnalytic::logAppNumber() { return StoredCount(LOG_APP_NUMBER_KEY); }
void LocalAnalytic::SetLogAppNumber(int launches) { Prefs::SetInt(LOG_APP_NUMBER_KEY, launches); }
int LocalAnalytic::logAppNumberInDay() { return StoredCount(LOG_APP_NUMBER_IN_DAY_KEY); }
void LocalAnalytic::SetLogAppNumberInDay(int launches) { Prefs::SetInt(LOG_APP_NUMBER_IN_DAY_KEY, launches); }
int LocalAnalytic::logAppDay() { return StoredCount(LOG_APP_DAY_KEY); }
void LocalAnalytic::SetLogAppDay(int days) { Prefs::SetInt(LOG_APP_DAY_KEY, days); }
std::string LocalAnalytic::LastDayValue() { return Prefs::GetString(LAST_DAY_KEY, "lastDay"); }
void LocalAnalytic::SetLastDayValue(const std::string& day) { Prefs::SetString(LAST_DAY_KEY, day); }

std::string LocalAnalytic::NowDayToString() {
    // Flooring to days drops the time of day. The fixed widths make one date always give one text,
    // such as 2031-03-05.
    const std::chrono::year_month_day today(std::chrono::floor<std::chrono::days>(App::Now()));
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(today.year()), static_cast<unsigned>(today.month()),
                       static_cast<unsigned>(today.day()));
}

void LocalAnalytic::InitInAwake() {
    SetLogAppNumber(SaturatingSum(logAppNumber(), 1));
    // The fallback "lastDay" equals no date, so the very first launch counts as day 1. Any
    // difference counts as a new day, a clock set back included.
    if (const std::string today = NowDayToString(); LastDayValue() != today) {
        SetLastDayValue(today);
        SetLogAppDay(SaturatingSum(logAppDay(), 1));
        // The reset has to come before the count below, so that the first launch of a day reads 1.
        SetLogAppNumberInDay(0);
        SetTimeInGameToDay(0);
    }
    SetLogAppNumberInDay(SaturatingSum(logAppNumberInDay(), 1));
}

void LocalAnalytic::OnFrame() {
    AddFrame(APP_TIME_KEY, totalRemainder);
    AddFrame(APP_TIME_IN_DAY_KEY, todayRemainder);
}

} // namespace Orvesk::Analytic
