/*
 * Reads and writes one integer preference through the storage service of whichever world is
 * current at the time of the call.
 */
#include "base/utils/GameSettings.h"

#include "engine/storage/StorageService.h"

int32_t GameSettings::AimAssistSettings() const {
  return Engine::World::Current().Service<Engine::StorageService>().Preferences().GetInt(AimAssistPrefix, 1);
}

void GameSettings::SetAimAssistSettings(int32_t value) {
  auto& prefs = Engine::World::Current().Service<Engine::StorageService>().Preferences();
  prefs.SetInt(AimAssistPrefix, value);
  prefs.Flush();
}
