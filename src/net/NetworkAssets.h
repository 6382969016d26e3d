#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/net/NetGameManager.h"
#include "net/interest/INetworkAssets.h"

namespace Varkendel {

// The networking layer's registry of spawnable templates and scene objects as interest
// management sees it, on the network manager's object: its initialised event is raised when the
// server has started (its online scene loaded, before the scene's objects spawn) and when a
// client without a server has loaded the server's scene (before the server's objects arrive).
class NetworkAssets : public Engine::Behaviour, public Porvane::INetworkAssets {
 public:
  Engine::Event<>& OnInitialized() override { return initialized_; }

  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Event<> initialized_;
  Engine::Ref<Engine::NetGameManager> manager_;
  uint64_t serverStarted_ = 0;
  uint64_t clientConnected_ = 0;
};

}  // namespace Varkendel
