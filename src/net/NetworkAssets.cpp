#include "net/NetworkAssets.h"

#include "engine/core/GameObject.h"

namespace Varkendel {

void NetworkAssets::Awake() {
  auto* manager = GetGameObject().GetComponent<Engine::NetGameManager>();
  if (!manager) return;
  manager_ = manager;
  Engine::Ref<NetworkAssets> self(this);
  serverStarted_ = manager->onServerStarted.Add([self] {
    if (self) self->initialized_.Invoke();
  });
  clientConnected_ = manager->onClientConnected.Add([self] {
    // A host's client shares the server's scene and objects: the server start initialised them.
    if (self && self->manager_ && !self->manager_->IsServer()) self->initialized_.Invoke();
  });
}

void NetworkAssets::OnDestroy() {
  if (Engine::NetGameManager* manager = manager_.Get()) {
    manager->onServerStarted.Remove(serverStarted_);
    manager->onClientConnected.Remove(clientConnected_);
  }
}

}  // namespace Varkendel
