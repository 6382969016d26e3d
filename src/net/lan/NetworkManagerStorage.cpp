// The server's storages: opening and closing them, moving items between a character's inventory
// and a storage, sorting a storage, and the additions and take-outs of storage-holding
// buildings. Every change pads the storage to its slot limit and hands each character that has
// it open a copy of its own, so a shown list never changes behind the replication's back.

#include <algorithm>
#include <optional>
#include <utility>

#include "definitions/character/CharacterRelatesDataExtension.h"
#include "definitions/character/IPlayerCharacterData.h"
#include "definitions/character/RecordList.h"
#include "definitions/character/rules/CharacterInventoryExtension.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/BaseItem.h"
#include "definitions/stats/CharacterDataCache.h"
#include "definitions/stats/CharacterDataCacheManager.h"
#include "engine/net/NetworkIdentity.h"
#include "net/NetworkBehaviourExtensions.h"
#include "net/lan/NetworkManager.h"

namespace GameAssets::Scripts::Avatar::LanGame::Networking {

using ::GameMessage;
using Varkendel::INetPlayerCharacter;
using Varkendel::StorageId;
using Varkendel::StorageType;
using Inventory = CharacterInventoryExtension;
using Relates = CharacterRelatesDataExtension;

namespace {

// What the search for nearby entities adds to a distance, as the entities' own checks do.
constexpr float kStorageReachBuffer = 1.0f;

// The sign is tested before the cast, because a negative index turned into size_t becomes a huge
// number. With 5 entries, 0 to 4 pass while -1 and 5 fail. For the move targets below, an index
// that fails means "no particular slot" and is no error.
bool IsIndexOf(int32_t index, size_t count) { return index >= 0 && static_cast<size_t>(index) < count; }

// Both hold the same item; an empty slot holds no item, so it is never the same as another.
bool SameItem(const CharacterItemPtr& a, const CharacterItemPtr& b) {
  return Relates::NotEmptySlot(a) && Relates::NotEmptySlot(b) && a->dataId == b->dataId;
}

// The rules run on lists; a storage keeps a plain vector, written back when the rule is done.
class StorageList {
 public:
  // Works on a copy: the storage's own vector stays as it was until this object is destroyed. Code
  // that reads the vector in between sees the old entries.
  explicit StorageList(std::vector<CharacterItemPtr>& items) : items_(items), list_(items) {}
  // The write-back happens at the end of the scope, on early returns too. That is why the users of
  // this class put it in an inner block and call PadAndPublish only after that block: publishing
  // inside it would send the old list, and the later write-back would undo the padding.
  ~StorageList() { items_ = list_.Items(); }
  // Two copies would both write to the same vector, and the one destroyed last would wipe out the
  // changes of the other.
  StorageList(const StorageList&) = delete;
  StorageList& operator=(const StorageList&) = delete;

  PlainList<CharacterItemPtr>& operator*() { return list_; }
  PlainList<CharacterItemPtr>* operator->() { return &list_; }

 private:
  std::vector<CharacterItemPtr>& items_;
  PlainList<CharacterItemPtr> list_;
};

// A limit of 0 or less switches its test off; the two flags passed along say which limits count.
// Nothing is changed here, so callers ask this first and add the items afterwards.
bool Fits(const IList<CharacterItemPtr>& list, const ::Storage& limits, int32_t dataId, int32_t amount) {
  return !Inventory::IncreasingItemsWillOverwhelming(list, dataId, amount, limits.weightLimit > 0, limits.weightLimit,
                                                     Inventory::GetTotalItemWeight(list), limits.slotLimit > 0,
                                                     limits.slotLimit);
}

// An empty slot, or an item whose definition is not found, weighs 0. Otherwise the whole stack
// counts: 3 pieces of 0.5 weigh 1.5.
float WeightOf(const CharacterItemPtr& item) {
  const BaseItem* definition = Relates::NotEmptySlot(item) ? item->GetItem() : nullptr;
  return definition ? definition->GetWeight() * static_cast<float>(item->amount) : 0.0f;
}

// A swap trades two entries whole, so it takes no new slot on either side; the side that gains
// weight must stay within its weight limit (0 or less: none).
bool SwapFits(const IPlayerCharacterData& record, const IList<CharacterItemPtr>& storage, const ::Storage& limits,
              const CharacterItemPtr& carried, const CharacterItemPtr& stored, int32_t storageIndex) {
  // The list may be longer than the limit, and entries past it take no part in swaps: with a limit
  // of 10, index 9 is the last one allowed.
  if (limits.slotLimit > 0 && storageIndex >= limits.slotLimit) return false;
  const float gain = WeightOf(stored) - WeightOf(carried);  // what the character gains
  // A negative gain is weight that moves into the storage, so subtracting it adds. For a carried 8
  // against a stored 5, gain is -3, and a storage of 20 is tested as 23.
  if (gain < 0 && limits.weightLimit > 0 &&
      Inventory::GetTotalItemWeight(storage) - gain > static_cast<float>(limits.weightLimit))
    return false;
  // The opposite direction: the character gets heavier, so its cached total plus the gain is held
  // against its own limit. With equal weights neither test runs.
  if (gain > 0)
    if (const CharacterDataCache* cache = CharacterDataCacheManager::GetCaches(&record))
      if (cache->LimitItemWeight() > 0 && cache->TotalItemWeight() + gain > cache->LimitItemWeight()) return false;
  return true;
}

std::vector<CharacterItemPtr> CopyOf(const std::vector<CharacterItemPtr>& items) {
  std::vector<CharacterItemPtr> copy;
  copy.reserve(items.size());
  // A missing entry becomes an empty slot instead of being dropped, so the copy has the same
  // length and an index picked from the shown list names the same entry here.
  for (const CharacterItemPtr& item : items)
    copy.push_back(item ? item->Clone(false) : CharacterItem::CreateEmptySlot());
  return copy;
}

}  // namespace

// ---- shared steps ------------------------------------------------------------------------------

std::vector<CharacterItemPtr>& NetworkManager::StorageListOf(const StorageId& storageId) {
  // Asking for a storage that has no entry yet creates an empty list for it, so callers need no
  // separate step for a first use.
  return storageItems[storageId];
}

// A trading player's carried items stand still until the trade ends.
bool NetworkManager::IsTrading(INetPlayerCharacter& character) {
  const Varkendel::ISessionPlayerCharacter* session = SessionCharacterOf(character);
  return session && session->IsCarriedItemsLockedByTrade();
}

// The gate for requests made by a character: it yields the record only on the server, with access
// granted and the storage in reach. Null means stop. A refusal for access or distance has then
// already been told to the player, so callers must not send a second message.
IPlayerCharacterData* NetworkManager::StorageUser(INetPlayerCharacter& character, const StorageId& storageId) {
  if (!IsServer()) return nullptr;
  IPlayerCharacterData* record = CharacterRecordOf(character);
  if (!record) return nullptr;
  if (!CanAccessStorage(character, storageId)) {
    SendServerGameMessage(ConnectionOf(character), GameMessage::Type::CannotAccessStorage);
    return nullptr;
  }
  if (!WithinStorageReach(character, storageId)) return nullptr;
  return record;
}

// The reach of every other storage request: the conversation distance and the search buffer.
bool NetworkManager::WithinStorageReach(INetPlayerCharacter& character, const StorageId& storageId) {
  const Engine::Vector3 at = character.NetworkEntity().GetTransform().Position();
  std::optional<Engine::Vector3> anchor;
  // A building is measured from where it stands now. Any other storage has no position of its own,
  // so the spot where the character opened it, noted by OpenStorage, stands in for it.
  if (storageId.storageType == StorageType::Building) {
    Varkendel::IBuildingEntity* building = nullptr;
    if (TryGetBuildingEntity(storageId.storageOwnerId, building)) anchor = building->Position();
  } else if (auto it = storageOpenedAt_.find(character.NetworkEntity().ObjectId()); it != storageOpenedAt_.end()) {
    anchor = it->second;
  }
  if (!anchor) return true;  // opened by the server itself (an NPC's service) and never left
  const Varkendel::GameInstance* instance = CurrentGameInstance();
  // With a conversation distance of 2 the reach is 3, and exactly 3 still counts. Without a game
  // instance only the buffer of 1 remains.
  const float reach = (instance ? instance->conversationDistance : 0.0f) + kStorageReachBuffer;
  if (Engine::Vector3::Distance(at, *anchor) <= reach) return true;
  SendServerGameMessage(ConnectionOf(character), GameMessage::Type::CharacterIsTooFar);
  return false;
}

void NetworkManager::PadAndPublish(const StorageId& storageId) {
  const ::Storage limits = GetStorage(storageId);
  std::vector<CharacterItemPtr>& items = StorageListOf(storageId);
  {
    // The inner block ends before the copies are made, so the padded entries are back in items
    // when the loop below reads them.
    StorageList list(items);
    Inventory::FillEmptySlots(*list, limits.slotLimit > 0, limits.slotLimit);
  }
  auto users = usingStorageCharacters.find(storageId);
  if (users == usingStorageCharacters.end()) return;
  for (uint32_t objectId : users->second) {
    INetPlayerCharacter* user = nullptr;
    // An object id that no longer leads to a character is passed over, and the others still get
    // their copy.
    if (!Varkendel::NetworkBehaviourExtensions::TryGetEntityByObjectId(*this, objectId, user)) continue;
    // Each viewer gets a separate copy, so later edits of the storage's entries do not reach into
    // a list that was already handed out.
    if (Varkendel::ISessionPlayerCharacter* session = SessionCharacterOf(*user))
      session->SetStorageItems(CopyOf(items));
  }
}

// The storage interface carries no id, so the id is taken from the building side of the same
// object. A null entity or one that is no building gives false and leaves storageId untouched.
bool NetworkManager::BuildingStorageIdOf(Varkendel::IStorageEntity* storageEntity, StorageId& storageId) {
  const auto* building = dynamic_cast<const Varkendel::IBuildingSaveData*>(storageEntity);
  if (!building) return false;
  storageId = StorageId(StorageType::Building, building->Id());
  return true;
}

void NetworkManager::ForgetStorageUser(uint32_t objectId) {
  // Removes the character from every storage, but an emptied set stays in the map. Whoever asks
  // whether a storage is in use must therefore test the set for emptiness as well as look for the
  // key.
  for (auto& [storageId, users] : usingStorageCharacters) users.erase(objectId);
  storageOpenedAt_.erase(objectId);
}

// ---- opening and closing -------------------------------------------------------------------

void NetworkManager::OpenStorage(INetPlayerCharacter& character) {
  Varkendel::ISessionPlayerCharacter* session = SessionCharacterOf(character);
  if (!session) return;
  const StorageId storageId = session->CurrentStorageId();
  const uint32_t objectId = character.NetworkEntity().ObjectId();
  // Opening is checked for distance where it is asked for (a building, an NPC): the new storage
  // is reached from here.
  storageOpenedAt_.erase(objectId);
  if (!StorageUser(character, storageId)) return;
  // A character shows one storage: one it opened before and never closed lets go of it.
  ForgetStorageUser(objectId);
  // Must follow ForgetStorageUser, which erases this very entry. Later requests for a storage
  // without a building are measured from the position noted here.
  storageOpenedAt_[objectId] = character.NetworkEntity().GetTransform().Position();
  std::vector<CharacterItemPtr>& items = StorageListOf(storageId);
  usingStorageCharacters[storageId].insert(objectId);
  const ::Storage limits = GetStorage(storageId);
  {
    StorageList list(items);
    Inventory::FillEmptySlots(*list, limits.slotLimit > 0, limits.slotLimit);
  }
  // Only the character that opened the storage is sent a list, as its contents have not changed
  // for the others.
  session->SetStorageItems(CopyOf(items));
}

void NetworkManager::CloseStorage(INetPlayerCharacter& character) {
  Varkendel::ISessionPlayerCharacter* session = SessionCharacterOf(character);
  if (!session) return;
  ForgetStorageUser(character.NetworkEntity().ObjectId());
  session->SetStorageItems({});
}

bool NetworkManager::IsStorageEntityOpen(Varkendel::IStorageEntity* storageEntity) {
  StorageId storageId;
  if (!BuildingStorageIdOf(storageEntity, storageId)) return false;
  auto users = usingStorageCharacters.find(storageId);
  return users != usingStorageCharacters.end() && !users->second.empty();
}

std::vector<CharacterItemPtr>& NetworkManager::GetStorageEntityItems(Varkendel::IStorageEntity* storageEntity) {
  StorageId storageId;
  if (!BuildingStorageIdOf(storageEntity, storageId)) {
    // One member list serves every entity that is no building. It is cleared on each such call, so
    // whatever a caller put there is gone at the next one.
    detachedStorageItems_.clear();
    return detachedStorageItems_;
  }
  return StorageListOf(storageId);
}

// ---- moves of a character --------------------------------------------------------------------

void NetworkManager::MoveItemToStorage(INetPlayerCharacter& character, const StorageId& storageId,
                                       int16_t nonEquipIndex, int16_t amount, int16_t storageItemIndex) {
  // Two kinds of move share this handler. A target slot holding something else, or nothing, is
  // swapped whole; a target with the same item, or an index outside the list, adds the amount
  // wherever the storage has room.
  IPlayerCharacterData* record = StorageUser(character, storageId);
  if (!record || IsTrading(character)) return;
  IList<CharacterItemPtr>& inventory = record->NonEquipItems();
  if (amount <= 0 || !IsIndexOf(nonEquipIndex, inventory.Count())) return;
  const ::Storage limits = GetStorage(storageId);
  {
    StorageList list(StorageListOf(storageId));
    const CharacterItemPtr carried = inventory.At(static_cast<size_t>(nonEquipIndex));
    if (IsIndexOf(storageItemIndex, list->Count()) &&
        !SameItem(list->At(static_cast<size_t>(storageItemIndex)), carried)) {
      // Onto a slot that holds something else (or nothing): the two entries trade places whole.
      const CharacterItemPtr stored = list->At(static_cast<size_t>(storageItemIndex));
      // The amount plays no part in a swap: a request for 3 out of a stack of 10 onto an empty
      // slot moves all 10.
      if (SwapFits(*record, *list, limits, carried, stored, storageItemIndex)) {
        list->Set(static_cast<size_t>(storageItemIndex), carried ? carried : CharacterItem::CreateEmptySlot());
        inventory.Set(static_cast<size_t>(nonEquipIndex), stored ? stored : CharacterItem::CreateEmptySlot());
        Inventory::FillEmptySlots(*record, true);
      }
    } else if (Relates::NotEmptySlot(carried) && carried->amount >= amount) {
      CharacterItemPtr moving = carried->Clone(true);
      moving->amount = amount;
      // The inventory gives up its items only after the storage has taken them. In the other
      // order, a refusal by the storage would destroy them.
      if (Fits(*list, limits, moving->dataId, amount) && Inventory::IncreaseItems(*list, *moving)) {
        Inventory::DecreaseItemsByIndex(*record, nonEquipIndex, amount);
        Inventory::FillEmptySlots(*record, true);
      }
    }
  }
  PadAndPublish(storageId);
}

void NetworkManager::MoveItemFromStorage(INetPlayerCharacter& character, const StorageId& storageId,
                                         int16_t storageItemIndex, int16_t amount, int16_t nonEquipIndex) {
  IPlayerCharacterData* record = StorageUser(character, storageId);
  if (!record || IsTrading(character)) return;
  // The index is checked on the vector itself before a StorageList is made, so a bad request
  // leaves without a write-back or a publish.
  if (amount <= 0 || !IsIndexOf(storageItemIndex, StorageListOf(storageId).size())) return;
  const ::Storage limits = GetStorage(storageId);
  IList<CharacterItemPtr>& inventory = record->NonEquipItems();
  {
    StorageList list(StorageListOf(storageId));
    const CharacterItemPtr stored = list->At(static_cast<size_t>(storageItemIndex));
    const bool toSlot = IsIndexOf(nonEquipIndex, inventory.Count());
    // The mirror of MoveItemToStorage: an index outside the inventory, or one holding the same
    // item, lets the amount go wherever it fits, tested against the character's limits instead of
    // the storage's.
    if (!toSlot || SameItem(inventory.At(static_cast<size_t>(nonEquipIndex)), stored)) {
      if (Relates::NotEmptySlot(stored) && stored->amount >= amount &&
          !Inventory::IncreasingItemsWillOverwhelming(*record, stored->dataId, amount)) {
        CharacterItemPtr moving = stored->Clone(true);
        moving->amount = amount;
        // The character receives first and the storage is reduced only on success, so a failed
        // increase costs nothing.
        if (Inventory::IncreaseItems(*record, *moving))
          Inventory::DecreaseItemsByIndex(*list, storageItemIndex, amount, limits.slotLimit > 0);
      }
    } else {
      // Onto an inventory slot that holds something else (or nothing): the entries trade places.
      const CharacterItemPtr carried = inventory.At(static_cast<size_t>(nonEquipIndex));
      if (SwapFits(*record, *list, limits, carried, stored, storageItemIndex)) {
        inventory.Set(static_cast<size_t>(nonEquipIndex), stored ? stored : CharacterItem::CreateEmptySlot());
        list->Set(static_cast<size_t>(storageItemIndex), carried ? carried : CharacterItem::CreateEmptySlot());
      }
    }
  }
  Inventory::FillEmptySlots(*record, true);
  PadAndPublish(storageId);
}

void NetworkManager::SwapOrMergeStorageItem(INetPlayerCharacter& character, const StorageId& storageId,
                                            int16_t fromIndex, int16_t toIndex) {
  // Trading is not asked about here, because the carried items are not touched. Weight and slot
  // limits are not tested either, since the total in the storage stays the same.
  if (!StorageUser(character, storageId)) return;
  {
    StorageList list(StorageListOf(storageId));
    if (!IsIndexOf(fromIndex, list->Count()) || !IsIndexOf(toIndex, list->Count()) || fromIndex == toIndex) return;
    const auto from = static_cast<size_t>(fromIndex);
    const auto to = static_cast<size_t>(toIndex);
    const CharacterItemPtr fromItem = list->At(from);
    const CharacterItemPtr toItem = list->At(to);
    // If either stack is full, merging would gain nothing, so the two trade places like different
    // items do.
    if (SameItem(fromItem, toItem) && !fromItem->IsFull() && !toItem->IsFull()) {
      const int32_t maxStack = std::max<int32_t>(1, toItem->GetMaxStack());
      const int32_t sum = static_cast<int32_t>(fromItem->amount) + toItem->amount;
      // With a maximum of 20, moving 15 onto 12 gives 27: the target is filled to 20 and 7 stay
      // behind. Moving 5 onto 12 gives 17, and the source slot becomes empty.
      if (sum > maxStack) {
        toItem->amount = static_cast<int16_t>(maxStack);
        fromItem->amount = static_cast<int16_t>(sum - maxStack);
        list->Set(to, toItem);
        list->Set(from, fromItem);
      } else {
        toItem->amount = static_cast<int16_t>(sum);
        list->Set(to, toItem);
        list->Set(from, CharacterItem::CreateEmptySlot());
      }
    } else {
      list->Set(from, toItem);
      list->Set(to, fromItem);
    }
  }
  PadAndPublish(storageId);
}

// ---- what storage buildings use -------------------------------------------------------------

void NetworkManager::IncreaseStorageItems(const StorageId& storageId, const CharacterItem& addingItem,
                                          const IncreaseStorageItemsCallback& callback) {
  // No character stands behind this call, so access and reach are not tested; only the storage's
  // own limits decide. The callback, where given, is answered on each path, including this early
  // one.
  if (!Relates::NotEmptySlot(&addingItem)) {
    if (callback) callback(false);
    return;
  }
  const ::Storage limits = GetStorage(storageId);
  bool added = false;
  {
    StorageList list(StorageListOf(storageId));
    added = Fits(*list, limits, addingItem.dataId, addingItem.amount) && Inventory::IncreaseItems(*list, addingItem);
  }
  // Called after the new entries are written back but before padding and publishing. A change the
  // callback itself makes to this storage is therefore still included in what the viewers get.
  if (callback) callback(added);
  PadAndPublish(storageId);
}

void NetworkManager::DecreaseStorageItems(const StorageId& storageId, int32_t dataId, int16_t amount,
                                          const DecreaseStorageItemsCallback& callback) {
  // Taking nothing (or less) is no take-out.
  if (amount <= 0) {
    if (callback) callback(false, {});
    return;
  }
  const ::Storage limits = GetStorage(storageId);
  Inventory::DecreasedSlots taken;
  bool decreased = false;
  {
    StorageList list(StorageListOf(storageId));
    // Fills taken with the slots the items came from and the count for each, which the callback
    // needs beside the plain yes or no.
    decreased = Inventory::DecreaseItems(*list, dataId, amount, limits.slotLimit > 0, taken);
  }
  if (callback) {
    std::map<int32_t, int16_t> perIndex;
    for (const auto& [index, count] : taken) perIndex[index] = count;
    callback(decreased, perIndex);
  }
  PadAndPublish(storageId);
}

}  // namespace GameAssets::Scripts::Avatar::LanGame::Networking
