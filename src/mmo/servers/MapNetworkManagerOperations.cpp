// The players' requests that have no effect on a map server: parties, guilds, storages, gold,
// friends, the character search and warps to an instance.

#include "mmo/servers/MapNetworkManager.h"

namespace Varkendel::MMO {

std::string MapNetworkManager::GetCurrentMapId(INetPlayerCharacter& /*character*/) { return {}; }

Engine::Vector3 MapNetworkManager::GetCurrentPosition(INetPlayerCharacter& /*character*/) { return {}; }

void MapNetworkManager::CreateParty(INetPlayerCharacter& /*character*/, bool /*shareExp*/, bool /*shareItem*/) {}
void MapNetworkManager::ChangePartyLeader(INetPlayerCharacter& /*character*/, const std::string& /*characterId*/) {}
void MapNetworkManager::PartySetting(INetPlayerCharacter& /*character*/, bool /*shareExp*/, bool /*shareItem*/) {}
void MapNetworkManager::AddPartyMember(INetPlayerCharacter* /*inviteCharacter*/,
                                       INetPlayerCharacter* /*acceptCharacter*/) {}
void MapNetworkManager::KickFromParty(INetPlayerCharacter& /*character*/, const std::string& /*characterId*/) {}
void MapNetworkManager::LeaveParty(INetPlayerCharacter& /*character*/) {}

void MapNetworkManager::CreateGuild(INetPlayerCharacter& /*character*/, const std::string& /*guildName*/) {}
void MapNetworkManager::ChangeGuildLeader(INetPlayerCharacter& /*character*/, const std::string& /*characterId*/) {}
void MapNetworkManager::SetGuildMessage(INetPlayerCharacter& /*character*/, const std::string& /*guildMessage*/) {}
void MapNetworkManager::SetGuildRole(INetPlayerCharacter& /*character*/, uint8_t /*guildRole*/,
                                     const std::string& /*roleName*/, bool /*canInvite*/, bool /*canKick*/,
                                     uint8_t /*shareExpPercentage*/) {}
void MapNetworkManager::SetGuildMemberRole(INetPlayerCharacter& /*character*/, const std::string& /*characterId*/,
                                           uint8_t /*guildRole*/) {}
void MapNetworkManager::AddGuildMember(INetPlayerCharacter* /*inviteCharacter*/,
                                       INetPlayerCharacter* /*acceptCharacter*/) {}
void MapNetworkManager::KickFromGuild(INetPlayerCharacter& /*character*/, const std::string& /*characterId*/) {}
void MapNetworkManager::LeaveGuild(INetPlayerCharacter& /*character*/) {}
void MapNetworkManager::IncreaseGuildExp(INetPlayerCharacter& /*character*/, int32_t /*exp*/) {}
void MapNetworkManager::AddGuildSkill(INetPlayerCharacter& /*character*/, int32_t /*dataId*/) {}

void MapNetworkManager::OpenStorage(INetPlayerCharacter& /*character*/) {}
void MapNetworkManager::CloseStorage(INetPlayerCharacter& /*character*/) {}
void MapNetworkManager::MoveItemToStorage(INetPlayerCharacter& /*character*/, const StorageId& /*storageId*/,
                                          int16_t /*nonEquipIndex*/, int16_t /*amount*/, int16_t /*storageItemIndex*/) {
}
void MapNetworkManager::MoveItemFromStorage(INetPlayerCharacter& /*character*/, const StorageId& /*storageId*/,
                                            int16_t /*storageItemIndex*/, int16_t /*amount*/,
                                            int16_t /*nonEquipIndex*/) {}
void MapNetworkManager::SwapOrMergeStorageItem(INetPlayerCharacter& /*character*/, const StorageId& /*storageId*/,
                                               int16_t /*fromIndex*/, int16_t /*toIndex*/) {}
// The callback is never called.
void MapNetworkManager::IncreaseStorageItems(const StorageId& /*storageId*/, const CharacterItem& /*addingItem*/,
                                             const IncreaseStorageItemsCallback& /*callback*/) {}
void MapNetworkManager::DecreaseStorageItems(const StorageId& /*storageId*/, int32_t /*dataId*/, int16_t /*amount*/,
                                             const DecreaseStorageItemsCallback& /*callback*/) {}
bool MapNetworkManager::IsStorageEntityOpen(IStorageEntity* /*storageEntity*/) { return false; }
std::vector<CharacterItemPtr>& MapNetworkManager::GetStorageEntityItems(IStorageEntity* /*storageEntity*/) {
  noItems_.clear();  // a new empty list each time, whatever the last caller did with it
  return noItems_;
}

void MapNetworkManager::DepositGold(INetPlayerCharacter& /*character*/, int32_t /*amount*/) {}
void MapNetworkManager::WithdrawGold(INetPlayerCharacter& /*character*/, int32_t /*amount*/) {}
void MapNetworkManager::DepositGuildGold(INetPlayerCharacter& /*character*/, int32_t /*amount*/) {}
void MapNetworkManager::WithdrawGuildGold(INetPlayerCharacter& /*character*/, int32_t /*amount*/) {}

void MapNetworkManager::FindCharacters(INetPlayerCharacter& /*character*/, const std::string& /*characterName*/) {}
void MapNetworkManager::AddFriend(INetPlayerCharacter& /*character*/, const std::string& /*friendCharacterId*/) {}
void MapNetworkManager::RemoveFriend(INetPlayerCharacter& /*character*/, const std::string& /*friendCharacterId*/) {}
void MapNetworkManager::GetFriends(INetPlayerCharacter& /*character*/) {}

}  // namespace Varkendel::MMO
