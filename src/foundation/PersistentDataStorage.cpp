#include "foundation/PersistentDataStorage.h"

#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/json/JsonMapper.h"
#include "platform/storage/DroppedValues.h"

#include <fmt/format.h>

JSON_RECORD(RecordStore::Records);

PersistentDataStorage::PersistentDataStorage(std::string fileName) : path(std::move(fileName)) { Reload(); }

std::filesystem::path PersistentDataStorage::File() const { return App::DataFolder().string() + path; }

void PersistentDataStorage::Reload() {
    untouchable.reset();
    try {
        data = LoadJsonFile(File()).value_or(Records());
    } catch (const Files::Refused& fault) {
        // It may yet hold what the player has, so nothing is written over it.
        untouchable = fault;
        Log::Notice(std::string(fault.what()) + "; play goes on, but nothing is saved over it");
    } catch (const std::exception& error) {
        NoticeSetAside(error.what(), Files::MoveAside(File()));
    }
}

void PersistentDataStorage::Save() const {
    if (untouchable) throw *untouchable;
    SaveJsonFile(File(), data);
}

void RecordStore::NoticeSetAside(std::string_view fault, const std::optional<std::filesystem::path>& aside) {
    Log::Notice(fmt::format("{}; starting afresh{}", fault, aside ? ", the text is kept as " + aside->string() : ""));
}

RecordStore::Records RecordStore::ReadStored(std::string_view text, const std::filesystem::path& name) {
    const std::string source = name.string();
    std::vector<std::string> repeated;
    const Json::Value json = Json::Parse(text, source, repeated);
    const Json::Place whole{source};
    // Records may also be written as a list of key and value pairs, and are read so; an empty list holds nothing to
    // tell it from a text of another kind, so it is kept aside as one.
    whole.Expect(json.is_object() || (json.is_array() && !json.empty()), "an object");
    Records read = Json::FromValue<Records>(json, whole);
    std::vector<std::string> faults;
    for (const std::string& place : repeated) faults.push_back(Json::NamedTwice(source, place));
    DroppedValues::Report(name, text, faults);
    return read;
}

std::shared_ptr<AbstractPersistentData> RecordStore::Get(const std::string& key) const {
    const auto found = data.find(key);
    return found == data.end() ? nullptr : found->second;
}

void RecordStore::Set(const std::string& key, std::shared_ptr<AbstractPersistentData> record) {
    if (record) {
        data.insert_or_assign(key, std::move(record));
    } else {
        data.erase(key);
    }
}

void RecordStore::Remove(const std::set<std::string, std::less<>>& keys) {
    data.erase_if([&keys](const std::string& key) { return keys.contains(key); });
}
