/*
 * Reports an activation at the first run and at each return from pause, initializing the social
 * service first if need be.
 */
#include "services/MyFacebook.h"

#include "foundation/kit/Debug.h"
#include "platform/Engine.h"
#include "platform/services/Services.h"

namespace {

void ReportActivation() {
    Social& social = *App::GetServices().social;
    if (social.IsInitialized()) {
        social.ActivateApp();
        return;
    }
    // The activation sits in the callback because it has to wait for the initialization.
    social.Initialize([] {
        DEBUG::Log("MyFacebook", "ActivateApp");
        App::GetServices().social->ActivateApp();
    });
}

} // namespace

void MyFacebook::OnFirstRun() { ReportActivation(); }

void MyFacebook::OnAppPause(bool paused) {
    if (!paused) ReportActivation();
}
