/*
 * Carries a summon record through its life: from a data id to a template, from the template to a
 * live networked monster, and for pets back to an inventory item. MakeCache resolves the template
 * that Summon instantiates and spawns; Summon then binds the live entity and its object id,
 * through which CacheEntity can find it again. The value accessors prefer that live entity, and
 * Update copies their results into the stored fields so that they outlast it. ShouldRemove only
 * answers whether the record is finished; UnSummon reads the last live values before it sends the
 * monster away.
 */
#include "definitions/character/CharacterSummon.h"

#include "definitions/character/CharacterItem.h"
#include "definitions/character/ICharacterData.h"
#include "definitions/character/SummonEntities.h"
#include "definitions/character/rules/CharacterInventoryExtension.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/IPetItem.h"
#include "definitions/items/ItemExtension.h"
#include "definitions/skills/BaseSkill.h"
#include "definitions/world/SpawnAreaEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/NetworkIdentity.h"

using Varkendel::BaseCharacterEntity;
using Varkendel::GameInstance;

namespace {
// The live monster entities implement the character interface.
const ICharacterData* LiveData(const BaseCharacterEntity* entity) {
  // The cast of a null entity gives null, so the accessors below need no separate check before
  // they fall back to stored fields.
  return dynamic_cast<const ICharacterData*>(entity);
}

// Null when no world is up; callers treat that like a world without a spawn network.
Varkendel::ISpawnNetwork* Network() {
  Engine::World* world = Engine::World::CurrentOrNull();
  return world ? world->Single<Varkendel::ISpawnNetwork>() : nullptr;
}
}  // namespace

const CharacterSummon& CharacterSummon::Empty() {
  // Built on the first call and shared by all callers, hence const.
  static const CharacterSummon empty;
  return empty;
}

std::shared_ptr<CharacterSummon> CharacterSummon::Create(SummonType type, int32_t dataId) {
  // The remaining fields keep their defaults: no object id, no time left and zero level, exp and
  // pools.
  auto record = std::make_shared<CharacterSummon>();
  record->type = type;
  record->dataId = dataId;
  return record;
}

void CharacterSummon::MakeCache() const {
  // The key is `dataId` alone, so `type` must be set before the first lookup. A fresh record with
  // `dataId` 0 matches the initial key and keeps null pointers without searching.
  if (dirtyDataId_ == dataId) return;
  // Stored before the lookup, so a failed search is remembered too and not repeated until `dataId`
  // changes.
  dirtyDataId_ = dataId;
  cacheSkill_ = nullptr;
  cachePetItem_ = nullptr;
  cachePrefab_ = nullptr;
  switch (type) {
    case SummonType::Pet: {
      BaseItem* item = GameInstance::Items().Find(dataId);
      // For a pet, `dataId` is an item id; an item of another kind leaves both the pet item and
      // the prefab null, and Summon then does nothing.
      if (ItemExtension::IsPet(item)) cachePetItem_ = dynamic_cast<IPetItem*>(item);
      if (cachePetItem_) cachePrefab_ = cachePetItem_->GetPetEntity();
      break;
    }
    case SummonType::Skill:
      cacheSkill_ = GameInstance::Skills().Find(dataId);
      if (cacheSkill_) cachePrefab_ = cacheSkill_->GetSummon().MonsterEntity();
      break;
    default: break;
  }
}

BaseSkill* CharacterSummon::GetSkill() const {
  MakeCache();
  return cacheSkill_;
}
IPetItem* CharacterSummon::GetPetItem() const {
  MakeCache();
  return cachePetItem_;
}
BaseCharacterEntity* CharacterSummon::GetPrefab() const {
  MakeCache();
  return cachePrefab_;
}

int16_t CharacterSummon::Level() const {
  // Asks CacheEntity each time, so the answer switches to the stored field as soon as no live
  // entity can be found.
  const ICharacterData* live = LiveData(CacheEntity());
  return live ? live->Level() : level;
}
int32_t CharacterSummon::Exp() const {
  const ICharacterData* live = LiveData(CacheEntity());
  return live ? live->Exp() : exp;
}
int32_t CharacterSummon::CurrentHp() const {
  const ICharacterData* live = LiveData(CacheEntity());
  return live ? live->CurrentHp() : currentHp;
}
int32_t CharacterSummon::CurrentMp() const {
  const ICharacterData* live = LiveData(CacheEntity());
  return live ? live->CurrentMp() : currentMp;
}

void CharacterSummon::Update(float deltaTime) {
  // With 5 seconds left, two updates of 3 give 2 and then -1, and ShouldRemove turns true on the
  // second.
  if (type == SummonType::Skill) summonRemainsDuration -= deltaTime;
  // Without a live entity each accessor returns the stored field itself, so these four assignments
  // change nothing and the last known values stay.
  level = Level();
  exp = Exp();
  currentHp = CurrentHp();
  currentMp = CurrentMp();
}

bool CharacterSummon::ShouldRemove() const {
  // Health counts only on a live monster; a stored `currentHp` of 0 does not by itself end a
  // record.
  const ICharacterData* live = LiveData(CacheEntity());
  if (live && live->CurrentHp() <= 0) return true;
  return type == SummonType::Skill && summonRemainsDuration <= 0;
}

BaseCharacterEntity* CharacterSummon::CacheEntity() const {
  // An `objectId` of 0 means there is nothing to look up. A failed lookup leaves the reference
  // empty, so the next call tries again.
  if (!cacheEntity_ && objectId != 0) {
    Varkendel::ISpawnNetwork* network = Network();
    Engine::NetGameManager* manager = network ? network->GameManager() : nullptr;
    if (manager) cacheEntity_ = manager->FindSpawned<BaseCharacterEntity>(objectId);
  }
  return cacheEntity_.Get();
}

void CharacterSummon::Summon(Varkendel::BaseCharacterEntity* summoner, int16_t summonLevel, float duration) {
  BaseCharacterEntity* prefab = GetPrefab();
  auto* placer = dynamic_cast<ISummoner*>(summoner);
  if (!prefab || !placer) return;
  Varkendel::ISpawnNetwork* network = Network();
  if (!network) {
    Engine::Log::Error("Cannot summon '" + prefab->GetGameObject().Name() + "', no network manager");
    return;
  }
  Engine::GameObject* made =
      Engine::Instantiate(prefab->GetGameObject(), placer->GetSummonPosition(), placer->GetSummonRotation());
  // Kept inactive while its components are checked, so a refused copy can be destroyed before it
  // is spawned on the network.
  made->SetActive(false);
  // Only a monster can be summoned: a template of any other character is refused before it is
  // seen by anyone.
  auto* entity = made->GetComponent<BaseCharacterEntity>();
  auto* monster = dynamic_cast<ISummonedMonster*>(entity);
  if (!monster) {
    Engine::Log::Error("Cannot summon '" + prefab->GetGameObject().Name() + "', it is no monster");
    made->GetWorld().DestroyImmediate(made);
    return;
  }
  network->SpawnOwnedByServer(*entity);
  // Bound directly, so CacheEntity needs no network lookup for a monster spawned here.
  cacheEntity_ = entity;
  monster->Summon(summoner, type, summonLevel);
  const Engine::NetworkIdentity* identity = made->GetComponent<Engine::NetworkIdentity>();
  // Without a network identity the id is 0, and CacheEntity cannot find the monster again once
  // this binding is gone.
  objectId = identity ? identity->ObjectId() : 0;
  summonRemainsDuration = duration;
}

void CharacterSummon::Summon(Varkendel::BaseCharacterEntity* summoner, int16_t summonLevel, float duration,
                             int32_t summonExp) {
  Summon(summoner, summonLevel, duration);
  // A refused summon on a record with no bound entity leaves this cast null, and `summonExp` is
  // dropped.
  if (auto* live = dynamic_cast<ICharacterData*>(cacheEntity_.Get())) live->SetExp(summonExp);
}

void CharacterSummon::Summon(Varkendel::BaseCharacterEntity* summoner, int16_t summonLevel, float duration,
                             int32_t summonExp, int32_t summonCurrentHp, int32_t summonCurrentMp) {
  Summon(summoner, summonLevel, duration);
  if (auto* live = dynamic_cast<ICharacterData*>(cacheEntity_.Get())) {
    live->SetExp(summonExp);
    live->SetCurrentHp(summonCurrentHp);
    live->SetCurrentMp(summonCurrentMp);
  }
}

void CharacterSummon::UnSummon(Varkendel::BaseCharacterEntity* summoner) {
  BaseCharacterEntity* live = CacheEntity();
  if (type == SummonType::Pet) {
    if (auto* owner = dynamic_cast<ICharacterData*>(summoner)) {
      // Level and Exp must be read before the monster is unsummoned below, while they can still
      // come from the live entity.
      CharacterItemPtr item = CharacterItem::Create(dataId, Level(), 1);
      item->exp = Exp();
      const GameInstance* instance = GameInstance::Instance();
      // The live check matters because `currentHp` defaults to 0: a record without a live monster
      // gets the ordinary unsummon lock, not the longer-named dead one.
      const bool dead = LiveData(live) && CurrentHp() <= 0;
      item->lockRemainsDuration =
          instance ? (dead ? instance->petDeadLockDuration : instance->petUnSummonLockDuration) : 0;
      CharacterInventoryExtension::AddOrSetNonEquipItems(*owner, std::move(item));
    }
  }
  // Runs for skill summons as well, and for pets even when the summoner has no character data to
  // take the item.
  if (auto* monster = dynamic_cast<ISummonedMonster*>(live)) monster->UnSummon();
}
