// The server's gold moves between a character's pocket, its bank and its guild, the character
// search and the friend answers. Gold is 32-bit: a move that would take a sum past its range is
// refused like any other, and nothing changes.

#include <cstdint>
#include <limits>
#include <vector>

#include "definitions/character/IPlayerCharacterData.h"
#include "net/lan/NetworkManager.h"

namespace GameAssets::Scripts::Avatar::LanGame::Networking {

using ::GameMessage;
using Varkendel::INetPlayerCharacter;

namespace {

// The sum when it stays within 32 bits.
bool CheckedAdd(int32_t value, int32_t amount, int32_t& sum) {
  const int64_t wide = static_cast<int64_t>(value) + amount;
  if (wide > std::numeric_limits<int32_t>::max() || wide < std::numeric_limits<int32_t>::min()) return false;
  sum = static_cast<int32_t>(wide);
  return true;
}

}  // namespace

bool NetworkManager::GuildOf(INetPlayerCharacter& character, const IPlayerCharacterData& record,
                             Varkendel::GuildData*& guild) const {
  // A saved character keeps its guild id; under another game's guilds that id may name a guild
  // the character never joined.
  return TryGetGuild(record.GuildId(), guild) && guild->IsMember(character.Id());
}

IPlayerCharacterData* NetworkManager::GoldUser(INetPlayerCharacter& character, int32_t amount, const char* what) {
  if (!IsServer()) return nullptr;
  IPlayerCharacterData* record = CharacterRecordOf(character);
  if (!record) return nullptr;
  if (amount <= 0) {
    // No move of gold: the bank windows send a confirmed 0 as it is, and a forged call may send less.
    log.Warning(std::string(kLogTag) + what + " of " + std::to_string(amount) + " gold by '" + character.Id() +
                "' is refused");
    return nullptr;
  }
  return record;
}

void NetworkManager::DepositGold(INetPlayerCharacter& character, int32_t amount) {
  IPlayerCharacterData* record = GoldUser(character, amount, "A deposit");
  if (!record) return;
  int32_t bank = 0;
  if (record->Gold() < amount) {
    SendServerGameMessage(ConnectionOf(character), GameMessage::Type::NotEnoughGoldToDeposit);
  } else if (!CheckedAdd(record->UserGold(), amount, bank)) {
    SendServerGameMessage(ConnectionOf(character), GameMessage::Type::CannotCarryAnymore);
  } else {
    record->SetGold(record->Gold() - amount);
    record->SetUserGold(bank);
  }
}

void NetworkManager::WithdrawGold(INetPlayerCharacter& character, int32_t amount) {
  IPlayerCharacterData* record = GoldUser(character, amount, "A withdrawal");
  if (!record) return;
  int32_t pocket = 0;
  if (record->UserGold() < amount) {
    SendServerGameMessage(ConnectionOf(character), GameMessage::Type::NotEnoughGoldToWithdraw);
  } else if (!CheckedAdd(record->Gold(), amount, pocket)) {
    SendServerGameMessage(ConnectionOf(character), GameMessage::Type::CannotCarryAnymore);
  } else {
    record->SetUserGold(record->UserGold() - amount);
    record->SetGold(pocket);
  }
}

void NetworkManager::DepositGuildGold(INetPlayerCharacter& character, int32_t amount) {
  IPlayerCharacterData* record = GoldUser(character, amount, "A guild deposit");
  if (!record) return;
  Varkendel::GuildData* guild = nullptr;
  int32_t guildGold = 0;
  if (!GuildOf(character, *record, guild)) {
    SendServerGameMessage(ConnectionOf(character), GameMessage::Type::NotJoinedGuild);
  } else if (record->Gold() < amount) {
    SendServerGameMessage(ConnectionOf(character), GameMessage::Type::NotEnoughGoldToDeposit);
  } else if (!CheckedAdd(guild->gold, amount, guildGold)) {
    SendServerGameMessage(ConnectionOf(character), GameMessage::Type::CannotCarryAnymore);
  } else {
    record->SetGold(record->Gold() - amount);
    guild->gold = guildGold;
    SendSetGuildGoldToClients(guild);
  }
}

void NetworkManager::WithdrawGuildGold(INetPlayerCharacter& character, int32_t amount) {
  IPlayerCharacterData* record = GoldUser(character, amount, "A guild withdrawal");
  if (!record) return;
  Varkendel::GuildData* guild = nullptr;
  int32_t pocket = 0;
  // Any member may take from the guild's gold: no role is asked.
  if (!GuildOf(character, *record, guild)) {
    SendServerGameMessage(ConnectionOf(character), GameMessage::Type::NotJoinedGuild);
  } else if (guild->gold < amount) {
    SendServerGameMessage(ConnectionOf(character), GameMessage::Type::NotEnoughGoldToWithdraw);
  } else if (!CheckedAdd(record->Gold(), amount, pocket)) {
    SendServerGameMessage(ConnectionOf(character), GameMessage::Type::CannotCarryAnymore);
  } else {
    guild->gold -= amount;
    record->SetGold(pocket);
    SendSetGuildGoldToClients(guild);
  }
}

void NetworkManager::FindCharacters(INetPlayerCharacter& character, const std::string& characterName) {
  if (!IsServer()) return;
  std::vector<Varkendel::SocialCharacterData> found;
  for (INetPlayerCharacter* other : GetPlayerCharacters()) {
    if (other->Id() == character.Id() || other->CharacterName() != characterName) continue;
    if (const IPlayerCharacterData* record = CharacterRecordOf(*other))
      found.push_back(Varkendel::SocialCharacterData::Create(*record));
  }
  // Also an empty result is an answer: the window shows that nobody was found.
  SendUpdateFoundCharactersToClient(ConnectionOf(character), found);
}

// This manager keeps no friend lists.
void NetworkManager::AddFriend(INetPlayerCharacter& character, const std::string& /*friendCharacterId*/) {
  SendServerGameMessage(ConnectionOf(character), GameMessage::Type::ServiceNotAvailable);
}

void NetworkManager::RemoveFriend(INetPlayerCharacter& character, const std::string& /*friendCharacterId*/) {
  SendServerGameMessage(ConnectionOf(character), GameMessage::Type::ServiceNotAvailable);
}

void NetworkManager::GetFriends(INetPlayerCharacter& character) {
  SendServerGameMessage(ConnectionOf(character), GameMessage::Type::ServiceNotAvailable);
}

}  // namespace GameAssets::Scripts::Avatar::LanGame::Networking
