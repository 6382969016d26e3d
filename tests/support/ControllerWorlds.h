#pragma once

#include <memory>
#include <string>
#include <vector>

#include "control/controller/ControllerComponentKinds.h"
#include "control/controller/PlayerCharacterController.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PrimitiveColliders.h"
#include "entities/player/PlayerCharacterEntity.h"
#include "kinds/entity/IDrivingEventState.h"
#include "kinds/types/GameEntityTypes.h"
#include "support/CombatWorlds.h"
#include "support/EntityTemplates.h"
#include "support/FakeControllerCamera.h"
#include "support/GamePlayUiRecorder.h"
#include "support/RecordingControllerRequests.h"
#include "support/ScriptedInput.h"
#include "support/TestCarEntity.h"

namespace TestSupport {

// Whether a race or parking event runs, as both peers' entities ask.
struct DrivingEventSwitch : Varkendel::IDrivingEventState {
  bool running = false;
  bool IsDrivingEventRunning() const override { return running; }
};

// The fight-ready host and client of CombatWorlds with a player who plays on the client through
// the real player controller: the client has the controller camera stand-in, an input tape, the
// HUD recorder and the request recorder. NPCs and a two-seat car (with a collider each, so the
// controller's ray and detectors find them) can be spawned by the server.
class ControllerWorlds {
 public:
  CombatWorlds combat;
  HostClientWorlds& worlds = combat.worlds;
  EntityTemplate playerTemplate{"ControllerPlayer", [](Engine::GameObject& go) {
                                  go.AddComponent<Varkendel::PlayerCharacterEntity>();
                                  go.AddComponent<ScriptedActionModel>();
                                  go.AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
                                  go.AddComponent<RecordingMovement>();
                                  go.SetLayer(CombatWorlds::kCharacterLayer);
                                }};
  EntityTemplate npcTemplate{"ControllerNpc", [](Engine::GameObject& go) {
                               go.AddComponent<Varkendel::NpcEntity>();
                               go.AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
                             }};
  EntityTemplate carTemplate{"ControllerCar", [](Engine::GameObject& go) {
                               auto* car = go.AddComponent<TestCarEntity>();
                               car->SetSeatCount(2);
                               car->AddSeatTransforms();
                               go.AddComponent<Engine::BoxCollider>();
                             }};
  DrivingEventSwitch hostEvents, clientEvents;
  std::unique_ptr<FakeControllerCamera> camera;
  std::unique_ptr<InputTape> tape;
  std::unique_ptr<GamePlayUiRecorder> ui;
  std::unique_ptr<RecordingControllerRequests> requests;
  Varkendel::PlayerCharacterController* controller = nullptr;

  ControllerWorlds() {
    Varkendel::RegisterControllerComponentKinds();
    for (const EntityTemplate* t : {&playerTemplate, &npcTemplate, &carTemplate}) worlds.Register(*t);
    worlds.host.world.RegisterSingle<Varkendel::IDrivingEventState>(&hostEvents);
    worlds.client.world.RegisterSingle<Varkendel::IDrivingEventState>(&clientEvents);
    Engine::World& client = worlds.client.world;
    camera = std::make_unique<FakeControllerCamera>(client);
    tape = std::make_unique<InputTape>(client);
    ui = std::make_unique<GamePlayUiRecorder>(client);
    requests = std::make_unique<RecordingControllerRequests>(client);
  }
  ~ControllerWorlds() {
    worlds.host.world.UnregisterSingle<Varkendel::IDrivingEventState>(&hostEvents);
    worlds.client.world.UnregisterSingle<Varkendel::IDrivingEventState>(&clientEvents);
  }
  ControllerWorlds(const ControllerWorlds&) = delete;
  ControllerWorlds& operator=(const ControllerWorlds&) = delete;

  // Starts both peers and makes the client's controller, before any player exists.
  bool Start() {
    if (!combat.Start()) return false;
    Engine::World::Scope scope(worlds.client.world);
    Engine::GameObject* go = Engine::GameObject::Create(worlds.client.world, "PlayerController");
    controller = go->AddComponent<Varkendel::PlayerCharacterController>();
    return controller != nullptr;
  }

  // The client's player at `position`, bound to the controller; the host's copy in `host`.
  Varkendel::PlayerCharacterEntity* SpawnPlayer(const Engine::Vector3& position,
                                                Varkendel::PlayerCharacterEntity** host = nullptr) {
    Engine::GameObject* go = playerTemplate.Build(worlds.host.world);
    auto* p = go->GetComponent<Varkendel::PlayerCharacterEntity>();
    p->SetDataId(combat.fighter->DataId());
    p->SetLevel(1);
    p->SetCurrentHp(200);
    p->SetCurrentMp(100);
    p->SetCurrentStamina(100);
    p->SetCurrentFood(100);
    p->SetCurrentWater(100);
    go->GetTransform().SetPositionAndRotation(position, Engine::Quaternion::identity);
    {
      Engine::World::Scope scope(worlds.host.world);
      if (!worlds.host.manager->Spawn(*go, worlds.ClientConnection())) return nullptr;
    }
    const uint32_t id = go->GetComponent<Engine::NetworkIdentity>()->ObjectId();
    if (!worlds.clock.StepUntil([&] { return worlds.client.Find<Varkendel::PlayerCharacterEntity>(id) != nullptr; }))
      return nullptr;
    worlds.clock.StepFrames(3);
    if (host) *host = p;
    auto* mine = worlds.client.Find<Varkendel::PlayerCharacterEntity>(id);
    Engine::World::Scope scope(worlds.client.world);
    controller->SetPlayerCharacterEntity(mine);
    return mine;
  }

  // A server entity of the template at `position`, on both peers; its object id.
  template <class T>
  uint32_t SpawnAt(const EntityTemplate& t, const Engine::Vector3& position, T** host = nullptr) {
    Engine::GameObject* go = t.Build(worlds.host.world);
    go->GetTransform().SetPosition(position);
    {
      Engine::World::Scope scope(worlds.host.world);
      if (!worlds.host.manager->Spawn(*go, Engine::kNoConnection)) return 0;
    }
    const uint32_t id = go->GetComponent<Engine::NetworkIdentity>()->ObjectId();
    if (!worlds.clock.StepUntil([&] { return worlds.client.Find<T>(id) != nullptr; })) return 0;
    worlds.clock.StepFrames(3);
    if (host) *host = go->GetComponent<T>();
    return id;
  }
  // Both peers' reach for talking and picking up.
  void SetReach(float conversation, float pickUp) {
    for (GamePeer* peer : {&worlds.host, &worlds.client}) {
      peer->gameInstance->conversationDistance = conversation;
      peer->gameInstance->pickUpItemDistance = pickUp;
    }
  }
};

}  // namespace TestSupport
