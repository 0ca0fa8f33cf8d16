/*
 * Each start clears the scheduled notifications and plans a single new one, with a random text
 * from the list. The delay is kept if it ends inside the allowed hours; otherwise a random time
 * within them is drawn. All of this is reckoned in seconds since midnight.
 */
#include "services/LocalNotificationController.h"

#include "foundation/RandomPicks.h"
#include "platform/Engine.h"
#include "platform/services/Notifications.h"
#include "platform/services/Services.h"

TimePicker TimePicker::Of(LocalTime moment) {
    // Subtracting the midnight before leaves the time since the day began; fractions of a second
    // are dropped.
    const std::chrono::hh_mm_ss time(moment - std::chrono::floor<std::chrono::days>(moment));
    return {static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

void LocalNotificationController::InitInAwake() {
    Notifications& service = *App::GetServices().notifications;
    // Clearing comes first: after Notify it would take the new notification away as well.
    service.CancelAll();
    Notify();
    if (service.OpenedTheApp()) logAppFromNotification = true;
}

void LocalNotificationController::Notify() const {
    const NotificationData texts = getARandomNotification();
    App::GetServices().notifications->Schedule({.delay = std::chrono::seconds(GetDelayTime()),
                                                .title = texts.title,
                                                .message = texts.message,
                                                .ticker = "Ticker",
                                                .sound = usingSound,
                                                .vibrate = usingVibrate,
                                                .light = usingLight,
                                                .smallIcon = Notifications::MESSAGE_ICON,
                                                .smallIconColor = {0, 0.5f, 0, 1},
                                                .largeIcon = "app_icon"});
}

int LocalNotificationController::GetDelayTime() const {
    const int now = TimePicker::Of(App::Now()).GetTotalSeconds();
    const int start = StartValildTime.GetTotalSeconds();
    const int end = EndValidTime.GetTotalSeconds();
    // The remainder folds the arrival into a time of day. With a whole number of days, as in the
    // default, it equals now.
    const int arrival = (now + delaySeconds) % A_DAY_TO_SECONDS;
    // Both ends are allowed. The start must not lie after the end, since a window across midnight
    // would match no time.
    if (start <= arrival && arrival <= end) return delaySeconds;

    // With hours from 9:00 to 21:00, a two-day delay and a start at 23:00, the arrival is past the
    // end, so days is 3. The delay is then 259200 - 82800 plus a draw from 32400 up to 75600,
    // which lands between 9:00 and 21:00.
    const int days = delaySeconds / A_DAY_TO_SECONDS + (arrival > end ? 1 : 0);
    const int delay = days * A_DAY_TO_SECONDS - now + Random::Range(start, end);
    // A short delay that runs past midnight must not fall back into today's window, which may be over.
    return delay < 0 ? delay + A_DAY_TO_SECONDS : delay;
}

NotificationData LocalNotificationController::getARandomNotification() const {
    return ExtensionUtil::PickARandom(notificationDatas);
}
