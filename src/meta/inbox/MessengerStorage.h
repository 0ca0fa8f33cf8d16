#pragma once

#include "foundation/PersistentDataStorage.h"
#include "meta/inbox/Messenger.h"

/// The inbox's records by message id, kept in a file of the data folder.
class MessengerStorage : public PersistentDataStorage {
public:
    static MessengerStorage& Instance();
    MessengerStorage() : PersistentDataStorage("/MessengeData.json") {}

    /// A failure is logged and changes nothing.
    void TrySave() const;
    void Claim(const Messenger& messenge) { Set(messenge.id, nullptr); }
};
