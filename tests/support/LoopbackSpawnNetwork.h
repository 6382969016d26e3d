#pragma once

// The network manager's part in spawning, played by a real networking manager running an offline
// host in the test's world: objects get real object ids and are found by them.

#include "definitions/world/SpawnAreaEntity.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/World.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/NetworkIdentity.h"
#include "kinds/types/GameEntityTypes.h"

namespace TestSupport {

class LoopbackSpawnNetwork : public Varkendel::ISpawnNetwork {
 public:
  Engine::NetGameManager* manager = nullptr;

  // Starts an offline host on a new object of `world` and becomes the world's spawn network.
  explicit LoopbackSpawnNetwork(Engine::World& world) : world_(world) {
    RegisterIdentityCopy();
    manager = Engine::GameObject::Create(world, "NetworkManager")->AddComponent<Engine::NetGameManager>();
    manager->StartOfflineHost();
    world.RegisterSingle<Varkendel::ISpawnNetwork>(this);
  }
  // Spawns through a manager that already runs in `world` (a host of a host-and-client pair).
  LoopbackSpawnNetwork(Engine::World& world, Engine::NetGameManager& running) : manager(&running), world_(world) {
    RegisterIdentityCopy();
    world.RegisterSingle<Varkendel::ISpawnNetwork>(this);
  }
  ~LoopbackSpawnNetwork() override { world_.UnregisterSingle<Varkendel::ISpawnNetwork>(this); }

  void RegisterSpawnableTemplate(Varkendel::BaseGameEntity& asset) override {
    Engine::GameObject* original = &asset.GetGameObject();
    manager->RegisterTemplate(asset.AssetId(), [original](Engine::World&) { return Engine::Instantiate(*original); });
  }
  void SpawnOwnedByServer(Varkendel::BaseGameEntity& entity) override {
    entity.GetGameObject().SetActive(true);
    manager->Spawn(entity.GetGameObject());
  }
  Engine::NetGameManager* GameManager() override { return manager; }

  // Templates carry a network identity, which copies keep (its asset id).
  static void RegisterIdentityCopy() {
    if (Engine::ComponentTypes::Find(std::type_index(typeid(Engine::NetworkIdentity)))) return;
    Engine::ComponentTypes::Register<Engine::NetworkIdentity>("NetworkIdentity", [](const Engine::Component& from,
                                                                                    Engine::Component& to) {
      static_cast<Engine::NetworkIdentity&>(to).SetAssetId(static_cast<const Engine::NetworkIdentity&>(from).AssetId());
    });
  }

 private:
  Engine::World& world_;
};

}  // namespace TestSupport
