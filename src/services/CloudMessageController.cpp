/*
 * Starts listening for cloud messages once the messaging dependencies are checked, and then polls
 * the service. A message counts only if it has a version, the version starts with a digit, and it
 * is newer than the app. Its data then goes out as an event and is kept in `receiveData`.
 */
#include "services/CloudMessageController.h"

#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/services/Services.h"
#include "services/Versions.h"

#include <fmt/ranges.h>

#include <cctype>

namespace {

constexpr float SECONDS_BETWEEN_POLLS = 1;

/// A version starts with a digit. A message may give another kind of JSON value, which reaches here as its text, such
/// as "null", "true" or "{}".
bool IsVersionText(std::string_view text) { return !text.empty() && std::isdigit(static_cast<unsigned char>(text[0])); }

} // namespace

void CloudMessageController::OnFirstRun() {
    App::GetServices().messaging->CheckDependencies(WhileAlive(this, [this] { Start(Listen()); }));
}

void CloudMessageController::OnDestroy() {
    // A duplicate that is destroyed must not stop the listening of the live instance.
    if (Instance.Get() == this) App::GetServices().messaging->StopListening();
}

Routine CloudMessageController::Listen() {
    App::GetServices().messaging->Listen(
        {.onToken = OnTokenReceived,
         .onMessage = WhileAlive(this, [this](const Data& data) { OnMessageReceived(data); })});
    while (true) {
        App::GetServices().messaging->Poll();
        // Unscaled time keeps the polls going while game time is stopped.
        co_await UnscaledSeconds(SECONDS_BETWEEN_POLLS);
    }
}

void CloudMessageController::OnTokenReceived(const std::string& /*token*/) {
    // The token's value is left out of the log.
    Log::Info("Received Registration token:");
}

void CloudMessageController::OnMessageReceived(const Data& data) {
    Log::Info(fmt::format("Received Registration message:{}", data));
    const auto version = data.find(VESRION_KEY);
    if (version == data.end()) return;
    // "2.1" passes, while "v2.1" and "null" stop here and never reach the comparison.
    if (!IsVersionText(version->second)) {
        Log::Notice(fmt::format("A cloud message's version \"{}\" does not start with a number; the message is ignored",
                                Json::Head(version->second)));
        return;
    }
    if (!Versions::IsNewerThanApp(version->second)) return;
    // Handlers run before `receiveData` is set, so they must use the argument and not the member.
    OnNewVesrionUpdateReceived.Raise(data);
    receiveData = data;
}
