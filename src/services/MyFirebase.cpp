/*
 * Opens the analytics service in two steps: the first run asks for a dependency check, and its
 * answer decides whether later events are sent or dropped. Collection and session rules are set
 * only after a good answer. Awake also sets up logging and the frame rate.
 */
#include "services/MyFirebase.h"

#include "foundation/kit/Debug.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/services/Services.h"

#include <fmt/format.h>

namespace Brannock {
namespace {

constexpr int FRAME_RATE = 300;
constexpr std::chrono::seconds MINIMUM_SESSION{10};
constexpr std::chrono::minutes SESSION_TIMEOUT{30};

} // namespace

void MyFirebase::InitInAwake() {
    Log::SetEnabled(false);
    Screen::RequestFrameRate(FRAME_RATE);
}

void MyFirebase::OnFirstRun() {
    App::GetServices().analytics->CheckDependencies(
        WhileAlive(this, [this](bool available) { OnDependenciesChecked(available); }));
}

void MyFirebase::OnDependenciesChecked(bool available) {
    isReady = available;
    // After a bad answer collection is left as it was, and SendLogEvent keeps dropping events.
    if (!isReady) return;
    DEBUG::Log("Enabling data collection.");
    Analytics& analytics = *App::GetServices().analytics;
    analytics.SetCollectionEnabled(true);
    analytics.SetSessionRules(MINIMUM_SESSION, SESSION_TIMEOUT);
}

void MyFirebase::SendLogEvent(const std::string& nameEvent) {
    Log::Warning(fmt::format("MY FIREBASE : {} Event Name: {}", fmt::ptr(object.Get()), nameEvent));
    if (!isReady) return;
    App::GetServices().analytics->LogEvent(nameEvent);
    DEBUG::Log(object->name, nameEvent);
}

// Zeros are added on the left up to three characters and nothing is cut: 42 gives "042", 1234
// stays "1234".
std::string MyFirebase::FormatLevel(int level) { return fmt::format("{:0>3}", level); }

} // namespace Brannock
