#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/HeadlessGameStart.h"
#include "definitions/character/PlayerCharacterDataExtension.h"
#include "definitions/driving/AvatarData.h"
#include "engine/assets/ContentStore.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "engine/storage/StorageService.h"
#include "engine/storage/TempFolder.h"
#include "net/lan/NetworkManager.h"
#include "support/FakeGraphicsDevice.h"
#include "support/FakeLocalPlayerController.h"
#include "support/TestSpawnedCharacter.h"
#include "systems/lan_spawn/PlayerSpawnRoutines.h"
#include "systems/player/PlayerManager.h"

namespace TestSupport {

// The game's content in one world on a temporary data folder: the managers of the start, the
// player manager from its template and a profile loaded as the game loads it. Every avatar names
// the stand-in player character as its template. `beforeProfile` runs on the data folder before
// the profile loads (to leave a character file there).
class PlayerContentWorld {
 public:
  using Folder = std::function<void(const std::filesystem::path&)>;
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit PlayerContentWorld(const std::string& profile = "Bob's car", const Folder& beforeProfile = {}) {
    using GameAssets::Scripts::Data::HeadlessGameStart;
    report = HeadlessGameStart::LoadContent(world, Engine::BuildContentDir());
    world.Service<Engine::StorageService>().SetRoot(data.Path());
    TestSpawnedCharacter::AddToContent(world);
    for (auto* avatar : Engine::Resources::LoadAll<GameAssets::Scripts::Data::AvatarData>(world))
      avatar->entityPrefabName = TestSpawnedCharacter::kTemplate;
    HeadlessGameStart::CreateManagers(world);
    players = FromTemplate<GameAssets::Scripts::Managers::PlayerManager>("PlayerManager");
    world.Step(kFrame);
    if (beforeProfile) beforeProfile(data.Path());
    HeadlessGameStart::LoadProfile(world, profile);  // and the player manager's car and character
  }

  // The session manager from its template, with its spawn routines, and a player controller that
  // plays the character this process owns once it has spawned.
  GameAssets::Scripts::Avatar::LanGame::Networking::NetworkManager* StartSinglePlayer() {
    using namespace GameAssets::Scripts::Avatar::LanGame::Networking;
    manager = FromTemplate<NetworkManager>("NetworkManager");
    routines = manager->GetGameObject().GetComponent<PlayerSpawnRoutines>();
    manager->loadScene = [this](const std::string& name) {
      Engine::Scene* scene = world.FindScene(name);
      if (!scene) {
        scene = &world.CreateScene(name);
        if (const Engine::SceneAsset* asset = world.Service<Engine::ContentStore>().FindScene(name))
          asset->Populate(*scene);
      }
      world.SetActiveScene(*scene);
    };
    if (routines) {
      routines->onCharacterSpawned.Add(
          [this](Engine::ConnectionId, Engine::GameObject& object, const GameAssets::Scripts::Data::WorldPosition&) {
            spawnOrder.push_back("character");
            if (auto* c = object.GetComponent<TestSpawnedCharacter>()) controller.character = c;
          });
      routines->onVehicleSpawned.Add([this](Engine::GameObject& car, const GameAssets::Scripts::Data::WorldPosition&) {
        spawnOrder.push_back("car");
        cars.push_back(&car);
      });
    }
    auto selected = std::make_shared<PlayerCharacterData>();
    PlayerCharacterDataExtension::CloneTo(*players->playerCharacterData, *selected);
    selected->SetCurrentMapName("Meadow");
    manager->selectedCharacter = selected;
    manager->startType = GameStartType::SinglePlayer;
    manager->StartGame();
    return manager;
  }

  // Steps until `done` holds, at most `maxFrames` frames; whether it held.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      world.Step(kFrame);
    }
    return done();
  }

  template <class T>
  T* FromTemplate(const char* name) {
    Engine::GameObject* prototype = Engine::Resources::Load(world, name);
    Engine::GameObject* made = prototype ? Engine::Instantiate(*prototype) : nullptr;
    return made ? made->GetComponent<T>() : nullptr;
  }

  ::TempFolder data;
  Engine::World world;
  Engine::World::Scope scope{world};
  Engine::ContentReport report;
  FakeGraphicsDevice device{world, true};
  FakeLocalPlayerController controller{world};
  GameAssets::Scripts::Managers::PlayerManager* players = nullptr;
  GameAssets::Scripts::Avatar::LanGame::Networking::NetworkManager* manager = nullptr;
  GameAssets::Scripts::Avatar::LanGame::Networking::PlayerSpawnRoutines* routines = nullptr;
  std::vector<std::string> spawnOrder;
  std::vector<Engine::Ref<Engine::GameObject>> cars;
};

}  // namespace TestSupport
