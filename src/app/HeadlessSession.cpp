#include "app/HeadlessSession.h"

#include <iomanip>
#include <sstream>

#include "net/lan/NetworkManager.h"

namespace GameAssets::Scripts::Data {

void HeadlessSession::ReportProgress(Avatar::LanGame::Networking::NetworkManager& manager,
                                     const std::function<void(const std::string&)>& print) {
  manager.onReadyRecordQueued.Add([print](Engine::ConnectionId connection, const PlayerCharacterData& record) {
    print("Ready message of '" + record.CharacterName() + "' (connection " + std::to_string(connection) +
          ") queued until the world is spawned");
  });
  manager.onSpawnEntitiesStart.Add([print](const std::string& scene, bool, float progress) {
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
}

}  // namespace GameAssets::Scripts::Data
