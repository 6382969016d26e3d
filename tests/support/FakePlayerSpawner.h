#pragma once

#include <memory>
#include <string>
#include <vector>

#include "definitions/character/PlayerCharacterDataExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/NetworkIdentity.h"
#include "net/BaseGameNetworkManager.h"
#include "net/lan/IPlayerSpawnRoutines.h"
#include "support/TestSessionEntities.h"

namespace TestSupport {

// Stands in for the server's player and car spawn routines: records each request and, for a
// character, spawns a TestSessionCharacter with the record, owned by the connection, and
// registers it at once. Registered as its world's single while it lives.
class FakePlayerSpawner : public GameAssets::Scripts::Avatar::LanGame::Networking::IPlayerSpawnRoutines {
 public:
  static constexpr const char* kCharacterAsset = "TestSessionCharacter";

  struct Spawned {
    Engine::ConnectionId connection;
    std::string characterName;
  };
  std::vector<Spawned> characters;
  int vehicles = 0;

  FakePlayerSpawner(Engine::World& world, Varkendel::BaseGameNetworkManager& manager)
      : world_(world), manager_(manager) {
    world_.RegisterSingle<IPlayerSpawnRoutines>(this);
  }
  ~FakePlayerSpawner() { world_.UnregisterSingle<IPlayerSpawnRoutines>(this); }
  FakePlayerSpawner(const FakePlayerSpawner&) = delete;
  FakePlayerSpawner& operator=(const FakePlayerSpawner&) = delete;

  // The character template every peer of a session registers.
  static Engine::GameObject* MakeCharacterObject(Engine::World& world) {
    Engine::GameObject* go = Engine::GameObject::Create(world, kCharacterAsset);
    go->AddComponent<Engine::NetworkIdentity>()->SetAssetId(kCharacterAsset);
    go->AddComponent<TestSessionCharacter>();
    return go;
  }
  static void RegisterTemplate(Engine::NetGameManager& manager) {
    manager.RegisterTemplate(kCharacterAsset, [](Engine::World& w) { return MakeCharacterObject(w); });
  }

  void SpawnPlayerCharacter(Engine::ConnectionId connection, std::shared_ptr<PlayerCharacterData> record) override {
    characters.push_back({connection, record->CharacterName()});
    Engine::World::Scope scope(world_);
    Engine::GameObject* go = MakeCharacterObject(world_);
    auto* character = go->GetComponent<TestSessionCharacter>();
    PlayerCharacterDataExtension::CloneTo(*record, character->record);
    character->userId = record->Id();
    if (manager_.Spawn(*go, connection)) manager_.RegisterPlayerCharacter(character);
  }
  void SpawnPlayerVehicle() override { ++vehicles; }

 private:
  Engine::World& world_;
  Varkendel::BaseGameNetworkManager& manager_;
};

}  // namespace TestSupport
