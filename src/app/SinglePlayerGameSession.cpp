#include "app/SinglePlayerGameSession.h"

#include <utility>

#include "definitions/character/PlayerCharacterData.h"
#include "engine/core/Log.h"
#include "net/lan/NetworkManager.h"

namespace GameAssets::Scripts::Data {

namespace {
using Avatar::LanGame::Networking::GameStartType;
const Engine::Logger kLog{"Session"};
}  // namespace

SinglePlayerGameSession::SinglePlayerGameSession(Engine::World& world,
                                                 Avatar::LanGame::Networking::NetworkManager& manager,
                                                 RecordSource currentRecord)
    : world_(world), manager_(manager), currentRecord_(std::move(currentRecord)) {
  world_.RegisterSingle<Managers::IGameSession>(this);
}

SinglePlayerGameSession::~SinglePlayerGameSession() { world_.UnregisterSingle<Managers::IGameSession>(this); }

void SinglePlayerGameSession::StopHost() {
  if (manager_.IsServer() || manager_.IsClient()) manager_.StopHost();
}

void SinglePlayerGameSession::StartSinglePlayerGame() {
  std::shared_ptr<PlayerCharacterData> record = currentRecord_ ? currentRecord_() : nullptr;
  if (!record) {
    kLog.Error("There is no character record of the player: the single-player game is not started");
    return;
  }
  StopHost();
  manager_.selectedCharacter = std::move(record);
  manager_.startType = GameStartType::SinglePlayer;
  manager_.StartGame();
  if (!manager_.IsOfflineHost()) kLog.Error("The single-player game did not start: " + manager_.LastError());
}

}  // namespace GameAssets::Scripts::Data
