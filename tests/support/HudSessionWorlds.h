#pragma once

// A LAN session of live player entities whose joining clients play through the game's own player
// controller and gameplay HUD. Each such client world holds the game's content (the shipped HUD
// and controller templates among it), the reference manager naming the HUD's template, the
// controller's camera and input stand-ins, and the readings of the HUD and of its car dashboard. The
// player entity makes the controller when it becomes this client's own, and the controller makes the
// HUD root from its template when it sets the character up.

#include <deque>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "definitions/driving/ReferenceManager.h"
#include "engine/assets/ContentIssue.h"
#include "engine/assets/ContentStore.h"
#include "engine/assets/Template.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/ui/UiDriver.h"
#include "support/FakeControllerCamera.h"
#include "support/FakeDashboardSources.h"
#include "support/FakeHudSources.h"
#include "support/PlayerEntitySessionWorlds.h"
#include "support/ScriptedInput.h"
#include "support/ShippedHud.h"

namespace TestSupport {

class HudSessionWorlds : public PlayerEntitySessionWorlds {
 public:
  struct Client {
    SessionPeer* peer = nullptr;
    Engine::ContentReport report;  // what loading the game's content found
    std::unique_ptr<FakeControllerCamera> camera;
    std::unique_ptr<InputTape> input;
    std::unique_ptr<FakeHudSources> sources;
    std::unique_ptr<FakeDashboardSources> dashboard;
    std::unique_ptr<Engine::UiDriver> ui;

    Engine::World& World() const { return peer->world; }
  };

  // Gives every player spawned from now on a body the physics queries find, as face-to-face
  // requests (a trade, a talk) measure the distance between bodies; `reach` is that distance.
  void GiveBodies(float reach) {
    if (!Engine::ComponentTypes::Find(std::type_index(typeid(Engine::SphereCollider))))
      Engine::ComponentTypes::Register<Engine::SphereCollider>("SphereCollider");
    auto fill = playerTemplate.fill;
    playerTemplate.fill = [fill](Engine::GameObject& go) {
      fill(go);
      go.AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
    };
    conversationDistance_ = reach;
    Engine::World::Scope scope(host.world);
    host.gameInstance->conversationDistance = reach;
  }

  // Joins a client with `record` whose world is set up as above before it is first stepped.
  Client& JoinWithHud(std::shared_ptr<PlayerCharacterData> record) {
    SessionPeer& peer = JoinPlayer(std::move(record));
    peer.gameInstance->conversationDistance = conversationDistance_;
    Client& client = clients_.emplace_back();
    client.peer = &peer;
    Engine::World& world = peer.world;
    Engine::World::Scope scope(world);
    const Engine::Template* hud = LoadShippedHud(world, client.report);
    Engine::ContentStore& store = world.Service<Engine::ContentStore>();
    if (const Engine::Template* controller = store.FindTemplate("PlayerCharacterController"))
      peer.gameInstance->defaultControllerPrefab = &controller->Root();
    auto* references = Engine::GameObject::Create(world, "References")
                           ->AddComponent<GameAssets::Scripts::Managers::ReferenceManager>();
    references->gamePlayUi = hud ? &hud->Root() : nullptr;
    client.camera = std::make_unique<FakeControllerCamera>(world);
    client.input = std::make_unique<InputTape>(world);
    client.sources = std::make_unique<FakeHudSources>(world);
    client.dashboard = std::make_unique<FakeDashboardSources>(world);
    client.ui = std::make_unique<Engine::UiDriver>(world);
    return client;
  }

 private:
  std::deque<Client> clients_;
  float conversationDistance_ = 0;
};

}  // namespace TestSupport
