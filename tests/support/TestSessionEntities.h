/*
 * Keeps entity state in public fields that a test can set or read directly, while the code under
 * test reaches the same state through the session interfaces. The character answers from its
 * record and logs teleports; the building counts construct and destroy calls; the storage building
 * adds a storage and an access flag. For the two buildings, `RegisterType` must run before a
 * template is copied, because it supplies the function that carries their fields over to the copy.
 * That function copies only chosen fields, so the rest start at their defaults.
 */
#pragma once

// Stand-ins for the world entities the sessions create and spawn: a player character with its
// record, a building, a storage building, a warp portal and an NPC. Each registers its type for
// template copies once.

#include <string>
#include <typeindex>
#include <vector>

#include "definitions/character/PlayerCharacterData.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/TextHash.h"
#include "engine/core/Transform.h"
#include "engine/net/NetworkBehaviour.h"
#include "kinds/damageable/DamageableHitBox.h"
#include "kinds/net_api/INetPlayerCharacter.h"
#include "kinds/types/GameEntityTypes.h"
#include "net/ISessionPlayerCharacter.h"
#include "net/ISocialPlayerCharacter.h"
#include "net/SessionEntities.h"

namespace TestSupport {

// A live player character: a networked behaviour holding its character record, its guild title,
// dealing link and game-master level.
class TestSessionCharacter : public Engine::NetworkBehaviour,
                             public Varkendel::INetPlayerCharacter,
                             public Varkendel::ISessionPlayerCharacter,
                             public Varkendel::ISocialPlayerCharacter {
 public:
  // Source of the id and name: `Id()` and `CharacterName()` read it at each call, so a change to
  // the record shows at once.
  PlayerCharacterData record;
  std::string guildName;
  bool dealing = false;
  uint8_t userLevel = 0;
  std::string userId;
  // Set by the test alone; `Teleport` doesn't touch it.
  bool warping = false;
  Varkendel::StorageId currentStorageId;
  // Holds the last list passed to `SetStorageItems`, which replaces the earlier one rather than
  // adding to it.
  std::vector<CharacterItemPtr> storageItems;
  // Every position asked for, in order, including repeats; the transform shows only the latest.
  std::vector<Engine::Vector3> teleports;

  std::string Id() const override { return record.Id(); }
  std::string CharacterName() const override { return record.CharacterName(); }
  Engine::NetworkBehaviour& NetworkEntity() override { return *this; }
  // Both overloads return the record itself, so what a caller writes through this one is what
  // `Id()` and the test see next.
  IPlayerCharacterData& CharacterRecord() override { return record; }
  const IPlayerCharacterData& CharacterRecord() const override { return record; }
  std::string UserId() const override { return userId; }
  void SetUserId(const std::string& value) override { userId = value; }
  bool IsWarping() const override { return warping; }
  void Teleport(const Engine::Vector3& position) override {
    teleports.push_back(position);
    GetTransform().SetPosition(position);
  }
  Varkendel::StorageId CurrentStorageId() const override { return currentStorageId; }
  void SetStorageItems(const std::vector<CharacterItemPtr>& items) override { storageItems = items; }
  bool trading = false;  // in a trade: storage moves must leave the carried items alone
  bool IsCarriedItemsLockedByTrade() const override { return trading; }
  std::string GuildName() const override { return guildName; }
  void SetGuildName(const std::string& value) override { guildName = value; }
  bool HasDealingCharacter() const override { return dealing; }
  uint8_t UserLevel() const override { return userLevel; }
};

// A placed building with its stored state in plain fields.
class TestBuildingEntity : public Varkendel::BuildingEntity, public Varkendel::IBuildingEntity {
 public:
  int32_t entityId = 0;
  std::string id, parentId, lockPassword, creatorId, creatorName, extraData;
  // Zero counts as destroyed, so a new building reports `IsBuildingDestroyed()` until a test or a
  // template gives it hit points.
  int32_t currentHp = 0;
  float remainsLifeTime = 0;
  bool isLocked = false;
  int constructCalls = 0;
  int destroyCalls = 0;

  std::string Id() const override { return id; }
  void SetId(std::string v) override { id = std::move(v); }
  std::string ParentId() const override { return parentId; }
  void SetParentId(std::string v) override { parentId = std::move(v); }
  int32_t EntityId() const override { return entityId; }
  void SetEntityId(int32_t v) override { entityId = v; }
  int32_t CurrentHp() const override { return currentHp; }
  void SetCurrentHp(int32_t v) override { currentHp = v; }
  float RemainsLifeTime() const override { return remainsLifeTime; }
  void SetRemainsLifeTime(float v) override { remainsLifeTime = v; }
  bool IsLocked() const override { return isLocked; }
  void SetIsLocked(bool v) override { isLocked = v; }
  std::string LockPassword() const override { return lockPassword; }
  void SetLockPassword(std::string v) override { lockPassword = std::move(v); }
  // Position and rotation live in the transform, not in fields of their own, so moving the object
  // and calling the setter can't disagree.
  Engine::Vector3 Position() const override { return GetTransform().Position(); }
  void SetPosition(Engine::Vector3 v) override { GetTransform().SetPosition(v); }
  Engine::Quaternion Rotation() const override { return GetTransform().Rotation(); }
  void SetRotation(Engine::Quaternion v) override { GetTransform().SetRotation(v); }
  std::string CreatorId() const override { return creatorId; }
  void SetCreatorId(std::string v) override { creatorId = std::move(v); }
  std::string CreatorName() const override { return creatorName; }
  void SetCreatorName(std::string v) override { creatorName = std::move(v); }
  std::string ExtraData() const override { return extraData; }
  void SetExtraData(std::string v) override { extraData = std::move(v); }
  // Only counts, so a test can tell whether the construct notice was sent and how often.
  void CallAllOnBuildingConstruct() override { ++constructCalls; }
  // Marks the building destroyed by emptying its hit points; the object itself stays, so a test
  // can still inspect it. A second call counts again: two calls leave `destroyCalls` at 2 and
  // `currentHp` at 0.
  void Destroy() override {
    ++destroyCalls;
    currentHp = 0;
  }
  // Derived from the hit points, so `SetCurrentHp(0)` reads as destroyed too, though
  // `destroyCalls` stays at 0.
  bool IsBuildingDestroyed() const override { return currentHp <= 0; }

  // May be called from every test that needs it: both registrations look first and do nothing if
  // the type is already known.
  static void RegisterType() {
    Register<TestBuildingEntity>("TestBuildingEntity");
    // Buildings are damageable: the hit box their entity adds is copied with their templates.
    if (!Engine::ComponentTypes::Find(std::type_index(typeid(Varkendel::DamageableHitBox))))
      Engine::ComponentTypes::Register<Varkendel::DamageableHitBox>("DamageableHitBox");
  }

 protected:
  template <class T>
  static void Register(const char* name) {
    if (Engine::ComponentTypes::Find(name)) return;
    // The casts are unchecked and rely on the registry passing two components of type `T`, the
    // type registered under this name.
    Engine::ComponentTypes::Register<T>(name, [](const Engine::Component& from, Engine::Component& to) {
      static_cast<T&>(to).CopyFrom(static_cast<const T&>(from));
    });
  }
  // Carries over what a template defines and leaves out what belongs to one placed building. A
  // template with `entityId` 7 and `currentHp` 100 gives a copy with those values, while these
  // fields of the copy keep their defaults: `id`, `parentId`, the lock, the creator,
  // `remainsLifeTime` and the call counts. A new field that templates should carry must be added
  // here.
  void CopyFrom(const TestBuildingEntity& from) {
    entityId = from.entityId;
    currentHp = from.currentHp;
    extraData = from.extraData;
  }
};

// A building with a storage.
class TestStorageEntity : public TestBuildingEntity, public Varkendel::IStorageEntity {
 public:
  ::Storage storage;
  bool canUseByEveryone = false;

  ::Storage StorageLimits() const override { return storage; }
  bool CanUseByEveryone() const override { return canUseByEveryone; }

  // Needs a copy function of its own, since the building's would leave out the storage and the
  // access flag.
  static void RegisterType() {
    if (Engine::ComponentTypes::Find("TestStorageEntity")) return;
    Engine::ComponentTypes::Register<TestStorageEntity>(
        "TestStorageEntity", [](const Engine::Component& from, Engine::Component& to) {
          auto& target = static_cast<TestStorageEntity&>(to);
          const auto& source = static_cast<const TestStorageEntity&>(from);
          // The building's part is copied first through the shared function, so a field added
          // there reaches storage buildings as well.
          target.CopyFrom(source);
          target.storage = source.storage;
          target.canUseByEveryone = source.canUseByEveryone;
        });
  }
};

}  // namespace TestSupport
