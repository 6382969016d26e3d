/*
 * Serves buildings, storages and gold from plain maps, so server entities can run without a
 * database. A piece is built from its template, filled from the saved record, spawned and then
 * kept by id; access checks and storage limits for buildings go back to that live piece. Storages
 * are keyed by the text of their StorageId, and the same key links the items, the characters who
 * have them open and the views refreshed after a move. Opening and closing take the storage from
 * the character's session, so its current storage id must be set before either call.
 */
#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "definitions/character/IPlayerCharacterData.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/net/NetGameManager.h"
#include "entities/building/GameBuildingEntity.h"
#include "entities/building/IBuildingNetwork.h"
#include "kinds/net_api/IGameNetworkManager.h"
#include "kinds/net_api/INetPlayerCharacter.h"
#include "net/ISessionPlayerCharacter.h"
#include "net/SessionEntities.h"
#include "support/EntityTemplates.h"

namespace TestSupport {

// Stands in for the network manager's building services on a server: it creates pieces from the
// templates it is given (spawned on the world's network manager) and destroys them by id, keeps
// every storage's items and users in memory with the access rules of the game's manager (a
// building's creator or anyone when it allows everyone, the guild's members, the player's own),
// and a bank of gold per user. It registers as its world's building services while it lives.
class FakeBuildingNetwork : public Varkendel::IBuildingNetwork {
 public:
  using StorageId = Varkendel::StorageId;
  using StorageType = Varkendel::StorageType;

  // The piece templates by the entity id their pieces carry.
  std::map<int32_t, EntityTemplate> templates;
  // The fake adds a piece here only after it has spawned, and DestroyBuildingEntity removes it.
  std::map<std::string, Engine::Ref<Varkendel::BuildingEntity>> buildings;
  std::map<std::string, std::vector<CharacterItemPtr>> storages;  // by StorageId::GetId
  std::map<std::string, std::set<std::string>> users;             // character ids by storage
  std::map<std::string, int32_t> bank;                            // gold by user id
  // Holds creations, destructions, storage openings and closings, deposits and withdrawals as a
  // word and its argument, such as "Deposit 30". Item moves, access checks and look-ups leave no
  // entry.
  std::vector<std::string> calls;
  // The characters whose storage views this fake refreshes after a move.
  std::vector<Varkendel::INetPlayerCharacter*> viewers;

  // Both references are kept, so the world and the manager must outlive this object; the
  // destructor still uses the world to unregister.
  FakeBuildingNetwork(Engine::World& world, Engine::NetGameManager& manager) : world_(world), manager_(manager) {
    world_.RegisterSingle<Varkendel::IBuildingNetwork>(this);
  }
  ~FakeBuildingNetwork() override { world_.UnregisterSingle<Varkendel::IBuildingNetwork>(this); }
  // The world holds this object's address, which a copy would not share, so copying is ruled out.
  FakeBuildingNetwork(const FakeBuildingNetwork&) = delete;
  FakeBuildingNetwork& operator=(const FakeBuildingNetwork&) = delete;

  // The template registered under the entity id of the piece it builds.
  void AddTemplate(const EntityTemplate& t, int32_t entityId) { templates[entityId] = t; }

  // Gives null both for an unknown id and for an entry whose reference no longer yields a piece.
  Varkendel::BuildingEntity* FindBuilding(const std::string& id) override {
    auto it = buildings.find(id);
    return it == buildings.end() ? nullptr : it->second.Get();
  }
  // Returns null when no template has the record's entity id, when the id already has a piece, or
  // when the spawn is refused. The attempt is logged before these checks, so refused creations
  // show up in calls too.
  Varkendel::IBuildingEntity* CreateBuildingEntity(const Varkendel::IBuildingSaveData& record) override {
    calls.push_back("Create " + std::to_string(record.EntityId()));
    auto found = templates.find(record.EntityId());
    if (found == templates.end() || FindBuilding(record.Id())) return nullptr;
    Engine::World::Scope scope(world_);
    // Build hands back an object that is already active, so the setters below act on an active
    // piece, not on one still being assembled.
    Engine::GameObject* go = found->second.Build(world_);
    go->GetTransform().SetPosition(record.Position());
    go->GetTransform().SetRotation(record.Rotation());
    // The template's fill has to add a GameBuildingEntity, as the piece is used directly from here
    // on.
    auto* piece = go->GetComponent<Varkendel::GameBuildingEntity>();
    // The whole record is copied before Spawn, so the piece is spawned with its saved id, owner,
    // lock and hit points rather than with template defaults.
    piece->SetId(record.Id());
    piece->SetParentId(record.ParentId());
    piece->SetCurrentHp(record.CurrentHp());
    piece->SetRemainsLifeTime(record.RemainsLifeTime());
    piece->SetIsLocked(record.IsLocked());
    piece->SetLockPassword(record.LockPassword());
    piece->SetCreatorId(record.CreatorId());
    piece->SetCreatorName(record.CreatorName());
    piece->SetExtraData(record.ExtraData());
    if (!manager_.Spawn(*go)) return nullptr;
    buildings[record.Id()] = Engine::Ref<Varkendel::BuildingEntity>(piece);
    // Comes after the piece is stored, so whatever reacts to the construction can already find it
    // by id.
    piece->CallAllOnBuildingConstruct();
    return piece;
  }
  // An unknown id is logged and otherwise ignored.
  void DestroyBuildingEntity(const std::string& id) override {
    calls.push_back("Destroy " + id);
    auto it = buildings.find(id);
    if (it == buildings.end()) return;
    // The cast gives null when the piece is already gone; the entry is erased either way, which
    // frees the id for a new piece.
    if (auto* piece = dynamic_cast<Varkendel::IBuildingEntity*>(it->second.Get())) piece->Destroy();
    buildings.erase(it);
  }

  // The storage interface is cast across to the save data to learn the piece's id. Closing leaves
  // an empty set behind, so a found entry alone doesn't mean that someone has the storage open.
  bool IsStorageEntityOpen(Varkendel::IStorageEntity* storage) override {
    auto* piece = dynamic_cast<Varkendel::IBuildingSaveData*>(storage);
    if (!piece) return false;
    auto it = users.find(BuildingStorage(piece->Id()).GetId());
    return it != users.end() && !it->second.empty();
  }
  // The returned list is a copy, but its pointers are shared with the stored stacks. Asking for a
  // storage not used before creates an empty list for it.
  std::vector<CharacterItemPtr> GetStorageEntityItems(Varkendel::IStorageEntity* storage) override {
    auto* piece = dynamic_cast<Varkendel::IBuildingSaveData*>(storage);
    return piece ? storages[BuildingStorage(piece->Id()).GetId()] : std::vector<CharacterItemPtr>{};
  }
  // Adds a copy of the item as a new entry and does not merge it into a stack of the same kind.
  // The callback runs before this returns and gets whether the item went in.
  void IncreaseStorageItems(const StorageId& storageId, const CharacterItem& item,
                            const IncreaseCallback& callback) override {
    std::vector<CharacterItemPtr>& items = storages[storageId.GetId()];
    const Storage limits = GetStorage(storageId);
    // A slot limit of zero or less means no limit. With a limit of 2, an item goes in while the
    // list holds 1 and is refused once it holds 2.
    const bool fits = limits.slotLimit <= 0 || static_cast<int16_t>(items.size()) < limits.slotLimit;
    if (fits) items.push_back(std::make_shared<CharacterItem>(item));
    if (callback) callback(fits);
  }
  // Takes the amount from matching stacks, front to back. With stacks of 3 and 5 and an amount of
  // 6, the first gives 3 and the second 3, leaving one stack of 2. If the stacks hold less than
  // asked, all of them are used up and the rest is dropped without a report.
  void DecreaseStorageItems(const StorageId& storageId, int32_t dataId, int16_t amount) override {
    std::vector<CharacterItemPtr>& items = storages[storageId.GetId()];
    for (CharacterItemPtr& stack : items) {
      if (amount <= 0) break;
      if (!stack || stack->dataId != dataId) continue;
      const int16_t taken = std::min(amount, stack->amount);
      stack->amount = static_cast<int16_t>(stack->amount - taken);
      amount = static_cast<int16_t>(amount - taken);
    }
    // Erasing waits until the loop is done, so the list is not changed while it is walked. Null
    // entries and empty stacks of any item go as well.
    std::erase_if(items, [](const CharacterItemPtr& stack) { return !stack || stack->amount <= 0; });
  }
  bool CanAccessStorage(Varkendel::INetPlayerCharacter& character, const StorageId& storageId) override {
    auto* session = dynamic_cast<Varkendel::ISessionPlayerCharacter*>(&character);
    switch (storageId.storageType) {
      case StorageType::Building: {
        // A missing building, or one that is no storage, makes both casts null. Since piece is
        // cast from storage, a piece that is set means storage can be used too.
        auto* storage = dynamic_cast<Varkendel::IStorageEntity*>(FindBuilding(storageId.storageOwnerId));
        auto* piece = dynamic_cast<Varkendel::IBuildingEntity*>(storage);
        return piece && !piece->IsBuildingDestroyed() &&
               (piece->IsCreator(character.Id()) || storage->CanUseByEveryone());
      }
      case StorageType::Guild:
        // The owner id is the guild id in decimal, so guild 7 matches "7". An id of zero or less
        // counts as no guild and gets no access.
        return session && session->CharacterRecord().GuildId() > 0 &&
               std::to_string(session->CharacterRecord().GuildId()) == storageId.storageOwnerId;
      case StorageType::Player:
        // A session without a user id is refused before the comparison, so it can't match a
        // storage that has no owner id.
        return session && !session->UserId().empty() && session->UserId() == storageId.storageOwnerId;
      case StorageType::None: break;
    }
    return false;
  }
  Storage GetStorage(const StorageId& storageId) override {
    // Guild and player storages share one fixed limit; only a building's limits come from its
    // piece.
    if (storageId.storageType != StorageType::Building) return Storage{20, 10};
    auto* storage = dynamic_cast<Varkendel::IStorageEntity*>(FindBuilding(storageId.storageOwnerId));
    return storage ? storage->StorageLimits() : Storage{};
  }
  // Expects the session's current storage id to be set already. The users are a set, so opening
  // the same storage twice still counts the character once.
  void OpenStorage(Varkendel::INetPlayerCharacter& character) override {
    auto* session = dynamic_cast<Varkendel::ISessionPlayerCharacter*>(&character);
    if (!session) return;
    const std::string id = session->CurrentStorageId().GetId();
    calls.push_back("Open " + id);
    users[id].insert(character.Id());
    session->SetStorageItems(storages[id]);
  }
  // Reads the current storage id to know which storage to leave, so the caller must clear that id
  // only afterwards. With no storage open, nothing is changed or logged.
  void CloseStorage(Varkendel::INetPlayerCharacter& character) override {
    auto* session = dynamic_cast<Varkendel::ISessionPlayerCharacter*>(&character);
    if (!session || session->CurrentStorageId().storageType == StorageType::None) return;
    const std::string id = session->CurrentStorageId().GetId();
    calls.push_back("Close " + id);
    users[id].erase(character.Id());
    // Empties only the character's view; the stored items stay.
    session->SetStorageItems({});
  }
  // Appends to the end of the storage, whatever storage index is asked for. Of a carried stack of
  // 10, moving 4 stores a new stack of 4 and puts one of 6 in the carried slot; moving all 10
  // removes the slot.
  void MoveItemToStorage(Varkendel::INetPlayerCharacter& character, const StorageId& storageId, int16_t nonEquipIndex,
                         int16_t amount, int16_t /*storageItemIndex*/) override {
    IPlayerCharacterData* record = RecordOf(character);
    if (!record || !CanAccessStorage(character, storageId)) return;
    const CharacterItemPtr carried = record->NonEquipItems()[nonEquipIndex];
    // Both halves are new objects, so the carried stack itself is not altered and other holders of
    // its pointer keep the old amount.
    auto moved = std::make_shared<CharacterItem>(*carried);
    moved->amount = amount;
    auto left = std::make_shared<CharacterItem>(*carried);
    left->amount = static_cast<int16_t>(left->amount - amount);
    storages[storageId.GetId()].push_back(moved);
    if (left->amount <= 0) record->NonEquipItems().RemoveAt(nonEquipIndex);
    else record->NonEquipItems().Set(nonEquipIndex, left);
    Refresh(storageId);
  }
  // Adds the taken part to the carried items without regard to the requested carried index. An
  // index past the end of the storage does nothing.
  void MoveItemFromStorage(Varkendel::INetPlayerCharacter& character, const StorageId& storageId,
                           int16_t storageItemIndex, int16_t amount, int16_t /*nonEquipIndex*/) override {
    IPlayerCharacterData* record = RecordOf(character);
    std::vector<CharacterItemPtr>& items = storages[storageId.GetId()];
    if (!record || !CanAccessStorage(character, storageId) || storageItemIndex >= static_cast<int16_t>(items.size()))
      return;
    const CharacterItemPtr stored = items[storageItemIndex];
    auto moved = std::make_shared<CharacterItem>(*stored);
    moved->amount = amount;
    // A new record, so the users' synced views see the change.
    auto left = std::make_shared<CharacterItem>(*stored);
    left->amount = static_cast<int16_t>(left->amount - amount);
    record->NonEquipItems().Add(moved);
    // Erasing an emptied slot moves the later ones down by one, so storage indexes read before the
    // move may no longer fit.
    if (left->amount <= 0) items.erase(items.begin() + storageItemIndex);
    else items[storageItemIndex] = left;
    Refresh(storageId);
  }
  // Exchanges the two slots whatever they hold, so two stacks of the same item trade places and
  // stay separate.
  void SwapOrMergeStorageItem(Varkendel::INetPlayerCharacter& character, const StorageId& storageId, int16_t fromIndex,
                              int16_t toIndex) override {
    std::vector<CharacterItemPtr>& items = storages[storageId.GetId()];
    if (!CanAccessStorage(character, storageId) || fromIndex >= static_cast<int16_t>(items.size()) ||
        toIndex >= static_cast<int16_t>(items.size()))
      return;
    std::swap(items[fromIndex], items[toIndex]);
    Refresh(storageId);
  }
  // Moves gold from the character to its user's bank entry. With 100 carried and 20 banked, a
  // deposit of 30 leaves 70 and 50, and 50 is shown as the user's gold. Asking for more than is
  // carried changes nothing and sends a message.
  void DepositGold(Varkendel::INetPlayerCharacter& character, int32_t amount) override {
    calls.push_back("Deposit " + std::to_string(amount));
    if (amount < 1) return;  // the network manager refuses it, as the real one does
    IPlayerCharacterData* record = RecordOf(character);
    auto* session = dynamic_cast<Varkendel::ISessionPlayerCharacter*>(&character);
    if (!record || !session) return;
    if (record->Gold() < amount) return Refuse(character, GameMessage::Type::NotEnoughGoldToDeposit);
    record->SetGold(record->Gold() - amount);
    bank[session->UserId()] += amount;
    record->SetUserGold(bank[session->UserId()]);
  }
  void WithdrawGold(Varkendel::INetPlayerCharacter& character, int32_t amount) override {
    calls.push_back("Withdraw " + std::to_string(amount));
    if (amount < 1) return;
    IPlayerCharacterData* record = RecordOf(character);
    auto* session = dynamic_cast<Varkendel::ISessionPlayerCharacter*>(&character);
    if (!record || !session) return;
    // A user without a bank entry gets one of 0 here, so any withdrawal of 1 or more is refused.
    if (bank[session->UserId()] < amount) return Refuse(character, GameMessage::Type::NotEnoughGoldToWithdraw);
    bank[session->UserId()] -= amount;
    record->SetGold(record->Gold() + amount);
    record->SetUserGold(bank[session->UserId()]);
  }

  // The one place that forms a building's storage id, so opening, reading and testing a storage
  // agree on its key.
  static StorageId BuildingStorage(const std::string& id) { return StorageId(StorageType::Building, id); }

 private:
  // Points at the session's own record, not a copy, so changes through it reach the character.
  // Null for a character that has no session interface.
  static IPlayerCharacterData* RecordOf(Varkendel::INetPlayerCharacter& character) {
    auto* session = dynamic_cast<Varkendel::ISessionPlayerCharacter*>(&character);
    return session ? &session->CharacterRecord() : nullptr;
  }
  // Looks up the message service at each refusal; in a world without one the refusal passes
  // silently.
  void Refuse(Varkendel::INetPlayerCharacter& character, GameMessage::Type code) {
    if (auto* messages = world_.Single<Varkendel::IGameNetworkManager>())
      messages->SendServerGameMessage(character.NetworkEntity().OwnerConnectionId(), code);
  }
  // Every user of the storage sees its items again.
  void Refresh(const StorageId& storageId) {
    // Only characters the test has put in viewers are refreshed, and of those only the ones whose
    // current storage has this key. Being listed in users is not enough.
    const std::string id = storageId.GetId();
    for (Varkendel::INetPlayerCharacter* character : viewers)
      if (auto* session = dynamic_cast<Varkendel::ISessionPlayerCharacter*>(character);
          session && session->CurrentStorageId().GetId() == id)
        session->SetStorageItems(storages[id]);
  }

  Engine::World& world_;
  Engine::NetGameManager& manager_;
};

}  // namespace TestSupport
