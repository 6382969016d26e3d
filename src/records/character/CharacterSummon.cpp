/*
 * Resolves a summon's source and prefab from its dataId and keeps the record in step with the live
 * monster. While the entity offers character data, the level, exp, HP and MP getters read from it,
 * otherwise from the record's own fields.
 */
#include "records/character/CharacterSummon.h"

#include "data/core/GameInstance.h"
#include "data/items/IPetItem.h"
#include "data/items/ItemExtension.h"
#include "data/skills/BaseSkill.h"
#include "records/character/ICharacterData.h"

using Varkendel::BaseMonsterCharacterEntity;
using Varkendel::GameInstance;

namespace {
// The live monster entities implement the character interface; until then they answer nothing.
const ICharacterData* LiveData(const BaseMonsterCharacterEntity* entity) {
  // A null entity gives null, so callers need just one check.
  return dynamic_cast<const ICharacterData*>(entity);
}
}  // namespace

const CharacterSummon& CharacterSummon::Empty() {
  static const CharacterSummon empty;
  return empty;
}

std::shared_ptr<CharacterSummon> CharacterSummon::Create(SummonType type, int32_t dataId) {
  auto record = std::make_shared<CharacterSummon>();
  record->type = type;
  record->dataId = dataId;
  return record;
}

void CharacterSummon::MakeCache() const {
  if (dirtyDataId_ == dataId) return;
  dirtyDataId_ = dataId;
  cacheSkill_ = nullptr;
  cachePetItem_ = nullptr;
  cachePrefab_ = nullptr;
  switch (type) {
    case SummonType::Pet: {
      // The prefab is set only when the item passes both the pet check and the cast; otherwise
      // both pointers stay null.
      BaseItem* item = GameInstance::Items().Find(dataId);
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
BaseMonsterCharacterEntity* CharacterSummon::GetPrefab() const {
  MakeCache();
  return cachePrefab_;
}

// The entity's value wins over the stored one while it is live; the three getters below follow the
// same rule.
int16_t CharacterSummon::Level() const {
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
  // Only skill summons run on a timer; a pet's duration is left alone.
  if (type == SummonType::Skill) summonRemainsDuration -= deltaTime;
  // Copies the live values into the record, so the last ones remain once the entity is gone.
  // Without a live entity each line assigns a field to itself.
  level = Level();
  exp = Exp();
  currentHp = CurrentHp();
  currentMp = CurrentMp();
}

bool CharacterSummon::ShouldRemove() const {
  const ICharacterData* live = LiveData(CacheEntity());
  if (live && live->CurrentHp() <= 0) return true;
  return type == SummonType::Skill && summonRemainsDuration <= 0;
}
