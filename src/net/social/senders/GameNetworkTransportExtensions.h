/*
 * Declares the one place where social updates and chat become network messages. A builder turns
 * plain arguments into a message struct, and Send wraps that struct's Serialize in a callback and
 * gives it to the manager's client or server send. There are no data members, so builders can be
 * called in any order as far as this code goes; the manager, the target and the message id are
 * supplied on each call.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/NetGameManager.h"
#include "engine/net/NetTypes.h"
#include "net/messages/GameMessages.h"
#include "net/social/SocialCharacterData.h"

namespace Varkendel {

// Builds one game-layer message from its arguments and sends it, reliable and ordered: without
// a connection id from this client to the server, with one from the server to that connection.
// The message id comes from the caller, so one member builder serves parties (106) and guilds
// (108) alike. Every field a builder does not name keeps its zero value.
struct GameNetworkTransportExtensions {
  using Target = std::optional<Engine::ConnectionId>;

  // Works for any T with a const Serialize that takes a NetWriter, so a message without a builder
  // can be sent directly. The result is the manager's own, and calling Send directly is the way to
  // get it, since the builders return nothing. Nothing checks that msgType fits T: the caller has
  // to pair them, or the receiver reads the bytes as another message.
  template <class T>
  static bool Send(Engine::NetGameManager& manager, Target connectionId, uint16_t msgType, const T& message) {
    // The lambda holds message by reference, and builders pass a local or a temporary. The
    // callback must therefore run before Send returns; kept for later, it would read a destroyed
    // object.
    const Engine::NetGameManager::WriteFn write = [&message](Engine::NetWriter& writer) { message.Serialize(writer); };
    // Asks whether an id is present, not what its value is: a present id of 0 still takes the
    // server path, and only an empty target sends from the client.
    if (!connectionId) return manager.ClientSendMessage(msgType, Engine::Delivery::ReliableOrdered, write);
    return manager.ServerSendMessage(*connectionId, msgType, Engine::Delivery::ReliableOrdered, write);
  }

  // No argument has a default, so a channel that uses neither receiverName nor channelId is still
  // given a value for both.
  static void SendEnterChat(Engine::NetGameManager& manager, Target connectionId, uint16_t msgType, ChatChannel channel,
                            const std::string& message, const std::string& senderName, const std::string& receiverName,
                            int32_t channelId);

  // A member Add says offline, with HP and MP 0: the next presence refresh brings the values.
  static void SendAddSocialMember(Engine::NetGameManager& manager, Target connectionId, uint16_t msgType, int32_t id,
                                  const std::string& characterId, const std::string& characterName, int32_t dataId,
                                  int16_t level);
  // id is the group and member.id the character; both are sent as given, without a check that one
  // belongs to the other.
  static void SendUpdateSocialMember(Engine::NetGameManager& manager, Target connectionId, uint16_t msgType, int32_t id,
                                     bool isOnline, const SocialCharacterData& member);
  static void SendRemoveSocialMember(Engine::NetGameManager& manager, Target connectionId, uint16_t msgType, int32_t id,
                                     const std::string& characterId);
  static void SendClearSocialMember(Engine::NetGameManager& manager, Target connectionId, uint16_t msgType, int32_t id);
  // Always group id 0, whichever list it fills on the client.
  static void SendSocialMembers(Engine::NetGameManager& manager, Target connectionId, uint16_t msgType,
                                const std::vector<SocialCharacterData>& members);

  // The party's id has to be known beforehand, since this call hands none back.
  static void SendCreateParty(Engine::NetGameManager& manager, Target connectionId, uint16_t msgType, int32_t id,
                              bool shareExp, bool shareItem, const std::string& characterId);
  static void SendChangePartyLeader(Engine::NetGameManager& manager, Target connectionId, uint16_t msgType, int32_t id,
                                    const std::string& characterId);
  static void SendPartySetting(Engine::NetGameManager& manager, Target connectionId, uint16_t msgType, int32_t id,
                               bool shareExp, bool shareItem);
  static void SendPartyTerminate(Engine::NetGameManager& manager, Target connectionId, uint16_t msgType, int32_t id);

  static void SendCreateGuild(Engine::NetGameManager& manager, Target connectionId, uint16_t msgType, int32_t id,
                              const std::string& guildName, const std::string& characterId);
  static void SendChangeGuildLeader(Engine::NetGameManager& manager, Target connectionId, uint16_t msgType, int32_t id,
                                    const std::string& characterId);
  static void SendSetGuildMessage(Engine::NetGameManager& manager, Target connectionId, uint16_t msgType, int32_t id,
                                  const std::string& message);
  static void SendSetGuildRole(Engine::NetGameManager& manager, Target connectionId, uint16_t msgType, int32_t id,
                               uint8_t guildRole, const std::string& roleName, bool canInvite, bool canKick,
                               uint8_t shareExpPercentage);
  // guildRole is 8 bits wide, so a larger role number is cut when passed: 256 becomes 0 and 257
  // becomes 1.
  static void SendSetGuildMemberRole(Engine::NetGameManager& manager, Target connectionId, uint16_t msgType, int32_t id,
                                     const std::string& characterId, uint8_t guildRole);
  // Takes dataId before level. Both are integers that convert silently, so swapped arguments can
  // compile and name the wrong skill.
  static void SendSetGuildSkillLevel(Engine::NetGameManager& manager, Target connectionId, uint16_t msgType, int32_t id,
                                     int32_t dataId, int16_t level);
  static void SendGuildLevelExpSkillPoint(Engine::NetGameManager& manager, Target connectionId, uint16_t msgType,
                                          int32_t id, int16_t level, int32_t exp, int16_t skillPoint);
  static void SendGuildTerminate(Engine::NetGameManager& manager, Target connectionId, uint16_t msgType, int32_t id);
  static void SendSetGuildGold(Engine::NetGameManager& manager, Target connectionId, uint16_t msgType, int32_t id,
                               int32_t gold);
};

}  // namespace Varkendel
