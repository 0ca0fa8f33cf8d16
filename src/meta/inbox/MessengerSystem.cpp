/*
 * Keeps the inbox in step in two places, the list `messenges` and the records of MessengerStorage.
 * The constructor fills the list from the records, PushMessenger adds to both and saves, and Claim
 * and Close take from both but leave the saving to a later call of Save. Each of these changes
 * after loading ends by bringing the panel's dot up to date.
 */
#include "meta/inbox/MessengerSystem.h"

#include "meta/inbox/MessengerStorage.h"
#include "meta/panel/QuestAndMessengePopup.h"
#include "platform/core/Log.h"
#include "platform/core/PerGame.h"
#include "services/Versions.h"

#include <algorithm>
#include <set>

MessengerSystem& MessengerSystem::Instance() {
    static PerGame<MessengerSystem> instance;
    return *instance;
}

MessengerSystem::MessengerSystem() { LoadMessenges(); }

void MessengerSystem::LoadMessenges() {
    messenges.clear();
    for (const auto& [id, record] : MessengerStorage::Instance().Data()) {
        // A null record or one of another class is passed over here, which also keeps the cast in
        // BindPersistentData from throwing.
        if (!dynamic_cast<const Messenger::PersistentData*>(record.get())) continue;
        Messenger& message = messenges.emplace_back();
        message.BindPersistentData(*record);
        // A message whose id differed from its place in the file could never be removed from it.
        message.id = id;
    }
    std::ranges::stable_sort(messenges, {}, &Messenger::indexShowUI);
}

void MessengerSystem::PushMessenger(const Messenger& messenger) {
    if (std::ranges::find(messenges, messenger.id, &Messenger::id) != messenges.end()) return;
    messenges.push_back(messenger);
    Store(messenger);
    Save();
    MessengetNotice();
}

bool MessengerSystem::Claim(const Messenger& messenger) {
    const auto listed = std::ranges::find(messenges, messenger.id, &Messenger::id);
    if (listed == messenges.end()) {
        Log::Error("Messenger not in messenger shown");
        return false;
    }
    // The record goes first, because `messenger` may be a reference to the listed element itself
    // and would not survive the erase.
    MessengerStorage::Instance().Claim(messenger);
    messenges.erase(listed);
    MessengetNotice();
    return true;
}

void MessengerSystem::Close() {
    // All in one pass: claimed one by one, each would look through the whole inbox, and an inbox of many thousands
    // would hold up the start for minutes.
    std::set<std::string, std::less<>> putOff;
    // With version 12 running, announcements of 11 and 12 go and one of 13 stays. The collected
    // ids then drive both removals, so the list and the records lose the same messages.
    for (const Messenger& message : messenges) {
        if (message.messengeEvent != MessengerEvent::UpdateVersion || Versions::IsNewerThanApp(message.value)) continue;
        Log::Error("Claim " + message.messengerName);
        putOff.insert(message.id);
    }
    if (putOff.empty()) return;
    MessengerStorage::Instance().Remove(putOff);
    std::erase_if(messenges, [&putOff](const Messenger& message) { return putOff.contains(message.id); });
    MessengetNotice();
}

void MessengerSystem::Store(const Messenger& messenger) {
    MessengerStorage::Instance().Set(messenger.id, messenger.GetPersistentData());
}

void MessengerSystem::Save() { MessengerStorage::Instance().TrySave(); }

const Messenger* MessengerSystem::GetMessenge(std::string_view value) const {
    const auto found = std::ranges::find(messenges, value, &Messenger::value);
    return found == messenges.end() ? nullptr : &*found;
}

const Messenger* MessengerSystem::GetMessenger(int index) const {
    return index >= 0 && index < Count() ? &messenges[index] : nullptr;
}

void MessengerSystem::MessengetNotice() const {
    // With no panel there is nothing to light; a new panel asks for this notice itself in its
    // OnCreate.
    if (const auto panel = QuestAndMessengePopup::instance) panel->UpdateMessengerNotice(!messenges.empty());
}
