#pragma once

// The checks parties and guilds make alike, over a rules type naming the group's record, how a
// character's record names its group and the notices each refusal sends. Used by the party and
// guild requests of the network manager only.

#include <cstdint>

#include "definitions/character/IPlayerCharacterData.h"
#include "net/BaseGameNetworkManager.h"
#include "net/ISocialPlayerCharacter.h"
#include "net/NetworkBehaviourExtensions.h"

namespace Varkendel::SocialGroupChecks {

struct PartyRules {
  using Group = PartyData;
  static int32_t GroupId(const IPlayerCharacterData& record) { return record.PartyId(); }
  static bool Find(const BaseGameNetworkManager& manager, int32_t id, PartyData*& party) {
    return manager.TryGetParty(id, party);
  }
  static constexpr GameMessage::Type kNotJoined = GameMessage::Type::NotJoinedParty;
  static constexpr GameMessage::Type kCannotInvite = GameMessage::Type::CannotSendPartyInvitation;
  static constexpr GameMessage::Type kJoinedAnother = GameMessage::Type::JoinedAnotherParty;
  static constexpr GameMessage::Type kTargetJoinedAnother = GameMessage::Type::CharacterJoinedAnotherParty;
  static constexpr GameMessage::Type kInviterNotJoined = GameMessage::Type::CharacterNotJoinedParty;
  static constexpr GameMessage::Type kReachedLimit = GameMessage::Type::PartyMemberReachedLimit;
};

struct GuildRules {
  using Group = GuildData;
  static int32_t GroupId(const IPlayerCharacterData& record) { return record.GuildId(); }
  static bool Find(const BaseGameNetworkManager& manager, int32_t id, GuildData*& guild) {
    return manager.TryGetGuild(id, guild);
  }
  static constexpr GameMessage::Type kNotJoined = GameMessage::Type::NotJoinedGuild;
  static constexpr GameMessage::Type kCannotInvite = GameMessage::Type::CannotSendGuildInvitation;
  static constexpr GameMessage::Type kJoinedAnother = GameMessage::Type::JoinedAnotherGuild;
  static constexpr GameMessage::Type kTargetJoinedAnother = GameMessage::Type::CharacterJoinedAnotherGuild;
  static constexpr GameMessage::Type kInviterNotJoined = GameMessage::Type::CharacterNotJoinedGuild;
  static constexpr GameMessage::Type kReachedLimit = GameMessage::Type::GuildMemberReachedLimit;
};

// A character is in a group when its record's id names a group of this server: an id left over
// from a group that ended counts as none, so it never keeps the player out of a new one.
template <class Rules>
bool InGroup(const BaseGameNetworkManager& manager, const IPlayerCharacterData& record, typename Rules::Group** group) {
  typename Rules::Group* found = nullptr;
  const int32_t id = Rules::GroupId(record);
  const bool in = id > 0 && Rules::Find(manager, id, found);
  if (group) *group = found;
  return in;
}

// The character's record on the server with its own group: `groupId` is the record's, `group` the
// group of that id here (null when it names none). Null without a character or record, or off the
// server.
template <class Rules>
IPlayerCharacterData* OwnGroup(BaseGameNetworkManager& manager, INetPlayerCharacter* character, int32_t& groupId,
                               typename Rules::Group*& group) {
  groupId = 0;
  group = nullptr;
  IPlayerCharacterData* record =
      character && manager.IsServer() ? BaseGameNetworkManager::CharacterRecordOf(*character) : nullptr;
  if (!record) return nullptr;
  groupId = Rules::GroupId(*record);
  if (!InGroup<Rules>(manager, *record, &group)) group = nullptr;
  return record;
}

inline bool Refuse(BaseGameNetworkManager& manager, INetPlayerCharacter& character, GameMessage::Type type) {
  manager.SendServerGameMessage(BaseGameNetworkManager::ConnectionOf(character), type);
  return false;
}

// An invitation from a member who may invite, to a spawned character with a record that is in no
// deal and no group of this kind; `target` is set once the target is found.
template <class Rules>
bool CanSendInvitation(BaseGameNetworkManager& manager, INetPlayerCharacter* inviter, uint32_t objectId,
                       INetPlayerCharacter*& target) {
  target = nullptr;
  IPlayerCharacterData* record = inviter ? BaseGameNetworkManager::CharacterRecordOf(*inviter) : nullptr;
  if (!record) return false;
  typename Rules::Group* group = nullptr;
  if (!InGroup<Rules>(manager, *record, &group)) return Refuse(manager, *inviter, Rules::kNotJoined);
  if (!group->CanInvite(inviter->Id())) return Refuse(manager, *inviter, Rules::kCannotInvite);
  INetPlayerCharacter* found = nullptr;
  IPlayerCharacterData* targetRecord = nullptr;
  if (NetworkBehaviourExtensions::TryGetEntityByObjectId(manager, objectId, found))
    targetRecord = BaseGameNetworkManager::CharacterRecordOf(*found);
  if (!targetRecord) return Refuse(manager, *inviter, GameMessage::Type::NotFoundCharacter);
  target = found;
  const ISocialPlayerCharacter* social = BaseGameNetworkManager::SocialCharacterOf(*found);
  if (social && social->HasDealingCharacter())
    return Refuse(manager, *inviter, GameMessage::Type::CharacterIsInAnotherDeal);
  if (InGroup<Rules>(manager, *targetRecord, nullptr)) return Refuse(manager, *inviter, Rules::kTargetJoinedAnother);
  return true;
}

// The accepting character joins the inviter's group: it is in none of this kind, the inviter still
// is, and the group has room. Refusals go to the accepting character.
template <class Rules>
bool CanAddMember(BaseGameNetworkManager& manager, INetPlayerCharacter* inviter, INetPlayerCharacter* accepter,
                  int32_t& groupId, typename Rules::Group*& group) {
  groupId = 0;
  group = nullptr;
  if (!inviter || !accepter || !manager.IsServer()) return false;
  IPlayerCharacterData* inviteRecord = BaseGameNetworkManager::CharacterRecordOf(*inviter);
  IPlayerCharacterData* acceptRecord = BaseGameNetworkManager::CharacterRecordOf(*accepter);
  if (!inviteRecord || !acceptRecord) return false;
  if (InGroup<Rules>(manager, *acceptRecord, nullptr)) return Refuse(manager, *accepter, Rules::kJoinedAnother);
  groupId = Rules::GroupId(*inviteRecord);
  if (!InGroup<Rules>(manager, *inviteRecord, &group)) return Refuse(manager, *accepter, Rules::kInviterNotJoined);
  if (group->CountMember() >= group->MaxMember()) return Refuse(manager, *accepter, Rules::kReachedLimit);
  return true;
}

}  // namespace Varkendel::SocialGroupChecks
