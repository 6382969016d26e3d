#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/net/NetTypes.h"
#include "mmo/messages/MmoRelayMessages.h"

namespace Varkendel {
struct ChatMessage;
}

namespace Varkendel::MMO {

// The chat server's tables of who is online where, and its routing decisions, kept apart from
// the network: which map servers are linked, which users each announced, where a chat line or a
// presence update goes. ChatNetworkManager sends what these decide.
class ChatRelayTables {
 public:
  using ConnectionId = Engine::ConnectionId;
  using Update = UpdateUserCharacterMessage;

  // A presence update's effect: the update relayed to every map server but the sender (none when
  // it changed nothing) and the log line's text.
  struct PresenceOutcome {
    std::optional<Update> relay;
    std::string logLine;
  };

  // A new map server: false when it was already linked. Otherwise its welcome: one Add per known
  // user, in `adds`.
  bool AddMapServer(ConnectionId connection, std::vector<Update>& adds);
  // A departed map server: the Remove of each of its users (to tell the others); nothing when it
  // was not linked.
  std::vector<Update> RemoveMapServer(ConnectionId connection);
  bool IsMapServer(ConnectionId connection) const { return mapServerConnectionIds_.count(connection) > 0; }

  // Message 22 from a linked map server (the caller checks that).
  PresenceOutcome ApplyPresence(ConnectionId from, const Update& update);

  // Where a chat line from `from` goes: Global, Party and Guild to every map server (the sender
  // too), Whisper to the sender's and the receiver's servers (one copy when the same), Local and
  // System nowhere.
  std::vector<ConnectionId> ChatTargets(const ChatMessage& message) const;
  // Every map server but `except` (party and guild updates, presence relays).
  std::vector<ConnectionId> OthersThan(ConnectionId except) const;

  void Clear();

  const std::set<ConnectionId>& MapServerConnectionIds() const { return mapServerConnectionIds_; }
  const std::map<std::string, UserCharacterData>& MapUsersById() const { return mapUsersById_; }
  const std::map<std::string, ConnectionId>& ConnectionIdsByCharacterId() const { return connectionIdsByCharacterId_; }
  const std::map<std::string, ConnectionId>& ConnectionIdsByCharacterName() const {
    return connectionIdsByCharacterName_;
  }

 private:
  std::optional<ConnectionId> ServerOfName(const std::string& characterName) const;
  void Forget(const std::string& characterId);

  std::set<ConnectionId> mapServerConnectionIds_;
  std::map<std::string, UserCharacterData> mapUsersById_;
  std::map<std::string, ConnectionId> connectionIdsByCharacterId_;
  std::map<std::string, ConnectionId> connectionIdsByCharacterName_;
};

}  // namespace Varkendel::MMO
