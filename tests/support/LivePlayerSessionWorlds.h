#pragma once

// A LAN session whose characters are live player entities: a host whose own player is Hero and
// clients Ann and Bob, each character spawned from its record as a PlayerCharacterEntity and
// registered on the host. The players' own requests then reach the network manager's real
// registries.

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "definitions/character/PlayerCharacterDataExtension.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/net/NetworkIdentity.h"
#include "entities/player/PlayerCharacterEntity.h"
#include "entities/player/PlayerEntityKinds.h"
#include "net/lan/IPlayerSpawnRoutines.h"
#include "support/EntityTemplates.h"
#include "support/SessionWorlds.h"

namespace TestSupport {

// Spawns each joining character as a live player entity with the record's state.
class LivePlayerSpawner : public GameAssets::Scripts::Avatar::LanGame::Networking::IPlayerSpawnRoutines {
 public:
  static constexpr const char* kAsset = "LivePlayer";

  LivePlayerSpawner(Engine::World& world, Varkendel::BaseGameNetworkManager& manager)
      : world_(world), manager_(manager) {
    world_.RegisterSingle<IPlayerSpawnRoutines>(this);
  }
  ~LivePlayerSpawner() { world_.UnregisterSingle<IPlayerSpawnRoutines>(this); }
  LivePlayerSpawner(const LivePlayerSpawner&) = delete;
  LivePlayerSpawner& operator=(const LivePlayerSpawner&) = delete;

  static Engine::GameObject* MakePlayerObject(Engine::World& world) {
    Engine::World::Scope scope(world);
    Engine::GameObject* go = Engine::GameObject::Create(world, kAsset);
    go->SetActive(false);
    go->AddComponent<Engine::NetworkIdentity>()->SetAssetId(kAsset);
    go->AddComponent<Varkendel::PlayerCharacterEntity>();
    go->AddComponent<RecordingMovement>();
    go->SetActive(true);
    return go;
  }
  static void RegisterTemplate(Engine::NetGameManager& manager) {
    Varkendel::RegisterPlayerEntityKinds();
    if (!Engine::ComponentTypes::Find(std::type_index(typeid(RecordingMovement))))
      Engine::ComponentTypes::Register<RecordingMovement>("RecordingMovement");
    manager.RegisterTemplate(kAsset, [](Engine::World& w) { return MakePlayerObject(w); });
  }

  void SpawnPlayerCharacter(Engine::ConnectionId connection, std::shared_ptr<PlayerCharacterData> record) override {
    Engine::World::Scope scope(world_);
    Engine::GameObject* go = MakePlayerObject(world_);
    auto* player = go->GetComponent<Varkendel::BasePlayerCharacterEntity>();
    PlayerCharacterDataExtension::CloneTo(*record, *player);
    player->SetUserId(record->Id());
    if (manager_.Spawn(*go, connection)) manager_.RegisterPlayerCharacter(player);
  }
  void SpawnPlayerVehicle() override {}

 private:
  Engine::World& world_;
  Varkendel::BaseGameNetworkManager& manager_;
};

class LivePlayerSessionWorlds : public SessionWorlds {
 public:
  static constexpr int kHero = 0, kAnn = 1, kBob = 2;
  const char* names[3] = {"Hero", "Ann", "Bob"};
  SessionPeer* peers[3] = {&host, nullptr, nullptr};

  // True once every character is registered on the host and spawned on every client.
  bool Start() {
    UseLivePlayers(host);
    StartHost(GameAssets::Scripts::Avatar::LanGame::Networking::GameStartType::Host, host.Record("Hero-1", "Hero"));
    for (int i : {kAnn, kBob}) {
      peers[i] = &Join(host.Record(std::string(names[i]) + "-1", names[i]));
      UseLivePlayers(*peers[i]);
    }
    return clock.StepUntil([&] {
      if (host.manager->GetPlayerCharacters().size() != 3) return false;
      for (int i : {kAnn, kBob})
        for (int j : {kHero, kAnn, kBob})
          if (!OnPeer(i, j)) return false;
      return true;
    });
  }
  // Player j's live entity on the host.
  Varkendel::BasePlayerCharacterEntity* OnHost(int j) const {
    Varkendel::INetPlayerCharacter* character = nullptr;
    host.manager->TryGetPlayerCharacterById(std::string(names[j]) + "-1", character);
    return dynamic_cast<Varkendel::BasePlayerCharacterEntity*>(character);
  }
  // Player j's entity as peer i sees it.
  Varkendel::BasePlayerCharacterEntity* OnPeer(int i, int j) const {
    Varkendel::BasePlayerCharacterEntity* live = OnHost(j);
    if (!live || !peers[i]) return nullptr;
    return peers[i]->manager->FindSpawned<Varkendel::BasePlayerCharacterEntity>(live->ObjectId());
  }
  // Runs `request` in player i's own world and lets the messages arrive.
  template <class F>
  void Request(int i, F&& request) {
    {
      Engine::World::Scope scope(peers[i]->world);
      request(*OnPeer(i, i));
    }
    clock.StepFrames(3);
  }

 private:
  void UseLivePlayers(SessionPeer& peer) {
    peer.spawner.reset();
    LivePlayerSpawner::RegisterTemplate(*peer.manager);
    spawners_.push_back(std::make_unique<LivePlayerSpawner>(peer.world, *peer.manager));
  }

  std::vector<std::unique_ptr<LivePlayerSpawner>> spawners_;
};

}  // namespace TestSupport
