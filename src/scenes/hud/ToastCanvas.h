#pragma once

#include "foundation/Singleton.h"
#include "platform/objects/Template.h"

#include <string>

/// Shows a short text over any scene for two seconds.
class ToastCanvas : public Singleton<ToastCanvas> {
public:
    /// Has a `Text` on it or below it.
    Template toastText;

    void ShowToast(const std::string& toast);

private:
    void InitInAwake() override {}
};
