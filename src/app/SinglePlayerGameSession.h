#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/World.h"
#include "net/lan/LanGameTypes.h"
#include "progress/world/IGameSession.h"

class PlayerCharacterData;

namespace GameAssets::Scripts::Avatar::LanGame::Networking {
class NetworkManager;
}

namespace GameAssets::Scripts::Data {

// The network session behind scene switching: arriving in the open world starts an offline host
// whose player character is the player's current record (or joins a host, JoinInstead); returning to the menu stops it.
// A game the lobby starts (single player, LAN host or client, with the character chosen there)
// first loads the open world the same way and then starts as the lobby chose, once.
// It is the world's single instance of the session interface while it lives.
class SinglePlayerGameSession : public Managers::IGameSession {
 public:
  using RecordSource = std::function<std::shared_ptr<PlayerCharacterData>()>;

  SinglePlayerGameSession(Engine::World& world, Avatar::LanGame::Networking::NetworkManager& manager,
                          RecordSource currentRecord);
  ~SinglePlayerGameSession() override;
  SinglePlayerGameSession(const SinglePlayerGameSession&) = delete;
  SinglePlayerGameSession& operator=(const SinglePlayerGameSession&) = delete;

  void StopHost() override;
  // Without a record nothing starts (an error line says so); a game still running is stopped
  // first, so each arrival plays a new game.
  void StartSinglePlayerGame() override;

  Avatar::LanGame::Networking::NetworkManager& Manager() const { return manager_; }
  // Arriving in the open world joins the host at this address and port as a client with the
  // player's character instead of starting an offline host.
  void JoinInstead(const std::string& address, uint16_t port);

 private:
  // What the lobby chose when its start button was pressed.
  struct LobbyStart {
    Avatar::LanGame::Networking::GameStartType startType = Avatar::LanGame::Networking::GameStartType::SinglePlayer;
    std::string address;
    std::shared_ptr<PlayerCharacterData> character;
  };

  // The manager's start, asked by the lobby: kept, and the open world loaded.
  void EnterOpenWorldFromLobby();
  void StartAsTheLobbyChose(LobbyStart start);

  Engine::World& world_;
  Avatar::LanGame::Networking::NetworkManager& manager_;
  RecordSource currentRecord_;
  std::string joinAddress_;
  uint16_t joinPort_ = 0;
  std::optional<LobbyStart> lobbyStart_;
};

}  // namespace GameAssets::Scripts::Data
