/*
 * Finds the manager that answers a player entity's questions about its place, respawn and storage.
 * An instance registered with the world wins; otherwise the game's network manager is wrapped in
 * an adapter that forwards each call.
 */
#include <memory>

#include "engine/core/World.h"
#include "entities/player/IPlayerCharacterManager.h"
#include "net/BaseGameNetworkManager.h"

namespace Varkendel {

namespace {
// The game's network manager seen through the player entity's interface.
class NetworkManagerAdapter : public IPlayerCharacterManager {
 public:
  explicit NetworkManagerAdapter(BaseGameNetworkManager& manager) : manager_(manager) {}
  std::string GetCurrentMapId(INetPlayerCharacter& character) override { return manager_.GetCurrentMapId(character); }
  Engine::Vector3 GetCurrentPosition(INetPlayerCharacter& character) override {
    return manager_.GetCurrentPosition(character);
  }
  void SetCurrentPosition(INetPlayerCharacter& character, const Engine::Vector3& position) override {
    manager_.SetCurrentPosition(character, position);
  }
  void RespawnCharacter(INetPlayerCharacter& character) override { manager_.RespawnCharacter(character); }
  void CloseStorage(INetPlayerCharacter& character) override { manager_.CloseStorage(character); }

 private:
  BaseGameNetworkManager& manager_;
};
}  // namespace

IPlayerCharacterManager* PlayerCharacterManager::Of(Engine::World& world) {
  if (auto* registered = world.Single<IPlayerCharacterManager>()) return registered;
  BaseGameNetworkManager* manager = BaseGameNetworkManager::Instance();
  // A network manager that runs a different world does not count, so an entity is not answered
  // from the wrong world.
  if (!manager || &manager->GetWorld() != &world) return nullptr;
  // One adapter per manager: the manager outlives every player entity that asks for it.
  thread_local BaseGameNetworkManager* adapted = nullptr;
  thread_local std::unique_ptr<NetworkManagerAdapter> adapter;
  if (adapted != manager || !adapter) {
    // Replacing the adapter destroys the previous one, and with it the target of pointers this
    // thread got earlier. Asking again through Of is the way to stay valid across a change of
    // manager.
    adapter = std::make_unique<NetworkManagerAdapter>(*manager);
    adapted = manager;
  }
  return adapter.get();
}

}  // namespace Varkendel
