// Chat routing: the client's line to the server, and the server's delivery by channel, with the
// game-master commands of the local channel.

#include "definitions/character/IPlayerCharacterData.h"
#include "definitions/core/BaseGMCommands.h"
#include "definitions/core/GameInstance.h"
#include "engine/core/World.h"
#include "net/BaseGameNetworkManager.h"

namespace Varkendel {

namespace {

// The returned writer keeps a reference to the line, not a copy, so the line must outlive every
// run of the writer. Callers here pass a local or a parameter that lives through the send call.
Engine::NetGameManager::WriteFn Writes(const ChatMessage& line) {
  return [&line](Engine::NetWriter& writer) { line.Serialize(writer); };
}

// A character without a social side counts as level 0, which the System channel in ReadChatMessage
// treats as not allowed to announce.
uint8_t UserLevelOf(INetPlayerCharacter& character) {
  const ISocialPlayerCharacter* social = BaseGameNetworkManager::SocialCharacterOf(character);
  return social ? social->UserLevel() : 0;
}

}  // namespace

// Builds on the lookup that finds the networked character, then asks for its data record. A
// character that is found but has no record also gives false, and the output is written only on
// success, so a caller's pointer stays as it was on failure.
bool BaseGameNetworkManager::TryGetPlayerCharacterByName(const std::string& characterName,
                                                         IPlayerCharacterData*& character) {
  INetPlayerCharacter* found = nullptr;
  if (!TryGetPlayerCharacterByName(characterName, found)) return false;
  IPlayerCharacterData* record = CharacterRecordOf(*found);
  if (!record) return false;
  character = record;
  return true;
}

// Without a connection the line is dropped silently. The channel id goes out as 0 because the
// server works it out itself, and the sender name given here is replaced there as well.
void BaseGameNetworkManager::EnterChat(ChatChannel channel, const std::string& message, const std::string& senderName,
                                       const std::string& receiverName) {
  if (!IsClientConnected()) return;
  const ChatMessage line{channel, message, senderName, receiverName, 0};
  ClientSendMessage(MsgTypes::Chat, Engine::Delivery::ReliableOrdered, Writes(line));
}

void BaseGameNetworkManager::HandleChatAtServer(Engine::NetMessage& message) {
  ChatMessage line = ReadWholeMessage<ChatMessage>(message.reader);
  INetPlayerCharacter* character = nullptr;
  // A connection that has no character yet cannot chat: its line ends here, before the gate counts
  // it or any refusal is sent.
  if (!TryGetPlayerCharacter(message.connection, character)) return;
  // A line too long or too soon after the others reaches nobody; its sender alone hears why.
  const ChatLineGate::Verdict verdict =
      chatLines_.Check(message.connection, line.message, GetWorld().GetTime().realtimeSinceStartup);
  if (verdict != ChatLineGate::Verdict::Pass) {
    // The refusal goes straight to the one connection. ReadChatMessage would not do, since its
    // System case needs a named sender with a level above 0 and then sends to everyone.
    const ChatMessage refusal{ChatChannel::System, ChatLineGate::RefusalText(verdict), "", "", 0};
    ServerSendMessage(message.connection, MsgTypes::Chat, Engine::Delivery::ReliableOrdered, Writes(refusal));
    return;
  }
  // Whatever name the client wrote, the line is its own character's.
  line.sender = character->CharacterName();
  // The sender must be set before this call, because both FillChatChannelId and ReadChatMessage
  // find the character by that name.
  ReadChatMessage(FillChatChannelId(line));
}

// Works on a copy and returns it, so the caller's line is unchanged. Channels without an id pass
// through as they are.
ChatMessage BaseGameNetworkManager::FillChatChannelId(const ChatMessage& chatMessage) const {
  ChatMessage line = chatMessage;
  if (!ChatMessage::HasChannelId(line.channel)) return line;
  // The id a client wrote is never used: a sender that is not found (or gives no record) is in
  // no party or guild, and its line reaches nobody.
  line.channelId = 0;
  // Party takes the party id and every other channel that has an id takes the guild id, so a new
  // channel of that kind needs its own case here. For example, a Party line from a member of party
  // 7 leaves with id 7, whatever the client sent.
  INetPlayerCharacter* character = nullptr;
  if (line.sender.empty() || !TryGetPlayerCharacterByName(line.sender, character)) return line;
  if (const IPlayerCharacterData* record = CharacterRecordOf(*character))
    line.channelId = line.channel == ChatChannel::Party ? record->PartyId() : record->GuildId();
  return line;
}

// Delivers one line by its channel. It trusts the sender and channel id it is given, so lines from
// clients must first pass through HandleChatAtServer.
void BaseGameNetworkManager::ReadChatMessage(const ChatMessage& chatMessage) {
  const auto send = [&](Engine::ConnectionId connection) {
    ServerSendMessage(connection, MsgTypes::Chat, Engine::Delivery::ReliableOrdered, Writes(chatMessage));
  };
  const auto sendToAll = [&] {
    ServerSendMessageToAll(MsgTypes::Chat, Engine::Delivery::ReliableOrdered, Writes(chatMessage));
  };
  // Leaves the connection untouched when the name is not found; the Whisper case relies on this to
  // keep its starting value.
  const auto connectionOfName = [&](const std::string& name, Engine::ConnectionId& connection) {
    const auto& names = State().connectionIdsByCharacterName;
    auto it = names.find(name);
    if (it == names.end()) return false;
    connection = it->second;
    return true;
  };
  INetPlayerCharacter* sender = nullptr;
  switch (chatMessage.channel) {
    case ChatChannel::Local: {
      if (chatMessage.sender.empty() || !TryGetPlayerCharacterByName(chatMessage.sender, sender)) return;
      GameInstance* gameInstance = CurrentGameInstance();
      // Commands are tried before delivery, so a command that runs is not shown as chat. Text that
      // is no command, or one its sender may not use, goes on as an ordinary local line.
      if (BaseGMCommands* commands = gameInstance ? gameInstance->GMCommands() : nullptr) {
        std::string command;
        if (commands->IsGMCommand(chatMessage.message, command) &&
            commands->CanUseGMCommand(SocialCharacterOf(*sender), command)) {
          commands->HandleGMCommand(*this, chatMessage.sender, chatMessage.message);
          return;
        }
      }
      // The limit is inclusive: with a reach of 10, a character exactly 10 away hears the line and
      // one at 10.5 does not. Without a game instance the reach is 0, so besides the sender only
      // characters on the very same spot hear it.
      const float reach = gameInstance ? gameInstance->localChatDistance : 0.0f;
      const Engine::Vector3 origin = sender->NetworkEntity().GetTransform().Position();
      for (INetPlayerCharacter* other : GetPlayerCharacters()) {
        // The sender is skipped here and served once after the loop, so it gets its own line
        // exactly once whatever the reach.
        if (other == sender) continue;
        if (Engine::Vector3::Distance(origin, other->NetworkEntity().GetTransform().Position()) <= reach)
          send(ConnectionOf(*other));
      }
      send(ConnectionOf(*sender));
      return;
    }
    case ChatChannel::Global:
      if (!chatMessage.sender.empty()) sendToAll();
      return;
    case ChatChannel::Whisper: {
      // A whisper to oneself is one line on one connection, not two.
      Engine::ConnectionId senderConnection = Engine::kNoConnection;
      // Both start as no connection. If the sender's name is unknown, the comparison below still
      // lets a connected receiver have the line; if the receiver is unknown, the sender sees only
      // its own copy.
      Engine::ConnectionId receiverConnection = Engine::kNoConnection;
      if (!chatMessage.sender.empty() && connectionOfName(chatMessage.sender, senderConnection)) send(senderConnection);
      if (!chatMessage.receiver.empty() && connectionOfName(chatMessage.receiver, receiverConnection) &&
          receiverConnection != senderConnection)
        send(receiverConnection);
      return;
    }
    case ChatChannel::Party:
    case ChatChannel::Guild: {
      // An id of 0 means FillChatChannelId found no party or guild, so there is nobody to deliver
      // to.
      if (chatMessage.channelId <= 0) return;
      const SocialGroupData* group = nullptr;
      PartyData* party = nullptr;
      GuildData* guild = nullptr;
      if (chatMessage.channel == ChatChannel::Party && TryGetParty(chatMessage.channelId, party)) group = party;
      if (chatMessage.channel == ChatChannel::Guild && TryGetGuild(chatMessage.channelId, guild)) group = guild;
      if (!group) return;
      // Membership comes from the server's own group data, and each connection is checked again
      // before sending.
      for (Engine::ConnectionId connection : LiveMemberConnections(*group))
        if (IsConnected(connection)) send(connection);
      return;
    }
    case ChatChannel::System:
      if (chatMessage.sender.empty() || !TryGetPlayerCharacterByName(chatMessage.sender, sender)) return;
      // Announcements go to everyone, but only from a sender whose user level is not 0; others are
      // dropped without an answer.
      if (UserLevelOf(*sender) != 0) sendToAll();
      return;
  }
}

}  // namespace Varkendel
