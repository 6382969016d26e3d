#pragma once

#include "engine/core/Event.h"

namespace Porvane {

// The networking layer's registry of spawnable templates and scene objects, a component on the
// network manager's object. It raises its initialised event first thing whenever it initialises:
// when a server starts, when a scene has loaded (before that scene's objects are spawned) and when
// a client handles the server's change of scene.
class INetworkAssets {
 public:
  virtual Engine::Event<>& OnInitialized() = 0;

 protected:
  ~INetworkAssets() = default;
};

}  // namespace Porvane
