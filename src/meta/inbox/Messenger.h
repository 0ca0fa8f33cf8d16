#pragma once

#include "foundation/PersistentDataStorage.h"

#include <memory>
#include <optional>
#include <string>

enum class MessengerEvent { OpenBox, UpdateVersion };

/// One message of the inbox: a gift box that can be opened, or a new version that the player has put off.
struct Messenger {
    /// A message as the inbox file holds it.
    struct PersistentData : AbstractPersistentData {
        std::optional<std::string> key;
        bool passed = false;
        int indexShownUI = 0;
        std::optional<std::string> value, specialValue, messengeName, description;
        MessengerEvent messengeEvent = MessengerEvent::OpenBox;
        bool isNew = false;
        std::optional<std::string> imageUrl;
    };

    bool isNew = false;
    int indexShowUI = 0;
    /// The box's star threshold, or the announced version.
    std::string value{};
    /// The link to the announced version.
    std::string specialValue{};
    std::string messengerName{};
    std::string description{};
    std::string id{};
    std::string imageUrl{};
    MessengerEvent messengeEvent = MessengerEvent::OpenBox;

    /// Gives a message without an id a new one.
    void InstanceID();
    std::shared_ptr<AbstractPersistentData> GetPersistentData() const;
    /// Throws for a record of another class.
    void BindPersistentData(const AbstractPersistentData& record);
};
