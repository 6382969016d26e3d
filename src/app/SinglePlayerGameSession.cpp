/*
 * Turns an arrival in the open world into a running network game by setting up the shared
 * manager's fields and then calling its start. A lobby start takes a detour: the choice is copied
 * and kept, the open world is loaded, and StartSinglePlayerGame later uses the kept choice up.
 * Without one, an arrival needs the player's record and either joins the address set by
 * JoinInstead or hosts offline. In each case a running game is stopped before the manager is given
 * new values.
 */
#include "app/SinglePlayerGameSession.h"

#include <utility>

#include "definitions/character/PlayerCharacterData.h"
#include "definitions/core/GameInstance.h"
#include "definitions/core/NetworkSetting.h"
#include "engine/core/Log.h"
#include "net/lan/NetworkManager.h"
#include "progress/world/SceneLoaderManager.h"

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
  manager_.enterMapFirst = [this] { EnterOpenWorldFromLobby(); };
}

SinglePlayerGameSession::~SinglePlayerGameSession() {
  // The hook captures `this`, so it must be gone before the session is; the manager is held by
  // reference and may outlive it.
  manager_.enterMapFirst = nullptr;
  world_.UnregisterSingle<Managers::IGameSession>(this);
}

void SinglePlayerGameSession::EnterOpenWorldFromLobby() {
  LobbyStart start{manager_.startType, manager_.networkAddress, manager_.selectedCharacter};
  if (!start.character) {
    kLog.Error("The lobby started a game with no character: nothing is started");
    return;
  }
  auto* loader = Managers::SceneLoaderManager::Instance();
  if (!loader) {
    // Nothing loads scenes here: the game starts on the scene that is up.
    StartAsTheLobbyChose(std::move(start));
    return;
  }
  kLog.Info("The lobby starts the game with '" + start.character->CharacterName() + "': the open world loads");
  // Kept before the load is asked for, so that the choice is in place however soon the arrival
  // calls StartSinglePlayerGame.
  lobbyStart_ = std::move(start);
  loader->StartGameWorld();
}

// Stopping comes first and the fields are written afterwards, so nothing the stop does to them can
// override the lobby's choice. Only the character is moved out of `start`; its type and address
// are still read below.
void SinglePlayerGameSession::StartAsTheLobbyChose(LobbyStart start) {
  StopHost();
  manager_.startType = start.startType;
  manager_.networkAddress = start.address;
  manager_.selectedCharacter = std::move(start.character);
  if (start.startType == GameStartType::Client) kLog.Info("Joining the host at " + start.address + " from the lobby");
  manager_.StartGameHere();
  // Success is read from the manager's state: a client start must leave it a client, the other
  // types a server.
  const bool started = start.startType == GameStartType::Client ? manager_.IsClient() : manager_.IsServer();
  if (!started) kLog.Error("The lobby's game did not start: " + manager_.LastError());
}

void SinglePlayerGameSession::StopHost() {
  if (manager_.IsServer() || manager_.IsClient()) manager_.StopHost();
}

void SinglePlayerGameSession::JoinInstead(const std::string& address, uint16_t port) {
  joinAddress_ = address;
  joinPort_ = port;
}

void SinglePlayerGameSession::StartSinglePlayerGame() {
  if (lobbyStart_) {
    // Taken out and cleared before starting, so the choice serves one arrival and the next one
    // goes by the record again.
    LobbyStart start = std::move(*lobbyStart_);
    lobbyStart_.reset();
    StartAsTheLobbyChose(std::move(start));
    return;
  }
  std::shared_ptr<PlayerCharacterData> record = currentRecord_ ? currentRecord_() : nullptr;
  if (!record) {
    kLog.Error("There is no character record of the player: the single-player game is not started");
    return;
  }
  // Reached only with a record in hand: a missing one returns above and leaves a running game
  // alone.
  StopHost();
  manager_.selectedCharacter = std::move(record);
  // The address is not cleared after use, so later arrivals join the same host again.
  if (!joinAddress_.empty()) {
    if (auto* gameInstance = world_.Single<Varkendel::GameInstance>(); gameInstance && gameInstance->networkSetting)
      gameInstance->networkSetting->networkPort = joinPort_;
    manager_.networkAddress = joinAddress_;
    manager_.startType = GameStartType::Client;
    kLog.Info("Joining the host at " + joinAddress_ + " port " + std::to_string(joinPort_));
    manager_.StartGameHere();
    if (!manager_.IsClient()) kLog.Error("The join did not start: " + manager_.LastError());
    return;
  }
  manager_.startType = GameStartType::SinglePlayer;
  manager_.StartGameHere();
  if (!manager_.IsOfflineHost()) kLog.Error("The single-player game did not start: " + manager_.LastError());
}

}  // namespace GameAssets::Scripts::Data
