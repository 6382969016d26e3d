#include "app/HeadlessSession.h"

#include <iomanip>
#include <memory>
#include <sstream>

#include "app/HeadlessWorldParts.h"
#include "data/core/GameInstance.h"
#include "engine/assets/ContentStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "net/interest/IGraphicsDeviceQuery.h"
#include "net/lan/NetworkManager.h"
#include "records/character/PlayerCharacterDataExtension.h"
#include "records/save/SaveFileNames.h"

namespace GameAssets::Scripts::Data {

namespace {

using Avatar::LanGame::Networking::GameStartType;
using Avatar::LanGame::Networking::NetworkManager;

const Engine::Logger kLog{"Session"};
constexpr const char* kStartMap = "Meadow";

// The player's character as a new record of the first character class, on the start map.
std::shared_ptr<PlayerCharacterData> MakeCharacter(const std::string& characterName) {
  auto record = std::make_shared<PlayerCharacterData>();
  const auto& classes = Varkendel::GameInstance::PlayerCharacters();
  if (classes.Count() == 0) return record;
  const int32_t classId = classes.begin()->first;
  PlayerCharacterDataExtension::SetNewPlayerCharacterData(*record, characterName, classId, 0);
  const std::string saveName = Varkendel::SaveFileNames::MakeSafeSaveName(characterName).value_or("Player");
  record->SetId(saveName);
  record->SetSaveName(saveName);
  record->SetCurrentMapName(kStartMap);
  return record;
}

}  // namespace

std::string HeadlessSession::RunSinglePlayer(Engine::World& world, const std::string& characterName, int maxFrames) {
  Engine::World::Scope scope(world);
  const NullGraphicsDevice device(world);
  NetworkManager* manager = CreateFromTemplate<NetworkManager>(world, "NetworkManager");
  manager->loadScene = [&world](const std::string& name) { LoadContentScene(world, name); };

  bool drained = false;
  manager->onReadyRecordQueued.Add([](Engine::ConnectionId connection, const PlayerCharacterData& record) {
    kLog.Info("Ready message of '" + record.CharacterName() + "' (connection " + std::to_string(connection) +
              ") queued until the world is spawned");
  });
  manager->onSpawnEntitiesStart.Add([](const std::string& scene, bool, float progress) {
    kLog.Info("Spawning the world of scene '" + scene + "' from " + std::to_string(static_cast<int>(progress * 100)) +
              "%");
  });
  manager->onSpawnEntitiesProgress.Add([](const std::string&, bool, float progress) {
    std::ostringstream line;
    line << "World spawn progress: " << std::fixed << std::setprecision(1) << progress * 100 << "%";
    kLog.Info(line.str());
  });
  manager->onSpawnEntitiesFinish.Add(
      [](const std::string& scene, bool, float) { kLog.Info("World of scene '" + scene + "' spawned"); });
  manager->onPlayersAllowed.Add([] { kLog.Info("Players allowed"); });
  manager->onVehicleSpawnStarted.Add([&drained] { drained = true; });
  manager->onUnreadableSave.Add(
      [](const std::string& why) { kLog.Warning("The world starts without its save: " + why); });

  manager->selectedCharacter = MakeCharacter(characterName);
  manager->startType = GameStartType::SinglePlayer;
  manager->StartGame();
  if (!manager->IsOfflineHost()) return "Session: the offline host did not start: " + manager->LastError();
  kLog.Info("Offline host up on map '" + std::string(kStartMap) + "'");

  int frames = 0;
  while (!drained && frames < maxFrames) {
    world.Step(1.0f / 60.0f);
    ++frames;
  }
  manager->StopHost();
  // The listeners above hold this run's state.
  world.Destroy(&manager->GetGameObject());
  std::ostringstream out;
  out << "Session: single player " << (drained ? "ran to the players' spawn" : "did not reach the players' spawn")
      << " in " << frames << " frames";
  return out.str();
}

}  // namespace GameAssets::Scripts::Data
