/*
 * Keeps the scheduled notification as one JSON text in a file, written and removed on the worker's
 * thread. Scheduling replaces the whole file and cancelling removes it. As the worker does its
 * jobs in the order given, the later of two calls decides what is left on disk.
 */
#include "platform/services/Notifications.h"

#include "platform/Engine.h"
#include "platform/json/JsonMapper.h"
#include "platform/services/local/Implementations.h"
#include "platform/services/local/TimeText.h"
#include "platform/services/local/Worker.h"
#include "platform/storage/Files.h"

namespace Local {
namespace {

Json::Value Describe(const Notification& notification) {
    const Color tint = notification.smallIconColor;
    // With a local time of 2030-01-31T12:00:00 and a delay of 90 seconds, `due` reads
    // 2030-01-31T12:01:30.
    return {{"due", TimeText(App::Now() + notification.delay)},
            {"delaySeconds", notification.delay.count()},
            {"title", notification.title},
            {"message", notification.message},
            {"ticker", notification.ticker},
            {"sound", notification.sound},
            {"vibrate", notification.vibrate},
            {"light", notification.light},
            {"smallIcon", notification.smallIcon},
            {"smallIconColor", {tint.r, tint.g, tint.b, tint.a}},
            {"largeIcon", notification.largeIcon}};
}

/// Keeps the one pending notification in a file.
class LocalNotifications final : public Notifications {
public:
    LocalNotifications(SharedWorker thread, Path pending, bool opened)
        : worker(std::move(thread)), file(std::move(pending)), openedTheApp(opened) {}

    void CancelAll() override {
        worker->Run([file = file] { Files::Remove(file); });
    }

    void Schedule(const Notification& notification) override {
        // The text is made here, before the job is queued, so `due` counts from the moment of this
        // call and the job needs no reference to `notification`. It holds copies alone, so it can
        // still run after this object is gone.
        worker->Run([file = file, text = Json::Print(Describe(notification))] { Files::Write(file, text); });
    }

    bool OpenedTheApp() const override { return openedTheApp; }

private:
    SharedWorker worker;
    Path file;
    bool openedTheApp;
};

} // namespace

std::shared_ptr<Notifications> MakeNotifications(SharedWorker worker, Path file, bool openedTheApp) {
    return std::make_shared<LocalNotifications>(std::move(worker), std::move(file), openedTheApp);
}

} // namespace Local
