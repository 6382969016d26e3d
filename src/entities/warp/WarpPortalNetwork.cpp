#include <memory>

#include "engine/core/World.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "entities/warp/IWarpPortalNetwork.h"
#include "net/BaseGameNetworkManager.h"

namespace Varkendel {

namespace {
// The game's network manager's two warps, chosen by the portal's type.
class NetworkManagerWarps : public IWarpPortalNetwork {
 public:
  explicit NetworkManagerWarps(BaseGameNetworkManager& manager) : manager_(manager) {}
  void WarpCharacter(WarpPortalType warpPortalType, BasePlayerCharacterEntity& player, const std::string& mapName,
                     const Engine::Vector3& position, bool overrideRotation, const Engine::Vector3& rotation) override {
    switch (warpPortalType) {
      case WarpPortalType::Default:
        manager_.WarpCharacter(player, mapName, position, overrideRotation, rotation);
        break;
      case WarpPortalType::EnterInstance:
        manager_.WarpCharacterToInstance(player, mapName, position, overrideRotation, rotation);
        break;
      default: break;  // an unknown type moves nobody
    }
  }

 private:
  BaseGameNetworkManager& manager_;
};
}  // namespace

IWarpPortalNetwork* WarpPortalNetwork::Of(Engine::World& world) {
  if (auto* registered = world.Single<IWarpPortalNetwork>()) return registered;
  BaseGameNetworkManager* manager = BaseGameNetworkManager::Instance();
  if (!manager || &manager->GetWorld() != &world) return nullptr;
  // One adapter per manager: the manager outlives every portal that asks for it.
  thread_local BaseGameNetworkManager* adapted = nullptr;
  thread_local std::unique_ptr<NetworkManagerWarps> adapter;
  if (adapted != manager || !adapter) {
    adapter = std::make_unique<NetworkManagerWarps>(*manager);
    adapted = manager;
  }
  return adapter.get();
}

}  // namespace Varkendel
