#pragma once

// A LAN session of the game's session manager whose players are real player character entities:
// the host spawns each selected record into one, owned by its client, and the controller
// stand-in of the client that owns it makes it that world's owning character. Windows that act
// through the owning character's remote calls are tested on it end to end.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "definitions/character/PlayerCharacterDataExtension.h"
#include "engine/core/GameObject.h"
#include "engine/net/LoopbackTransport.h"
#include "entities/player/PlayerCharacterEntity.h"
#include "entities/player/PlayerEntityKinds.h"
#include "net/lan/IPlayerSpawnRoutines.h"
#include "support/EntityTemplates.h"
#include "support/FakePlayerController.h"
#include "support/SessionWorlds.h"

namespace TestSupport {

class PlayerEntitySessionWorlds : public SessionWorlds {
 public:
  static constexpr const char* kPlayerAsset = "SessionPlayerEntity";

  // Spawns player entities for the host's manager; registered as the host world's routines.
  class Spawner : public GameAssets::Scripts::Avatar::LanGame::Networking::IPlayerSpawnRoutines {
   public:
    Spawner(SessionPeer& host, const EntityTemplate& player) : host_(host), player_(player) {
      host_.world.RegisterSingle<IPlayerSpawnRoutines>(this);
    }
    ~Spawner() { host_.world.UnregisterSingle<IPlayerSpawnRoutines>(this); }
    Spawner(const Spawner&) = delete;
    Spawner& operator=(const Spawner&) = delete;

    void SpawnPlayerCharacter(Engine::ConnectionId connection, std::shared_ptr<PlayerCharacterData> record) override {
      Engine::World::Scope scope(host_.world);
      Engine::GameObject* go = player_.Build(host_.world);
      auto* player = go->GetComponent<Varkendel::PlayerCharacterEntity>();
      PlayerCharacterDataExtension::CloneTo(*record, *player);
      player->SetUserId(record->Id());
      if (host_.manager->Spawn(*go, connection)) host_.manager->RegisterPlayerCharacter(player);
    }
    void SpawnPlayerVehicle() override {}

   private:
    SessionPeer& host_;
    const EntityTemplate& player_;
  };

  // Runs on each client world as JoinPlayer makes it, before it starts (templates a test adds).
  std::function<void(SessionPeer&)> preparePeer;

  EntityTemplate playerTemplate{kPlayerAsset, [](Engine::GameObject& go) {
                                  go.AddComponent<Varkendel::PlayerCharacterEntity>();
                                  go.AddComponent<RecordingMovement>();
                                }};

  PlayerEntitySessionWorlds() {
    Varkendel::RegisterPlayerEntityKinds();
    FakePlayerController::Register();
    Prepare(host);
    host.spawner.reset();
    spawner_ = std::make_unique<Spawner>(host, playerTemplate);
  }

  // A new client world that knows the player template and joins the host with `record`.
  SessionPeer& JoinPlayer(std::shared_ptr<PlayerCharacterData> record) {
    auto peer = std::make_unique<SessionPeer>("ClientManager" + std::to_string(clients.size() + 1));
    Prepare(*peer);
    if (preparePeer) preparePeer(*peer);
    clock.Add(peer->world);
    auto [serverEnd, clientEnd] = Engine::LoopbackTransport::CreatePair();
    host.manager->AddServerTransport(std::move(serverEnd));
    {
      Engine::World::Scope scope(peer->world);
      peer->manager->selectedCharacter = std::move(record);
      peer->manager->StartClient(std::move(clientEnd));
    }
    clients.push_back(std::move(peer));
    return *clients.back();
  }

  // The live entity of a character on the host; null when it is not registered.
  Varkendel::PlayerCharacterEntity* OnHost(const std::string& characterId) const {
    Varkendel::INetPlayerCharacter* character = nullptr;
    if (!host.manager->TryGetPlayerCharacterById(characterId, character)) return nullptr;
    return dynamic_cast<Varkendel::PlayerCharacterEntity*>(character);
  }
  // The owning character of a peer's world (its controller stand-in's entity).
  static Varkendel::BasePlayerCharacterEntity* Owning(SessionPeer& peer) {
    auto* controller = peer.world.Single<Varkendel::IOwningCharacterController>();
    return controller ? controller->OwningCharacter() : nullptr;
  }

 private:
  void Prepare(SessionPeer& peer) {
    Engine::World::Scope scope(peer.world);
    playerTemplate.RegisterWith(*peer.manager);
    Engine::GameObject* controller = Engine::GameObject::Create(peer.world, "Controller");
    controller->AddComponent<FakePlayerController>();
    peer.world.DontDestroyOnLoad(*controller);  // a template: scene changes keep it
    peer.gameInstance->defaultControllerPrefab = controller;
  }

  std::unique_ptr<Spawner> spawner_;
};

}  // namespace TestSupport
