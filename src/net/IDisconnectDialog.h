#pragma once

#include <string>

#include "engine/net/NetTypes.h"

namespace Varkendel {

// The gameplay HUD's shared dialog as the network game manager uses it: a client that was
// disconnected tells the player why. Registered as a world single by the HUD.
class IDisconnectDialog {
 public:
  virtual void ShowDisconnectDialog(Engine::DisconnectReason reason, const std::string& extraData) = 0;

 protected:
  ~IDisconnectDialog() = default;
};

// The player controller as the client's guild handling uses it: the character this client
// controls rebuilds its stat caches at once (after a guild skill changed or the guild ended).
// Registered as a world single by the controller; none outside the open world.
class IOwningCharacterCaches {
 public:
  // False when there is no owning character.
  virtual bool ForceOwningCharacterMakeCaches() = 0;

 protected:
  ~IOwningCharacterCaches() = default;
};

}  // namespace Varkendel
