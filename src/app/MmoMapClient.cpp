/*
 * Builds the network manager for a player's client in the multi-server mode and gives it a scene
 * loader. The factory returned here creates the manager's object when it is called with a world;
 * the loader stored on that manager later swaps content scenes in the same world.
 */
#include "app/MmoMapClient.h"

#include <string>

#include "app/HeadlessWorldParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/net/ReplacedScenes.h"
#include "mmo/servers/MapNetworkManager.h"

namespace Roadhaven {

GameAssets::Scripts::Data::HeadlessGameStart::ManagerFactory MmoMapClientFactory() {
  return [](Engine::World& world) -> GameAssets::Scripts::Avatar::LanGame::Networking::NetworkManager* {
    auto* manager =
        Engine::GameObject::Create(world, "NetworkManager")->AddComponent<Varkendel::MMO::MapNetworkManager>();
    // Map servers take players over TLS only.
    manager->tls.enabled = true;
    // A player's client never registers at the central server.
    manager->centralNetworkPort = 0;
    Engine::GameObject* object = &manager->GetGameObject();
    manager->loadScene = [&world, object](const std::string& name) {
      // Being sent to the map that is already active keeps its scene instead of loading it again.
      if (world.ActiveScene().Name() == name) return;
      const Engine::Scene& previous = world.ActiveScene();
      GameAssets::Scripts::Data::LoadContentScene(world, name);
      Engine::CloseReplacedScenes(world, previous, *object);
    };
    return manager;
  };
}

}  // namespace Roadhaven
