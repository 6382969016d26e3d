/*
 * Keeps the maps of linked servers and announced users in step and works out from them who gets
 * each message, without sending anything itself. Presence updates and departing servers change the
 * user maps, and both take users out through Forget so that the id and name lookups go along with
 * the user. A chat line is first read into a route of views and then turned into a list of
 * connections. A server receives broadcasts only after AddMapServer has recorded it. Nothing here
 * locks, so one instance must not be used from two threads at once.
 */
#include "mmo/servers/ChatRelayTables.h"

#include <span>
#include <string>

#include "engine/net/DecodeError.h"
#include "engine/net/NetReader.h"
#include "net/messages/GameMessages.h"

namespace Varkendel::MMO {

using Type = UpdateUserCharacterMessage::UpdateType;

bool ChatRelayTables::AddMapServer(ConnectionId connection, std::vector<Update>& adds) {
  // For a server that is already linked, `adds` is left as the caller passed it, not emptied.
  if (!mapServerConnectionIds_.insert(connection).second) return false;
  adds.clear();
  adds.reserve(mapUsersById_.size());
  for (const auto& [id, user] : mapUsersById_) adds.push_back(Update{Type::Add, user});
  return true;
}

std::vector<ChatRelayTables::Update> ChatRelayTables::RemoveMapServer(ConnectionId connection) {
  std::vector<Update> removed;
  if (mapServerConnectionIds_.erase(connection) == 0) return removed;
  // The ids are collected first because Forget erases from the very map this loop walks. Each
  // user's data is likewise copied into its Remove before Forget destroys it.
  std::vector<std::string> gone;
  for (const auto& [characterId, server] : connectionIdsByCharacterId_)
    if (server == connection) gone.push_back(characterId);
  for (const std::string& characterId : gone) {
    const auto user = mapUsersById_.find(characterId);
    if (user != mapUsersById_.end()) removed.push_back(Update{Type::Remove, user->second});
    Forget(characterId);
  }
  return removed;
}

void ChatRelayTables::Forget(const std::string& characterId) {
  const auto user = mapUsersById_.find(characterId);
  if (user != mapUsersById_.end()) {
    // The name maps to this user's server only while it is this user's entry.
    const auto byName = connectionIdsByCharacterName_.find(user->second.characterName);
    const auto byId = connectionIdsByCharacterId_.find(characterId);
    // Example: a1 on server 3 and a2 on server 5 are both called Ann, and a2 was added last, so
    // the name leads to 5. Forgetting a1 compares 5 with 3 and leaves the name to a2.
    if (byName != connectionIdsByCharacterName_.end() && byId != connectionIdsByCharacterId_.end() &&
        byName->second == byId->second)
      connectionIdsByCharacterName_.erase(byName);
    mapUsersById_.erase(user);
  }
  // The id is used again here after the user's entry is gone, so callers must not pass a reference
  // to a string held inside that entry.
  connectionIdsByCharacterId_.erase(characterId);
}

ChatRelayTables::PresenceOutcome ChatRelayTables::ApplyPresence(ConnectionId from, const Update& update) {
  PresenceOutcome outcome;
  const std::string& id = update.data.id;
  const auto known = mapUsersById_.find(id);
  const std::string by = update.data.userId + " by " + std::to_string(from);
  switch (update.type) {
    case Type::Add:
      // A second Add for a known id changes nothing and relays nothing: the server that announced
      // the user first keeps it.
      if (known != mapUsersById_.end()) break;
      mapUsersById_[id] = update.data;
      connectionIdsByCharacterId_[id] = from;
      connectionIdsByCharacterName_[update.data.characterName] = from;
      outcome.relay = update;
      outcome.logLine = "Add map user: " + by;
      break;
    case Type::Online:
      if (known == mapUsersById_.end()) break;
      known->second = update.data;
      outcome.relay = update;
      outcome.logLine = "Update map user: " + by;
      break;
    case Type::Remove:
      if (known == mapUsersById_.end()) break;
      // Relays the stored data, not what the sender supplied, so a Remove needs only the right id.
      // It must be built before Forget, which invalidates `known`.
      outcome.relay = Update{Type::Remove, known->second};
      outcome.logLine = "Remove map user: " + by;
      Forget(id);
      break;
  }
  return outcome;
}

namespace {

[[noreturn]] void TextOverCap(size_t n) {
  throw Engine::DecodeError("a chat text of " + std::to_string(n) + " bytes is over the cap");
}

// A text of ChatMessage's layout (an int32 count, then the bytes), as a view of the message.
inline std::string_view ReadTextView(Engine::NetReader& reader) {
  const int32_t count = reader.ReadInt32();
  // A zero or negative count is an empty text and takes up no further bytes. Testing the sign
  // before the cast keeps -1 from becoming a huge size.
  if (count <= 0) return {};
  const auto n = static_cast<size_t>(count);
  if (n > Engine::NetReader::kDefaultMaxString) TextOverCap(n);
  const std::span<const uint8_t> bytes = reader.ReadBytes(n);
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

// ChatMessage::Serialize's layout: channel, body, sender, receiver, then the channel id of a
// party or guild line.
ChatRelayTables::ChatRoute ChatRelayTables::ReadChatRoute(Engine::NetReader& reader) {
  ChatRoute route;
  // The byte isn't checked against the known channels. An unknown value matches no case in
  // ChatTargets, so such a line goes nowhere.
  route.channel = static_cast<ChatChannel>(reader.ReadByte());
  route.body = ReadTextView(reader);
  route.sender = ReadTextView(reader);
  route.receiver = ReadTextView(reader);
  if (ChatMessage::HasChannelId(route.channel)) route.channelId = reader.ReadInt32();
  // Bytes left over after the last field make the message malformed, just as missing ones do.
  reader.ExpectEnd();
  return route;
}

ChatMessage ChatRelayTables::ChatRoute::Message() const {
  return ChatMessage{channel, std::string(body), std::string(sender), std::string(receiver), channelId};
}

std::optional<ChatRelayTables::ConnectionId> ChatRelayTables::ServerOfName(std::string_view characterName) const {
  if (characterName.empty()) return std::nullopt;
  // Looks up by view without building a string, which works because both the map's hash and its
  // comparison are transparent.
  const auto found = connectionIdsByCharacterName_.find(characterName);
  if (found == connectionIdsByCharacterName_.end()) return std::nullopt;
  return found->second;
}

std::vector<ChatRelayTables::ConnectionId> ChatRelayTables::ChatTargets(const ChatMessage& message) const {
  std::vector<ConnectionId> targets;
  // The route only borrows the message's texts, which is fine for the length of this call.
  ChatTargets(ChatRoute{message.channel, message.message, message.sender, message.receiver, message.channelId},
              targets);
  return targets;
}

void ChatRelayTables::ChatTargets(const ChatRoute& route, std::vector<ConnectionId>& targets) const {
  targets.clear();
  switch (route.channel) {
    case ChatChannel::Global:
    case ChatChannel::Party:
    case ChatChannel::Guild: targets.assign(mapServerConnectionIds_.begin(), mapServerConnectionIds_.end()); return;
    case ChatChannel::Whisper: {
      const auto sender = ServerOfName(route.sender);
      const auto receiver = ServerOfName(route.receiver);
      if (sender) targets.push_back(*sender);
      // This compares optionals, so an unknown sender differs from any known receiver. Sender on 3
      // and receiver on 5 give {3, 5}, both on 3 give {3}, and an unknown sender with the receiver
      // on 5 gives {5}.
      if (receiver && receiver != sender) targets.push_back(*receiver);
      return;
    }
    case ChatChannel::Local:
    case ChatChannel::System: return;
  }
}

// If `except` isn't a linked server, the result is all of them.
std::vector<ChatRelayTables::ConnectionId> ChatRelayTables::OthersThan(ConnectionId except) const {
  std::vector<ConnectionId> others;
  for (ConnectionId c : mapServerConnectionIds_)
    if (c != except) others.push_back(c);
  return others;
}

// This drops the links too, so a server that is still connected counts again only after another
// AddMapServer.
void ChatRelayTables::Clear() {
  mapServerConnectionIds_.clear();
  mapUsersById_.clear();
  connectionIdsByCharacterId_.clear();
  connectionIdsByCharacterName_.clear();
}

}  // namespace Varkendel::MMO
