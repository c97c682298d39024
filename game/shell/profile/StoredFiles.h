#pragma once

#include <array>

namespace crowd {

// The files in which the game keeps the player's progress, in its persistent data folder.
inline constexpr const char* kPlayerStateFile = "PlayerState.json";
inline constexpr const char* kQuestDbFile = "QuestDb.json";
inline constexpr const char* kPreferencesFile = "Preferences.json";
inline constexpr std::array kStoredFiles = {kPlayerStateFile, kQuestDbFile, kPreferencesFile};

}  // namespace crowd
