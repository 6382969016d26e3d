#include "app/SinglePlayerGameSession.h"

#include <utility>

#include "definitions/character/PlayerCharacterData.h"
#include "definitions/core/GameInstance.h"
#include "definitions/core/NetworkSetting.h"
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

void SinglePlayerGameSession::JoinInstead(const std::string& address, uint16_t port) {
  joinAddress_ = address;
  joinPort_ = port;
}

void SinglePlayerGameSession::StartSinglePlayerGame() {
  std::shared_ptr<PlayerCharacterData> record = currentRecord_ ? currentRecord_() : nullptr;
  if (!record) {
    kLog.Error("There is no character record of the player: the single-player game is not started");
    return;
  }
  StopHost();
  manager_.selectedCharacter = std::move(record);
  if (!joinAddress_.empty()) {
    if (auto* gameInstance = world_.Single<Varkendel::GameInstance>(); gameInstance && gameInstance->networkSetting)
      gameInstance->networkSetting->networkPort = joinPort_;
    manager_.networkAddress = joinAddress_;
    manager_.startType = GameStartType::Client;
    kLog.Info("Joining the host at " + joinAddress_ + " port " + std::to_string(joinPort_));
    manager_.StartGame();
    if (!manager_.IsClient()) kLog.Error("The join did not start: " + manager_.LastError());
    return;
  }
  manager_.startType = GameStartType::SinglePlayer;
  manager_.StartGame();
  if (!manager_.IsOfflineHost()) kLog.Error("The single-player game did not start: " + manager_.LastError());
}

}  // namespace GameAssets::Scripts::Data
