#pragma once

#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/net/NetTypes.h"
#include "engine/net/TlsSettings.h"
#include "mmo/messages/MmoPeerRecords.h"

class PlayerCharacterData;

namespace Varkendel::MMO {

class ChatNetworkManager;
class MapNetworkManager;

// A map server's link to the chat server. Once the map server is registered at the central
// server it asks the central server where the chat server is and links to it with a ticket (the
// chat client asks for it on the map server's registration connection). While linked, its players'
// lines for other servers go to the chat server (MapNetworkManager::relayChat) and come back from
// it to the players they are for, and the players it serves are announced there (a whisper's
// receiver is found by name); what the chat server relays goes to the map server. A link that
// cannot be made or drops is tried again after `retrySeconds` of real time.
class MapChatLink : public Engine::Behaviour {
 public:
  float retrySeconds = 5.0f;

  // On `map`'s object: links it, trusting the authorities of `tls` for the chat server.
  static MapChatLink& Create(MapNetworkManager& map, const Engine::TlsSettings& tls);

  bool IsLinked() const;
  ChatNetworkManager& Chat() const { return *chat_; }

  void Update() override;

 private:
  void Ask();
  void Announce(Engine::ConnectionId connection, const PlayerCharacterData& record);
  void Forget(const std::string& characterName);
  void OnLinked();

  MapNetworkManager* map_ = nullptr;
  ChatNetworkManager* chat_ = nullptr;
  bool asking_ = false;
  bool wasLinked_ = false;
  double nextTryAt_ = 0;
  std::map<std::string, UserCharacterData> users_;  // the players here, by character name
};

}  // namespace Varkendel::MMO
