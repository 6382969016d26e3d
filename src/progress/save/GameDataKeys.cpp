#include "progress/save/GameDataKeys.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/StorageService.h"
#include "progress/save/GameData.h"

namespace GameAssets::Scripts::Progress {

std::string GameDataKeys::PerProfile(std::string_view prefix, std::string_view profile) {
  std::string key(prefix);
  key += profile;
  return key;
}

std::string GameDataKeys::PerProfileItem(std::string_view prefix, std::string_view profile, int32_t index) {
  std::string key = PerProfile(prefix, profile);
  key += '_';
  key += std::to_string(index);
  return key;
}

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

}  // namespace GameAssets::Scripts::Progress
