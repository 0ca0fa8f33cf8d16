/*
 * Makes the storage on the first call to Instance, and turns a standard exception from Save into a
 * logged warning.
 */
#include "meta/inbox/MessengerStorage.h"

#include "platform/core/Log.h"
#include "platform/core/PerGame.h"

MessengerStorage& MessengerStorage::Instance() {
    static PerGame<MessengerStorage> instance;
    return *instance;
}

void MessengerStorage::TrySave() const {
    try {
        Save();
    } catch (const std::exception& error) {
        Log::Warning(std::string("MessengerStorage SaveJsonFile Exception!!!: ") + error.what());
    }
}
