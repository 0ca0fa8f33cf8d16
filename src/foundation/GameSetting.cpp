/*
 * Reads and writes settings, progress and scores straight through Prefs, holding no copy here.
 * Booster and score keys are built on demand from the booster type or level number.
 */
#include "foundation/GameSetting.h"

#include "foundation/Counting.h"
#include "foundation/FileUtils.h"
#include "platform/storage/Prefs.h"

#include <fmt/format.h>

#include <algorithm>

namespace GameSetting {
namespace {

constexpr const char* MAX_PLAYED_LEVEL_KEY = "MaxPlayedLevel";

// The enumerator's number is part of the stored key, so renumbering BoosterType would hand saved
// stocks to other boosters.
std::string StockKey(BoosterType boosterType) { return fmt::format("num_boosters_{0}", static_cast<int>(boosterType)); }
std::string UnlockKey(BoosterType boosterType) { return UNLOCK_PLAYERPREF_KEY + NameOf(boosterType); }

} // namespace

// Sound counts as on until a choice is stored; a stored value other than ON reads as off.
bool SounOn() { return Prefs::GetInt(SOUND_PLAYERPREF_KEY, ON) == ON; }
void SetSounOn(bool on) { Prefs::SetInt(SOUND_PLAYERPREF_KEY, on ? ON : OFF); }
bool MusicOn() { return Prefs::GetInt(MUSIC_PLAYERPREF_KEY, ON) == ON; }
void SetMusicOn(bool on) { Prefs::SetInt(MUSIC_PLAYERPREF_KEY, on ? ON : OFF); }

// A stored value below 1 reads as 1, which keeps CurrentLevel from falling below 0.
int NextLevel() { return std::max(Prefs::GetInt(NEXT_LEVEL_KEY), 1); }
int CurrentLevel() { return NextLevel() - 1; }
bool ExistLevel(int level) { return FileUtils::FileExists(FileUtils::LevelPath(level)); }
int MaxPlayedLevel() { return Prefs::GetInt(MAX_PLAYED_LEVEL_KEY); }
void SetMaxPlayedLevel(int level) { Prefs::SetInt(MAX_PLAYED_LEVEL_KEY, level); }

// A stock that a damaged profile leaves below 0 would otherwise be used without end.
int GetBoosterNumber(BoosterType boosterType) { return std::max(Prefs::GetInt(StockKey(boosterType)), 0); }
void SetBoosterNumber(BoosterType boosterType, int value) { Prefs::SetInt(StockKey(boosterType), std::max(value, 0)); }

void AddMoreBoosterNumber(BoosterType boosterType, int more) {
    // With a stock of 3, a `more` of -5 becomes 0 and leaves 3.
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

int GetScore(int level) { return Prefs::GetInt(ScoreKey(level)); }
// Overwrites without comparing, so keeping the best score is up to the caller.
void SetScore(int level, int score) { Prefs::SetInt(ScoreKey(level), score); }

} // namespace HighScoreManager
