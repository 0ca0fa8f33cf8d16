#pragma once

#include "foundation/PersistentDataStorage.h"
#include "platform/storage/Prefs.h"

#include <optional>
#include <string>

/// The state of the legacy quests by id, kept as one JSON text in the stored preferences.
class QuestStorage : public RecordStore {
public:
    static constexpr const char* PATH = "/QuestData.json";

    static QuestStorage& Instance();
    /// The preference that holds the text. It only looks like a file's path.
    static std::string Key();
    QuestStorage() { Reload(); }

    /// A text that cannot be read is kept in the data folder as QuestData.json.unreadable, named on stderr and taken
    /// out of the preferences, and leaves the records as they were.
    void Reload();
    void Save() const { SaveJsonFile(Key(), data); }

    /// None when nothing is stored under the key. Throws as `ReadStored` does.
    static std::optional<Records> LoadJsonFile(const std::string& key) {
        return Prefs::HasKey(key) ? std::optional(ReadStored(Prefs::GetString(key), key)) : std::nullopt;
    }
    template <class T> static void SaveJsonFile(const std::string& key, const T& value) {
        Prefs::SetString(key, Json::Write(value));
    }

private:
    static void SetTextAside(std::string_view fault);
};
