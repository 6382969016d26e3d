#pragma once

#include <string>
#include <string_view>

#include "engine/assets/DataAsset.h"

class IGMCommandHost;
class IGMCommandUser;

// Handles privileged chat commands. The server's chat handling asks IsGMCommand and then
// CanUseGMCommand for every local chat message; when both pass it hands the message to
// HandleGMCommand instead of relaying it as chat.
class BaseGMCommands : public Engine::DataAsset {
 public:
  // `command` is the message's command word when this is a GM command, else empty.
  virtual bool IsGMCommand(std::string_view chatMessage, std::string& command) const = 0;
  // `characterEntity` is the sending player's entity (null when it has none).
  virtual bool CanUseGMCommand(const IGMCommandUser* characterEntity, std::string_view command) const = 0;
  // `sender` is the character name of the connection the message came from.
  virtual void HandleGMCommand(IGMCommandHost& manager, const std::string& sender, std::string_view chatMessage) = 0;

  template <class V>
  void Fields(V&) {}
};
