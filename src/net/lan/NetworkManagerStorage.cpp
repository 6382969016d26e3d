// The server's storage, gold, search and friend operations, and its cash-shop handlers. Opening
// and closing storages and the friend answers are here; the item moves, gold, search and the cash
// shop answer that they are not available yet.

#include "engine/net/NetworkIdentity.h"
#include "net/lan/NetworkManager.h"
#include "records/character/IPlayerCharacterData.h"
#include "records/character/RecordList.h"
#include "records/character/rules/CharacterInventoryExtension.h"

namespace GameAssets::Scripts::Avatar::LanGame::Networking {

using ::GameMessage;
using Varkendel::INetPlayerCharacter;
using Varkendel::StorageId;

void NetworkManager::NotAvailable(INetPlayerCharacter& character, const char* what) {
  log.Warning(std::string(kLogTag) + what + " is not available yet");
  SendServerGameMessage(character.NetworkEntity().OwnerConnectionId(), GameMessage::Type::ServiceNotAvailable);
}

void NetworkManager::OpenStorage(INetPlayerCharacter& character) {
  Varkendel::ISessionPlayerCharacter* session = SessionCharacterOf(character);
  if (!session) return;
  const StorageId storageId = session->CurrentStorageId();
  if (!CanAccessStorage(character, storageId)) {
    SendServerGameMessage(character.NetworkEntity().OwnerConnectionId(), GameMessage::Type::CannotAccessStorage);
    return;
  }
  std::vector<CharacterItemPtr>& items = storageItems[storageId];
  usingStorageCharacters[storageId].insert(character.NetworkEntity().ObjectId());
  const ::Storage limits = GetStorage(storageId);
  PlainList<CharacterItemPtr> padded(items);
  CharacterInventoryExtension::FillEmptySlots(padded, limits.slotLimit > 0, limits.slotLimit);
  items = padded.Items();
  session->SetStorageItems(items);
}

void NetworkManager::CloseStorage(INetPlayerCharacter& character) {
  Varkendel::ISessionPlayerCharacter* session = SessionCharacterOf(character);
  if (!session) return;
  auto users = usingStorageCharacters.find(session->CurrentStorageId());
  if (users != usingStorageCharacters.end()) users->second.erase(character.NetworkEntity().ObjectId());
  session->SetStorageItems({});
}

bool NetworkManager::IsStorageEntityOpen(Varkendel::StorageEntity& /*storageEntity*/) {
  // Building storages open through the item moves, which are not available yet.
  return false;
}

void NetworkManager::MoveItemToStorage(INetPlayerCharacter& character, const StorageId& /*storageId*/,
                                       int16_t /*nonEquipIndex*/, int16_t /*amount*/, int16_t /*storageItemIndex*/) {
  NotAvailable(character, "Moving items into a storage");
}

void NetworkManager::MoveItemFromStorage(INetPlayerCharacter& character, const StorageId& /*storageId*/,
                                         int16_t /*storageItemIndex*/, int16_t /*amount*/, int16_t /*nonEquipIndex*/) {
  NotAvailable(character, "Taking items from a storage");
}

void NetworkManager::SwapOrMergeStorageItem(INetPlayerCharacter& character, const StorageId& /*storageId*/,
                                            int16_t /*fromIndex*/, int16_t /*toIndex*/) {
  NotAvailable(character, "Sorting a storage");
}

void NetworkManager::DepositGold(INetPlayerCharacter& character, int32_t /*amount*/) {
  NotAvailable(character, "The gold bank");
}

void NetworkManager::WithdrawGold(INetPlayerCharacter& character, int32_t /*amount*/) {
  NotAvailable(character, "The gold bank");
}

void NetworkManager::DepositGuildGold(INetPlayerCharacter& character, int32_t /*amount*/) {
  NotAvailable(character, "The guild bank");
}

void NetworkManager::WithdrawGuildGold(INetPlayerCharacter& character, int32_t /*amount*/) {
  NotAvailable(character, "The guild bank");
}

void NetworkManager::FindCharacters(INetPlayerCharacter& character, const std::string& /*characterName*/) {
  NotAvailable(character, "Searching characters");
}

// This manager keeps no friend lists.
void NetworkManager::AddFriend(INetPlayerCharacter& character, const std::string& /*friendCharacterId*/) {
  SendServerGameMessage(character.NetworkEntity().OwnerConnectionId(), GameMessage::Type::ServiceNotAvailable);
}

void NetworkManager::RemoveFriend(INetPlayerCharacter& character, const std::string& /*friendCharacterId*/) {
  SendServerGameMessage(character.NetworkEntity().OwnerConnectionId(), GameMessage::Type::ServiceNotAvailable);
}

void NetworkManager::GetFriends(INetPlayerCharacter& character) {
  SendServerGameMessage(character.NetworkEntity().OwnerConnectionId(), GameMessage::Type::ServiceNotAvailable);
}

void NetworkManager::HandleRequestCashShopInfo(Engine::NetMessage& message) {
  log.Warning(std::string(kLogTag) + "The cash shop is not available yet: a request of connection " +
              std::to_string(message.connection) + " is dropped");
}

void NetworkManager::HandleRequestCashShopBuy(Engine::NetMessage& message) {
  log.Warning(std::string(kLogTag) + "The cash shop is not available yet: a request of connection " +
              std::to_string(message.connection) + " is dropped");
}

}  // namespace GameAssets::Scripts::Avatar::LanGame::Networking
