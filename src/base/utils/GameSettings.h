#pragma once

#include <cstdint>

// Player settings kept in the current world's preference store.
class GameSettings {
 public:
  static constexpr const char* AimAssistPrefix = "SETTINGS_AIM_ASSIST";

  // 1 when the player never changed it.
  int32_t AimAssistSettings() const;
  // Written and saved at once.
  void SetAimAssistSettings(int32_t value);
};
