/*
 * Plays one offline session from start to stop in a world that lives only for the call, and
 * returns a line saying how it went. Content errors, or a profile without a car or character, end
 * the run before a network manager is created. Otherwise the listeners are hooked up first, then
 * the host is started and frames are stepped by hand. The listeners report through flags and a
 * `print` borrowed from the running call, so the manager object is destroyed before the call
 * returns.
 */
#include "app/HeadlessPlayerSpawn.h"

#include <iomanip>
#include <memory>
#include <optional>
#include <sstream>

#include "app/HeadlessGameStart.h"
#include "app/HeadlessSession.h"
#include "app/HeadlessWorldParts.h"
#include "engine/assets/ContentStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "engine/storage/StorageService.h"
#include "net/interest/IGraphicsDeviceQuery.h"
#include "net/lan/NetworkManager.h"
#include "net/lan/spawn/PlayerSpawnRoutines.h"
#include "records/character/PlayerCharacterDataExtension.h"
#include "vehicles/player/manager/PlayerManager.h"

namespace GameAssets::Scripts::Data {

namespace {

using Avatar::LanGame::Networking::GameStartType;
using Avatar::LanGame::Networking::NetworkManager;
using Avatar::LanGame::Networking::PlayerSpawnRoutines;

// Used only when the profile's character names no map; a map it does name is kept.
constexpr const char* kStartMap = "Meadow";

// One decimal for each number, so an x of 12.34 prints as 12.3 and a zero as 0.0.
std::string Describe(const WorldPosition& pose) {
  const Engine::Vector3 degrees = PlayerSpawnRoutines::StoredRotation(pose.rotation);
  std::ostringstream out;
  out << std::fixed << std::setprecision(1) << "(" << pose.position.x << ", " << pose.position.y << ", "
      << pose.position.z << ") rotated (" << degrees.x << ", " << degrees.y << ", " << degrees.z << ") degrees";
  return out.str();
}

}  // namespace

std::string HeadlessPlayerSpawn::Run(const std::filesystem::path& contentFolder,
                                     const std::filesystem::path& dataFolder, const std::string& profile, int maxFrames,
                                     const std::function<void(const std::string&)>& print) {
  // Declared first, so that the scope and the device built on it are destroyed before it.
  Engine::World world;
  Engine::World::Scope scope(world);
  const Engine::ContentReport report = HeadlessGameStart::LoadContent(world, contentFolder);
  if (!report.Ok()) return "Player spawn: the content has errors";
  world.Service<Engine::StorageService>().SetRoot(dataFolder);
  const NullGraphicsDevice device(world);
  HeadlessGameStart::CreateManagers(world);
  auto* players = CreateFromTemplate<Managers::PlayerManager>(world, "PlayerManager");
  world.Step(1.0f / 60.0f);  // the managers start; the player manager's lists and network templates
  HeadlessGameStart::LoadProfile(world, profile);  // and the player manager's car and character
  std::string closing;
  // Both are needed below: the car listener reads the id of currentVehicleData, and the selected
  // character is cloned from playerCharacterData.
  if (!players->currentVehicleData || !players->playerCharacterData) {
    closing = "Player spawn: the profile has no car or no character";
  } else {
    auto* manager = CreateFromTemplate<NetworkManager>(world, "NetworkManager");
    auto* routines = manager->GetGameObject().GetComponent<PlayerSpawnRoutines>();
    if (!routines) routines = manager->GetGameObject().AddComponent<PlayerSpawnRoutines>();
    // Set before StartGame, so the manager already has its way of loading scenes into this world
    // when the host starts.
    manager->loadScene = [&world](const std::string& name) { LoadContentScene(world, name); };
    bool carSpawned = false;
    bool characterSpawned = false;
    routines->onCharacterSpawned.Add([&print, &characterSpawned](Engine::ConnectionId connection,
                                                                 Engine::GameObject& object,
                                                                 const WorldPosition& pose) {
      characterSpawned = true;
      print("Character '" + object.Name() + "' of connection " + std::to_string(connection) + " spawned at " +
            Describe(pose));
    });
    routines->onVehicleSpawned.Add([&print, &carSpawned, players](Engine::GameObject&, const WorldPosition& pose) {
      carSpawned = true;
      print("Car '" + players->currentVehicleData->Id() + "' spawned at " + Describe(pose));
    });
    // The fallback map is set on a copy, so the player manager's own character keeps its empty map
    // name.
    auto selected = std::make_shared<PlayerCharacterData>();
    PlayerCharacterDataExtension::CloneTo(*players->playerCharacterData, *selected);
    if (selected->CurrentMapName().empty()) selected->SetCurrentMapName(kStartMap);
    manager->selectedCharacter = selected;
    manager->startType = GameStartType::SinglePlayer;
    HeadlessSession::ReportProgress(*manager, print);
    manager->StartGame();
    int frames = 0;
    if (manager->IsOfflineHost()) {
      print("Offline host up on map '" + selected->CurrentMapName() + "'");
      // The car alone ends the wait, since it spawns after the character. `frames` stays 0 if the
      // car was already spawned inside StartGame.
      while (!carSpawned && frames < maxFrames) {
        world.Step(1.0f / 60.0f);
        ++frames;
      }
    }
    // Put together before StopHost, while the manager can still be asked about this session. With
    // both flags set after 42 steps it reads "Player spawn: the character and the car spawned in
    // 42 frames".
    closing = manager->IsOfflineHost()
                  ? "Player spawn: the character " + std::string(characterSpawned ? "and" : "was not spawned,") +
                        " the car " + (carSpawned ? "spawned" : "not") + " in " + std::to_string(frames) + " frames"
                  : "Player spawn: the offline host did not start: " + manager->LastError();
    manager->StopHost();
    // The listeners above hold this run's state.
    world.Destroy(&manager->GetGameObject());
  }
  return closing;
}

}  // namespace GameAssets::Scripts::Data
