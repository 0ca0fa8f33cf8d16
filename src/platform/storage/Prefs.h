#pragma once

#include "platform/storage/Files.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The stored preferences: integers, floats and texts by key. They live in memory and are written by a thread of
/// their own: on `Save`, on pause, within a second of a change to an integer or text, and otherwise every 30 s.
/// A key that is missing, or holds another kind of value, reads as the fallback; but a whole number stored as a float
/// (12.0) reads as an integer, and an integer as a float.
namespace Prefs {

int GetInt(std::string_view key, int fallback = 0);
/// A stored integer outside `lowest` to `highest` reads as the nearer of them, and a value of another kind as the
/// fallback; either is named on stderr once a game.
int GetIntWithin(std::string_view key, int lowest, int highest, int fallback = 0);
/// Tells on stderr, once a game for each key, that its stored value makes no sense and how it is read instead. The
/// first of these in a game, as every dropped value, has the file as it was read copied aside.
void NameDamaged(std::string_view key, std::string_view fault);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
/// The value as JSON text, whatever its kind.
std::optional<std::string> GetAsJson(std::string_view key);

/// Has the changes so far written at the end of this frame, without holding it up.
void Save();

/// Called by the engine. A file that cannot be understood is moved aside and reported. Of one that can, a value that
/// does not fit its kind is dropped and named, the rest is kept, and the file as it was is copied aside. A file that
/// cannot be opened (no access, a fault of the disk, no file at all) is left as it is and named: play goes on from
/// nothing, and nothing is written over it. Nor is anything written in a folder that `Files::WriteBar` keeps writes
/// out of, and `SaveFault` says why from the start.
void Open(const std::filesystem::path& file);
void SaveIfDue(float frameSeconds);
/// Returns once everything is on the disk, or has failed to get there.
void Flush();
/// Why progress is not reaching the disk, for the player to be told: the last write's fault, that the file could not
/// be opened, or that the data folder's lock could not be taken, each with its cause. None while saving works.
std::optional<Files::Fault> SaveFault();

} // namespace Prefs
