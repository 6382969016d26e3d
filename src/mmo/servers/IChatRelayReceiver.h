#pragma once

#include <string_view>

namespace Varkendel {
struct ChatMessage;
struct UpdateGuildMessage;
struct UpdatePartyMessage;
struct UpdateSocialMemberMessage;
}  // namespace Varkendel

namespace Varkendel::MMO {

struct UpdateUserCharacterMessage;

// What a map server's chat client hands on: the map-server manager's entry points for what the
// chat server relays from the other map servers. Called on the main loop, only once the chat
// server accepted this map server's ticket.
class IChatRelayReceiver {
 public:
  virtual ~IChatRelayReceiver() = default;
  virtual void OnChatServerConnected() = 0;
  virtual void OnChatMessageReceive(const ChatMessage& message) = 0;
  // Whether a relayed whisper to `receiver` is for a player here. One that is not (the copy of a
  // whisper this server sent, whose sender saw it at once) is let go unread.
  virtual bool TakesRelayedWhisperFor(std::string_view /*receiver*/) const { return true; }
  virtual void OnUpdateMapUser(const UpdateUserCharacterMessage& message) = 0;
  virtual void OnUpdatePartyMember(const UpdateSocialMemberMessage& message) = 0;
  virtual void OnUpdateParty(const UpdatePartyMessage& message) = 0;
  virtual void OnUpdateGuildMember(const UpdateSocialMemberMessage& message) = 0;
  virtual void OnUpdateGuild(const UpdateGuildMessage& message) = 0;
};

}  // namespace Varkendel::MMO
