#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/net/NetTypes.h"
#include "mmo/messages/MmoRelayMessages.h"
#include "net/messages/GameMessages.h"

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
  // A chat line as the relay routes it, read in place: its texts are views of the message's
  // bytes, and the whole message must read (a malformed one throws).
  struct ChatRoute {
    ChatChannel channel = ChatChannel::Local;
    std::string_view body;
    std::string_view sender;
    std::string_view receiver;
    int32_t channelId = 0;

    // The line as ChatMessage::Deserialize reads it (its texts copied out).
    ChatMessage Message() const;
  };
  static ChatRoute ReadChatRoute(Engine::NetReader& reader);
  // The same targets into `targets` (emptied first): no allocation once it has room.
  void ChatTargets(const ChatRoute& route, std::vector<ConnectionId>& targets) const;
  // Every map server but `except` (party and guild updates, presence relays).
  std::vector<ConnectionId> OthersThan(ConnectionId except) const;

  void Clear();

  const std::set<ConnectionId>& MapServerConnectionIds() const { return mapServerConnectionIds_; }
  const std::map<std::string, UserCharacterData>& MapUsersById() const { return mapUsersById_; }
  const std::map<std::string, ConnectionId>& ConnectionIdsByCharacterId() const { return connectionIdsByCharacterId_; }
  // Keyed by name, found by a view of one too (a relayed line's names are read in place): every
  // relayed whisper looks up two.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>{}(name); }
  };
  using ConnectionsByName = std::unordered_map<std::string, ConnectionId, NameHash, std::equal_to<>>;
  const ConnectionsByName& ConnectionIdsByCharacterName() const { return connectionIdsByCharacterName_; }

 private:
  std::optional<ConnectionId> ServerOfName(std::string_view characterName) const;
  void Forget(const std::string& characterId);

  std::set<ConnectionId> mapServerConnectionIds_;
  std::map<std::string, UserCharacterData> mapUsersById_;
  std::map<std::string, ConnectionId> connectionIdsByCharacterId_;
  ConnectionsByName connectionIdsByCharacterName_;
};

}  // namespace Varkendel::MMO
