#pragma once

// The networking layer's registry of templates and scene objects, as far as interest management
// sees it: an initialised event, raised by hand or when the manager next to it starts a server.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/net/NetGameManager.h"
#include "net/interest/INetworkAssets.h"

namespace TestSupport {

class FakeNetworkAssets : public Engine::Behaviour, public Porvane::INetworkAssets {
 public:
  Engine::Event<>& OnInitialized() override { return initialized_; }
  void Initialize() { initialized_.Invoke(); }
  // Initialises when `manager` starts its server (before the scene's objects are spawned).
  void InitializeOnServerStart(Engine::NetGameManager& manager) {
    manager.onServerStarted.Add([self = Engine::Ref<FakeNetworkAssets>(this)] {
      if (self) self->Initialize();
    });
  }
  int ListenerCount() const { return static_cast<int>(initialized_.Count()); }

 private:
  Engine::Event<> initialized_;
};

}  // namespace TestSupport
