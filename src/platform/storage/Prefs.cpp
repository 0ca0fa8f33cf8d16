#include "platform/storage/Prefs.h"

#include "platform/core/Log.h"
#include "platform/core/PerGame.h"
#include "platform/json/JsonMapper.h"
#include "platform/storage/BackgroundWriter.h"
#include "platform/storage/DroppedValues.h"
#include "platform/storage/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <span>
#include <variant>
#include <vector>

namespace Prefs {
namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

constexpr float PROMPT_SAVE_SECONDS = 0.5f;
// Floats are counters of play time, which change in every frame.
constexpr float LAZY_SAVE_SECONDS = 30;

struct Store {
    std::filesystem::path file;
    Values values;
    std::optional<float> secondsToSave;
    std::unique_ptr<BackgroundWriter> writer;
    /// The keys whose stored values have been named as damaged in this game.
    std::set<std::string, std::less<>> named;
    /// The file as it was read, for a copy to be kept aside when a value of it is dropped.
    std::optional<std::string> original;
    /// Why the file is left as it is and nothing is written over it.
    std::optional<Files::Fault> untouchable;
};
PerGame<Store> store;

/// What a file gave: the values that read, and what was dropped of it and why.
struct Reading {
    Values values;
    std::vector<std::string> dropped;
};

void SaveWithin(float seconds) { store->secondsToSave = std::min(store->secondsToSave.value_or(seconds), seconds); }

/// A whole number may have been written as a float, as 12.0, by hand or by another program.
std::optional<int> AsInt(const Value& value) {
    if (const int* whole = std::get_if<int>(&value)) return *whole;
    const float* real = std::get_if<float>(&value);
    // Both ends are powers of two, so that a float holds them exactly.
    constexpr float END = 2147483648.0f;
    if (!real || std::trunc(*real) != *real || *real < -END || *real >= END) return {};
    return static_cast<int>(*real);
}

std::optional<float> AsFloat(const Value& value) {
    if (const float* real = std::get_if<float>(&value)) return *real;
    if (const int* whole = std::get_if<int>(&value)) return static_cast<float>(*whole);
    return {};
}

std::optional<std::string> AsString(const Value& value) {
    const std::string* text = std::get_if<std::string>(&value);
    return text ? std::optional(*text) : std::nullopt;
}

template <class Read> auto Get(std::string_view key, Read read) -> decltype(read(Value())) {
    const auto found = store->values.find(key);
    return found == store->values.end() ? std::nullopt : read(found->second);
}

void Set(std::string_view key, Value value, float saveSeconds) {
    const auto found = store->values.find(key);
    if (found == store->values.end()) {
        store->values.emplace(key, std::move(value));
    } else if (found->second != value) {
        found->second = std::move(value);
    } else {
        return;
    }
    SaveWithin(saveSeconds);
}

Json::Value ToJson(const Value& value) {
    return std::visit([](const auto& held) { return Json::Value(held); }, value);
}

Value FromJson(const Json::Value& json, const Json::Place& place) {
    if (json.is_string()) return Json::FromValue<std::string>(json, place);
    if (json.is_number_float()) return Json::FromValue<float>(json, place);
    return Json::FromValue<int>(json, place);
}

/// Throws for a text that is not an object. A member that does not read is left out, and the others are kept.
Reading Parse(std::string_view text, const std::string& source) {
    const Json::Place file{source};
    std::vector<std::string> repeated;
    const Json::Value json = Json::Parse(text, source, repeated);
    file.Expect(json.is_object(), "an object");
    Reading reading;
    for (const std::string& place : repeated) reading.dropped.push_back(Json::NamedTwice(source, place));
    for (const auto& member : json.items()) {
        try {
            reading.values[member.key()] = FromJson(member.value(), {member.key(), &file});
        } catch (const Json::Error& fault) {
            reading.dropped.push_back(std::string(fault.what()) + "; the value is dropped");
        }
    }
    return reading;
}

void MoveAside(const std::filesystem::path& file, std::string_view fault) {
    const auto aside = Files::MoveAside(file);
    Log::Notice(fmt::format("{}; starting afresh{}", fault, aside ? ", the file is kept as " + aside->string() : ""));
}

void ReportDropped(std::span<const std::string> faults) {
    const std::optional<std::string>& original = store->original;
    DroppedValues::Report(store->file, original ? std::optional<std::string_view>(*original) : std::nullopt, faults);
}

/// The file is soon written again without the values that were dropped.
void Take(Reading reading) {
    store->values = std::move(reading.values);
    if (reading.dropped.empty()) return;
    ReportDropped(reading.dropped);
    SaveWithin(PROMPT_SAVE_SECONDS);
}

/// What cannot be opened may yet hold the player's progress, so it is left as it is, and nothing is written over it.
void LeaveUntouched(const Files::Refused& fault) {
    store->untouchable = fault;
    Log::Notice(fmt::format("{}; play goes on, but progress is not saved", fault.what()));
}

void Read(const std::filesystem::path& file) {
    try {
        store->original = Files::Read(file);
        if (store->original) Take(Parse(*store->original, file.string()));
    } catch (const Files::Refused& fault) {
        LeaveUntouched(fault);
    } catch (const std::exception& error) {
        store->original.reset();
        MoveAside(file, error.what());
    }
}

void HandToWriter() {
    store->secondsToSave.reset();
    Json::Value json = Json::Value::object();
    // The keys are unique already, which spares the search that inserting by key would make.
    auto& members = json.get_ref<Json::Value::object_t&>();
    for (const auto& [key, value] : store->values) members.emplace_back(key, ToJson(value));
    if (store->writer) store->writer->Write(Json::Print(json) + "\n");
}

} // namespace

int GetInt(std::string_view key, int fallback) { return Get(key, AsInt).value_or(fallback); }
float GetFloat(std::string_view key, float fallback) { return Get(key, AsFloat).value_or(fallback); }
std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, AsString).value_or(std::string(fallback));
}
void SetInt(std::string_view key, int value) { Set(key, value, PROMPT_SAVE_SECONDS); }
void SetFloat(std::string_view key, float value) { Set(key, std::isfinite(value) ? value : 0, LAZY_SAVE_SECONDS); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value), PROMPT_SAVE_SECONDS); }
bool HasKey(std::string_view key) { return store->values.contains(key); }

int GetIntWithin(std::string_view key, int lowest, int highest, int fallback) {
    const auto found = store->values.find(key);
    if (found == store->values.end()) return fallback;
    const std::optional<int> value = AsInt(found->second);
    const int read = value ? std::clamp(*value, lowest, highest) : fallback;
    if (!value) NameDamaged(key, fmt::format("holds no whole number, read as {}", read));
    if (value && read != *value) NameDamaged(key, fmt::format("{} is out of range, read as {}", *value, read));
    return read;
}

void NameDamaged(std::string_view key, std::string_view fault) {
    if (!store->named.emplace(key).second) return;
    ReportDropped(std::array{fmt::format("{}: {}: {}", store->file.string(), Json::Head(key), fault)});
}

void DeleteKey(std::string_view key) {
    if (store->values.erase(std::string(key)) > 0) SaveWithin(PROMPT_SAVE_SECONDS);
}

void DeleteAll() {
    store->values.clear();
    SaveWithin(PROMPT_SAVE_SECONDS);
}

std::optional<std::string> GetAsJson(std::string_view key) {
    const auto found = store->values.find(key);
    if (found == store->values.end()) return {};
    return Json::Print(ToJson(found->second));
}

void Save() {
    if (store->secondsToSave) SaveWithin(0);
}

void Open(const std::filesystem::path& file) {
    // A data folder that another copy may be writing in is read, and never written.
    *store = {.file = file, .untouchable = Files::BarredBy(file)};
    Read(file);
    if (!store->untouchable) store->writer = std::make_unique<BackgroundWriter>(file);
}

void SaveIfDue(float frameSeconds) {
    std::optional<float>& secondsLeft = store->secondsToSave;
    if (!secondsLeft) return;
    *secondsLeft -= frameSeconds;
    if (*secondsLeft <= 0) HandToWriter();
}

void Flush() {
    if (!store->writer) return;
    store->writer->WaitUntilWritten();
    if (store->secondsToSave || store->writer->HasFailed()) HandToWriter();
    store->writer->WaitUntilWritten();
}

std::optional<Files::Fault> SaveFault() { return store->writer ? store->writer->Fault() : store->untouchable; }

} // namespace Prefs
