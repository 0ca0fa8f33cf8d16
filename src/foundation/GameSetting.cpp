#include "foundation/GameSetting.h"

#include "foundation/Counting.h"
#include "foundation/FileUtils.h"
#include "platform/storage/Prefs.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <climits>

namespace GameSetting {
namespace {

constexpr const char* MAX_PLAYED_LEVEL_KEY = "MaxPlayedLevel";

std::string StockKey(BoosterType boosterType) { return fmt::format("num_boosters_{0}", static_cast<int>(boosterType)); }
std::string UnlockKey(BoosterType boosterType) { return UNLOCK_PLAYERPREF_KEY + NameOf(boosterType); }

int LevelNumberOf(std::string_view path) {
    const std::string_view name = path.substr(path.rfind('/') + 1);
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    return error == std::errc() && end == name.data() + name.size() && number < INT_MAX ? number : 0;
}

} // namespace

bool SounOn() { return Prefs::GetInt(SOUND_PLAYERPREF_KEY, ON) == ON; }
void SetSounOn(bool on) { Prefs::SetInt(SOUND_PLAYERPREF_KEY, on ? ON : OFF); }
bool MusicOn() { return Prefs::GetInt(MUSIC_PLAYERPREF_KEY, ON) == ON; }
void SetMusicOn(bool on) { Prefs::SetInt(MUSIC_PLAYERPREF_KEY, on ? ON : OFF); }

// Stored numbers that name a level are checked against the level files only when they name none, as listing the
// levels costs more than looking for one.

int NextLevel() {
    if (!Prefs::HasKey(NEXT_LEVEL_KEY)) return 1;
    const int stored = Prefs::GetInt(NEXT_LEVEL_KEY, -1);
    // As on a fresh profile.
    if (stored == 0) return 1;
    if (stored == 1 || (stored > 1 && ExistLevel(stored - 1))) return stored;
    return Prefs::GetIntWithin(NEXT_LEVEL_KEY, 1, LastLevel() + 1, 1);
}

int CurrentLevel() { return NextLevel() - 1; }
bool ExistLevel(int level) { return FileUtils::FileExists(FileUtils::LevelPath(level)); }

int LastLevel() {
    int last = 0;
    for (const std::string& path : Resources::ListEverywhere("Levels")) last = std::max(last, LevelNumberOf(path));
    return last;
}

int MaxPlayedLevel() {
    if (!Prefs::HasKey(MAX_PLAYED_LEVEL_KEY)) return 0;
    const int stored = Prefs::GetInt(MAX_PLAYED_LEVEL_KEY, -1);
    if (stored == 0 || (stored > 0 && ExistLevel(stored))) return stored;
    return Prefs::GetIntWithin(MAX_PLAYED_LEVEL_KEY, 0, LastLevel());
}

void SetMaxPlayedLevel(int level) { Prefs::SetInt(MAX_PLAYED_LEVEL_KEY, level); }

// A stock that a damaged profile leaves below 0 would otherwise be used without end.
int GetBoosterNumber(BoosterType boosterType) { return Prefs::GetIntWithin(StockKey(boosterType), 0, INT_MAX); }
void SetBoosterNumber(BoosterType boosterType, int value) { Prefs::SetInt(StockKey(boosterType), std::max(value, 0)); }

void AddMoreBoosterNumber(BoosterType boosterType, int more) {
    SetBoosterNumber(boosterType, SaturatingSum(GetBoosterNumber(boosterType), std::max(more, 0)));
}

bool IsBoosterUnlocked(BoosterType boosterType) {
    return boosterType == BoosterType::ExtraMoves || Prefs::GetInt(UnlockKey(boosterType)) == ON;
}

void UnLockBooster(BoosterType boosterType) { Prefs::SetInt(UnlockKey(boosterType), ON); }

} // namespace GameSetting

namespace HighScoreManager {
namespace {
std::string ScoreKey(int level) { return fmt::format("level_score_{}", level); }
} // namespace

int GetScore(int level) { return Prefs::GetIntWithin(ScoreKey(level), 0, INT_MAX); }
void SetScore(int level, int score) { Prefs::SetInt(ScoreKey(level), score); }

} // namespace HighScoreManager
