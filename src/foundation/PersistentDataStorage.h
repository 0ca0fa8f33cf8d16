#pragma once

#include "platform/json/Json.h"
#include "platform/json/OrderedMap.h"
#include "platform/storage/Files.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

/// Base of the records kept in the JSON stores.
struct AbstractPersistentData {
    virtual ~AbstractPersistentData() = default;
};

/// Records by key, in the order they were first stored.
class RecordStore {
public:
    using Records = OrderedMap<std::string, std::shared_ptr<AbstractPersistentData>>;

    const Records& Data() const { return data; }
    /// Null for an unknown key.
    std::shared_ptr<AbstractPersistentData> Get(const std::string& key) const;
    /// Null removes the key.
    void Set(const std::string& key, std::shared_ptr<AbstractPersistentData> record);
    /// Removes these keys in one pass over the records.
    void Remove(const std::set<std::string, std::less<>>& keys);

protected:
    /// Tells on stderr why a store could not be read, and where its text has been kept, if anywhere.
    static void NoticeSetAside(std::string_view fault, const std::optional<std::filesystem::path>& aside);

    /// A store's text, kept under `name`, read as its records. Throws `Json::Error` for a text that is neither an
    /// object nor a list of key and value pairs, as an empty list, a number or null is, since writing over it would
    /// lose whatever it holds. A member named twice is a dropped value, as in the preferences: the last value is taken,
    /// the other is named, and the text as it was is kept aside as NAME.unreadable, once for the same text.
    static Records ReadStored(std::string_view text, const std::filesystem::path& name);

    Records data;
};

/// Records kept in one JSON file in the data folder.
class PersistentDataStorage : public RecordStore {
public:
    /// `fileName` is appended to the data folder as it stands, so it starts with "/".
    explicit PersistentDataStorage(std::string fileName);

    /// A file that cannot be understood is moved aside as FILE.unreadable and named on stderr, and leaves the records
    /// as they were. So does one that cannot be opened, which is left where it is and never written over.
    void Reload();
    /// Throws when the file cannot be written, or was not opened.
    void Save() const;

    /// A record has no key of its own, so there is nothing to store it under.
    static void Store(const AbstractPersistentData& /*record*/) {}

    /// None when there is no such file. Throws as `Files::Read` and `ReadStored` do.
    static std::optional<Records> LoadJsonFile(const std::filesystem::path& file) {
        const auto text = Files::Read(file);
        return text ? std::optional(ReadStored(*text, file)) : std::nullopt;
    }
    template <class T> static void SaveJsonFile(const std::filesystem::path& file, const T& record) {
        Files::Write(file, Json::Write(record) + "\n");
    }

private:
    std::filesystem::path File() const;

    std::string path;
    /// Why the file could not be opened.
    std::optional<Files::Refused> untouchable;
};
