#include "definitions/core/GmCommandSetting.h"

uint8_t GmCommandSetting::UserLevelOnSpawn(EnableGmCommandType mode, bool isFirstPlayerSpawned) {
  switch (mode) {
    case EnableGmCommandType::Everyone: return 1;
    case EnableGmCommandType::HostOnly: return isFirstPlayerSpawned ? 1 : 0;
  }
  // An unknown mode (a bad value read from settings) grants nothing.
  return 0;
}
