#pragma once

#include "foundation/Singleton.h"

/// Tells the social service of each start and each resume of the app.
class MyFacebook : public Singleton<MyFacebook> {
private:
    void InitInAwake() override {}
    void OnFirstRun() override;
    void OnAppPause(bool paused) override;
};
