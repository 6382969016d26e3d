/*
 * Turns the events of a network manager, and of the spawn routines on the same game object, into
 * printed lines. ReportProgress only subscribes and returns; the lines come later, when the events
 * fire, so it has to be called before the events it should report. Each subscription holds its own
 * copy of the print function, but whatever that function refers to must live as long as the
 * subscriptions can fire.
 */
#include "app/HeadlessSession.h"

#include <iomanip>
#include <sstream>

#include "app/HeadlessControls.h"
#include "engine/core/GameObject.h"
#include "net/lan/NetworkManager.h"
#include "systems/lan_spawn/PlayerSpawnRoutines.h"
#include "systems/player/PlayerManager.h"

namespace GameAssets::Scripts::Data {

namespace {

using Avatar::LanGame::Networking::PlayerSpawnRoutines;

}  // namespace

// Rotation is printed as three angles rather than as the stored quaternion, for example "(1.0,
// 2.0, 3.0) rotated (0.0, 90.0, 0.0) degrees".
std::string HeadlessSession::Describe(const WorldPosition& pose) {
  const Engine::Vector3 degrees = PlayerSpawnRoutines::StoredRotation(pose.rotation);
  std::ostringstream out;
  out << std::fixed << std::setprecision(1) << "(" << pose.position.x << ", " << pose.position.y << ", "
      << pose.position.z << ") rotated (" << degrees.x << ", " << degrees.y << ", " << degrees.z << ") degrees";
  return out.str();
}

void HeadlessSession::ReportProgress(Avatar::LanGame::Networking::NetworkManager& manager,
                                     const std::function<void(const std::string&)>& print) {
  manager.onReadyRecordQueued.Add([print](Engine::ConnectionId connection, const PlayerCharacterData& record) {
    print("Ready message of '" + record.CharacterName() + "' (connection " + std::to_string(connection) +
          ") queued until the world is spawned");
  });
  manager.onSpawnEntitiesStart.Add([print](const std::string& scene, bool, float progress) {
    // The cast cuts the fraction off: a progress of 0.456 prints as 45% here and as 45.6% in the
    // progress lines below.
    print("Spawning the world of scene '" + scene + "' from " + std::to_string(static_cast<int>(progress * 100)) + "%");
  });
  manager.onSpawnEntitiesProgress.Add([print](const std::string&, bool, float progress) {
    std::ostringstream line;
    line << "World spawn progress: " << std::fixed << std::setprecision(1) << progress * 100 << "%";
    print(line.str());
  });
  manager.onSpawnEntitiesFinish.Add(
      [print](const std::string& scene, bool, float) { print("World of scene '" + scene + "' spawned"); });
  manager.onPlayersAllowed.Add([print] { print("Players allowed"); });
  manager.onUnreadableSave.Add([print](const std::string& why) { print("The world starts without its save: " + why); });
  auto* routines = manager.GetGameObject().GetComponent<PlayerSpawnRoutines>();
  // Without spawn routines the manager's own events are still reported, but no character or car
  // lines appear.
  if (!routines) return;
  routines->onCharacterSpawned.Add(
      [print](Engine::ConnectionId connection, Engine::GameObject& object, const WorldPosition& pose) {
        print("Character '" + object.Name() + "' of connection " + std::to_string(connection) + " spawned at " +
              Describe(pose));
      });
  routines->onVehicleSpawned.Add([print](Engine::GameObject& car, const WorldPosition& pose) {
    const auto* players = car.GetWorld().Single<Managers::PlayerManager>();
    // The record's id is preferred; the object's name serves when there is no player manager or it
    // has no current vehicle.
    const std::string name = players && players->currentVehicleData ? players->currentVehicleData->Id() : car.Name();
    print("Car '" + name + "' spawned at " + Describe(pose));
  });
  routines->onVehicleSpawned.Add(
      [print](Engine::GameObject& car, const WorldPosition&) { print(HeadlessControls::Describe(car.GetWorld())); });
}

}  // namespace GameAssets::Scripts::Data
