#pragma once

#include "meta/inbox/Messenger.h"

#include <string_view>
#include <vector>

/// The inbox: messages that the game itself writes to the player, kept in a file between runs. Messages are told
/// apart by their id, and a pointer to one holds until the list next changes.
class MessengerSystem {
public:
    static MessengerSystem& Instance();
    MessengerSystem();

    void LoadMessenges();
    /// Lists the message and saves, unless its id is listed already.
    void PushMessenger(const Messenger& messenger);
    /// Takes a message off the list, without saving. False when it is not listed.
    bool Claim(const Messenger& messenger);
    void Close(const Messenger& messenger) { Claim(messenger); }
    /// Takes off the announcements of versions that are no newer than the running one, without saving.
    void Close();
    void Store(const Messenger& messenger);
    void Save();

    /// The first message with this `value`, or null.
    const Messenger* GetMessenge(std::string_view value) const;
    bool IsMessengeExist(std::string_view gameVersion) const { return GetMessenge(gameVersion) != nullptr; }
    const std::vector<Messenger>& GetAllMessager() const { return messenges; }
    /// Null outside the list.
    const Messenger* GetMessenger(int index) const;
    int Count() const { return static_cast<int>(messenges.size()); }
    int TotalMessengerShow() const { return Count(); }
    /// Lights the side panel's message dot while the list is not empty.
    void MessengetNotice() const;

private:
    std::vector<Messenger> messenges;
};
