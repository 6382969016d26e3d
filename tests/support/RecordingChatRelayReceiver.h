#pragma once

// A map server's side of the chat relay for tests: records what its chat client hands on, in
// order, as the map-server manager would receive it.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "mmo/messages/MmoRelayMessages.h"
#include "mmo/servers/IChatRelayReceiver.h"
#include "net/messages/GameMessages.h"

namespace TestSupport {

class RecordingChatRelayReceiver : public Varkendel::MMO::IChatRelayReceiver {
 public:
  int connected = 0;
  std::vector<Varkendel::ChatMessage> chats;
  std::vector<Varkendel::MMO::UpdateUserCharacterMessage> mapUsers;
  std::vector<Varkendel::UpdateSocialMemberMessage> partyMembers, guildMembers;
  std::vector<Varkendel::UpdatePartyMessage> parties;
  std::vector<Varkendel::UpdateGuildMessage> guilds;
  // Every call's name in order: "chat", "user", "partyMember", "party", "guildMember", "guild".
  std::vector<std::string> order;
  // The players of this map server, as a map server answers for a relayed whisper (none: every
  // whisper is taken).
  std::set<std::string, std::less<>> players;

  bool TakesRelayedWhisperFor(std::string_view receiver) const override {
    return players.empty() || players.count(receiver) > 0;
  }

  void OnChatServerConnected() override { ++connected; }
  void OnChatMessageReceive(const Varkendel::ChatMessage& m) override { Note("chat", chats, m); }
  void OnUpdateMapUser(const Varkendel::MMO::UpdateUserCharacterMessage& m) override { Note("user", mapUsers, m); }
  void OnUpdatePartyMember(const Varkendel::UpdateSocialMemberMessage& m) override {
    Note("partyMember", partyMembers, m);
  }
  void OnUpdateParty(const Varkendel::UpdatePartyMessage& m) override { Note("party", parties, m); }
  void OnUpdateGuildMember(const Varkendel::UpdateSocialMemberMessage& m) override {
    Note("guildMember", guildMembers, m);
  }
  void OnUpdateGuild(const Varkendel::UpdateGuildMessage& m) override { Note("guild", guilds, m); }

  // The chat lines whose sender is `sender`.
  size_t ChatsFrom(const std::string& sender) const {
    size_t n = 0;
    for (const auto& c : chats)
      if (c.sender == sender) ++n;
    return n;
  }
  void Clear() { *this = RecordingChatRelayReceiver{}; }

 private:
  template <class T>
  void Note(const char* kind, std::vector<T>& into, const T& message) {
    order.emplace_back(kind);
    into.push_back(message);
  }
};

}  // namespace TestSupport
