#pragma once

#include "foundation/Singleton.h"
#include "platform/core/PerGame.h"
#include "platform/core/Time.h"

#include <string>
#include <vector>

struct NotificationData {
    std::string title;
    std::string message;
};

/// A time of day.
struct TimePicker {
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    static TimePicker Of(LocalTime moment);
    int GetTotalSeconds() const { return Hour * 3600 + Minute * 60 + Second; }
};

/// Keeps one notification pending that invites the player back, some days after the last start and at a decent hour.
class LocalNotificationController : public Singleton<LocalNotificationController> {
public:
    static constexpr int A_DAY_TO_SECONDS = 86400;
    /// This run was opened from a notification.
    static inline PerGame<bool> logAppFromNotification{false};

    int delaySeconds = 2 * A_DAY_TO_SECONDS;
    bool usingSound = true;
    bool usingVibrate = true;
    bool usingLight = true;
    /// The first and last allowed time of one day.
    TimePicker StartValildTime;
    TimePicker EndValidTime;
    std::vector<NotificationData> notificationDatas;

    void Notify() const;
    /// Seconds from now: `delaySeconds` if that ends at an allowed time, else to a random allowed time after it.
    int GetDelayTime() const;
    NotificationData getARandomNotification() const;

private:
    void InitInAwake() override;
};
