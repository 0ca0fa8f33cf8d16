#pragma once

#include "board/model/level/Enums.h"
#include "platform/core/PerGame.h"

#include <string>

/// The player's settings and progress in the stored preferences, and the flags that steer the flow between scenes.
namespace GameSetting {

inline constexpr int ON = 1;
inline constexpr int OFF = 0;
inline constexpr const char* SOUND_PLAYERPREF_KEY = "sound_enabled";
inline constexpr const char* MUSIC_PLAYERPREF_KEY = "music_enabled";
inline constexpr const char* COIN_PLAYERPREF_KEY = "num_coins";
inline constexpr const char* UNLOCK_PLAYERPREF_KEY = "UNLOCK_";
inline constexpr const char* NEXT_LEVEL_KEY = "next_level";
inline constexpr float AlphaBackgroundDialog = 0.78125f;
inline constexpr int RewardCoinVideo = 100;

/// The scene that was left last.
inline PerGame<std::string> LastSceneName{"LoadingScene"};
inline PerGame<bool> giftBoxTest{false};
inline PerGame<bool> canOpenStartGamePopUp{true};
/// Set by a first win, so that the map opens the next level's start popup by itself.
inline PerGame<bool> automaticOpenStartGamePopUp{false};

bool SounOn();
void SetSounOn(bool on);
bool MusicOn();
void SetMusicOn(bool on);

/// The first level that has not been won.
int NextLevel();
int CurrentLevel();
bool ExistLevel(int level);
int MaxPlayedLevel();
void SetMaxPlayedLevel(int level);

/// A stock lies between 0 and the largest `int`: a stored value below 0 reads as 0, and one set below 0 is stored as 0.
int GetBoosterNumber(BoosterType boosterType);
void SetBoosterNumber(BoosterType boosterType, int value);
/// Only ever adds: a `more` below 0 adds nothing.
void AddMoreBoosterNumber(BoosterType boosterType, int more);
bool IsBoosterUnlocked(BoosterType boosterType);
void UnLockBooster(BoosterType boosterType);

} // namespace GameSetting

/// The best score of each level.
namespace HighScoreManager {

int GetScore(int level);
void SetScore(int level, int score);

} // namespace HighScoreManager
