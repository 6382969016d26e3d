/*
 * Builds the text keys of stored values and passes typed reads and writes to the current world's
 * preference store. A caller builds a key in one of three forms and reads or writes under it; the
 * C++ type of the value picks the store call. The store is looked up again on each access, so a
 * change of world takes effect at once.
 */
#include "progress/save/GameDataKeys.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/StorageService.h"
#include "progress/save/GameData.h"

namespace GameAssets::Scripts::Progress {

// No separator is added, so the prefix must bring its own trailing "_".
std::string GameDataKeys::PerProfile(std::string_view prefix, std::string_view profile) {
  std::string key(prefix);
  key += profile;
  return key;
}

// "Vehicle_fuel_", Ann and 3 give "Vehicle_fuel_Ann_3". The last "_" sets off the index, so a "_"
// in the profile name causes no mix-up.
std::string GameDataKeys::PerProfileItem(std::string_view prefix, std::string_view profile, int32_t index) {
  std::string key = PerProfile(prefix, profile);
  key += '_';
  key += std::to_string(index);
  return key;
}

// "RaceUnlocked_", 3 and Ann give "RaceUnlocked_3_Ann". Values stored under one form are not found
// through the other.
std::string GameDataKeys::PerItemProfile(std::string_view prefix, int32_t index, std::string_view profile) {
  std::string key(prefix);
  key += std::to_string(index);
  key += '_';
  key += profile;
  return key;
}

Engine::PreferenceStore& GameDataKeys::Store() {
  return Engine::World::Current().Service<Engine::StorageService>().Preferences();
}

void GameDataKeys::Trace(std::string_view line) {
  static const Engine::Logger log{"GameData"};
  if (GameData::debug) log.Info(line);
}

// The static type of the fallback selects the overload. A bare string literal would pick bool,
// because pointer to bool is a standard conversion and beats the one to string_view.
bool GameDataKeys::Read(std::string_view key, bool fallback) { return Store().GetBool(key, fallback); }
int32_t GameDataKeys::Read(std::string_view key, int32_t fallback) { return Store().GetInt(key, fallback); }
float GameDataKeys::Read(std::string_view key, float fallback) { return Store().GetFloat(key, fallback); }
std::string GameDataKeys::Read(std::string_view key, std::string_view fallback) {
  return Store().GetString(key, fallback);
}
void GameDataKeys::Write(std::string_view key, bool value) { Store().SetBool(key, value); }
void GameDataKeys::Write(std::string_view key, int32_t value) { Store().SetInt(key, value); }
void GameDataKeys::Write(std::string_view key, float value) { Store().SetFloat(key, value); }
void GameDataKeys::Write(std::string_view key, std::string_view value) { Store().SetString(key, value); }

}  // namespace GameAssets::Scripts::Progress
