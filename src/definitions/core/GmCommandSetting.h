#pragma once

#include <cstdint>

// Who gets GM rights on a server.
enum class EnableGmCommandType : uint8_t {
  Everyone = 0,
  HostOnly = 1,
};

// The network manager's GM-command mode. Host only by default, so players joining a LAN game do
// not get GM rights unless the host opts in.
struct GmCommandSetting {
  EnableGmCommandType enableGmCommands = EnableGmCommandType::HostOnly;

  // The `UserLevel` a player character gets when it is spawned on the server: 1 for everyone in
  // Everyone mode, and in HostOnly mode 1 only for the first player spawned there, 0 otherwise.
  static uint8_t UserLevelOnSpawn(EnableGmCommandType mode, bool isFirstPlayerSpawned);
  uint8_t UserLevelOnSpawn(bool isFirstPlayerSpawned) const {
    return UserLevelOnSpawn(enableGmCommands, isFirstPlayerSpawned);
  }

  template <class V>
  void Fields(V& v) {
    v("enableGmCommands", enableGmCommands);
  }
};
