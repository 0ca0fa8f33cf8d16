#pragma once

#include "platform/core/Math.h"

#include <chrono>
#include <string>

struct Notification {
    std::chrono::seconds delay{0};
    std::string title;
    std::string message;
    std::string ticker;
    bool sound = false;
    bool vibrate = false;
    bool light = false;
    std::string smallIcon;
    Color smallIconColor;
    std::string largeIcon;
};

/// Notes that the device shows the player later, while the game is not running.
class Notifications {
public:
    /// The name of the service's own small picture of a message.
    static constexpr const char* MESSAGE_ICON = "message";

    virtual ~Notifications() = default;
    virtual void CancelAll() = 0;
    virtual void Schedule(const Notification& notification) = 0;
    virtual bool OpenedTheApp() const = 0;
};
