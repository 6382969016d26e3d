// What the area and resurrection skills do when applied: place a pooled area object at the aim
// point, or revive the selected dead player character.
#include <cmath>

#include "definitions/character/ICharacterData.h"
#include "definitions/core/GameInstance.h"
#include "definitions/skills/ISkillEntityActions.h"
#include "definitions/skills/ISkillUser.h"
#include "definitions/skills/SimpleAreaAttackSkill.h"
#include "definitions/skills/SimpleAreaBuffSkill.h"
#include "definitions/skills/SimpleResurrectionSkill.h"
#include "definitions/stats/CharacterDataCache.h"
#include "definitions/stats/CharacterDataCacheManager.h"
#include "definitions/stats/GameDataHelpers.h"

namespace {

// The user's rotation; in 2D area objects are never turned.
Engine::Quaternion SummonRotation(const Varkendel::BaseCharacterEntity& user) {
  // With no game instance the dimension is unknown and the user's own rotation is used, as in 3D.
  const Varkendel::GameInstance* instance = Varkendel::GameInstance::Instance();
  if (instance && instance->GetDimensionType() == DimensionType::Dimension2D) return Engine::Quaternion::identity;
  return user.GetTransform().Rotation();
}

// The selected character when it is a dead player character, else null.
ISkillUser* DeadPlayerTarget(ISkillUser& user) {
  // Shared by CanUse and ApplySkill of the resurrection skill, so both accept the same targets. A
  // living player, a dead character that is not a player's and an empty selection all give null.
  ISkillUser* target = user.TargetCharacter();
  if (!target || !target->PlayerCharacter() || !target->IsDead()) return nullptr;
  return target;
}

// Rounds up, so a small positive rate still restores something: 0.5 of 25 is 12.5 and gives 13,
// and 0.01 of 50 gives 1, not 0. A rate of 0 gives 0.
int32_t RateOf(float rate, int32_t maximum) {
  return static_cast<int32_t>(std::ceil(rate * static_cast<float>(maximum)));
}

}  // namespace

void SimpleAreaAttackSkill::ApplySkill(Varkendel::BaseCharacterEntity* skillUser, int16_t skillLevel, bool isLeftHand,
                                       const CharacterItem* weapon, int32_t, const DamageDictionary& damageAmounts,
                                       const Engine::Vector3& aimPosition) const {
  ISkillUser* user = SkillUserOf(skillUser);
  if (!user) return;
  // Works on a copy because the caller's damage amounts are const and ammo damage may be added to
  // them.
  DamageDictionary amounts = damageAmounts;
  const int16_t ammo = GetUseAmmoAmount();
  // Ammo is spent on the server only. Its damage is added just when ReduceAmmo succeeds; otherwise
  // the area is still placed, with the base amounts. A client's copy therefore never includes ammo
  // damage.
  if (user->IsServer() && ammo > 0 && weapon) {
    DamageDictionary ammoDamages;
    if (user->ReduceAmmo(*weapon, isLeftHand, ammo, ammoDamages)) GameDataHelpers::CombineDamages(amounts, ammoDamages);
  }
  // Placed on clients too, so everyone sees the area; only the server's copy deals damage.
  auto* actions = dynamic_cast<ISkillEntityActions*>(user);
  // A user that does not implement the entity actions cannot place areas. On the server this check
  // comes after the ammo step, so the ammo is already spent by then.
  if (!actions) return;
  AreaDamageSetup setup;
  setup.prefab = areaDamageEntity;
  setup.position = aimPosition;
  setup.rotation = SummonRotation(*skillUser);
  setup.attacker = user;
  setup.weapon = weapon;
  setup.damageAmounts = std::move(amounts);
  setup.skill = this;
  setup.skillLevel = skillLevel;
  // The area's lifetime and the interval setting are both resolved for this skill level here, so
  // the spawned area receives plain values.
  setup.areaDuration = GetAreaDuration(skillLevel);
  setup.applyDuration = GetApplyDuration(skillLevel);
  actions->SpawnAreaDamage(setup);
}

void SimpleAreaBuffSkill::ApplySkill(Varkendel::BaseCharacterEntity* skillUser, int16_t skillLevel, bool,
                                     const CharacterItem*, int32_t, const DamageDictionary&,
                                     const Engine::Vector3& aimPosition) const {
  ISkillUser* user = SkillUserOf(skillUser);
  // A dynamic_cast of a null pointer gives null, so the one check below covers both a missing user
  // and a user without entity actions.
  auto* actions = dynamic_cast<ISkillEntityActions*>(user);
  if (!actions) return;
  AreaBuffSetup setup;
  setup.prefab = areaBuffEntity;
  setup.position = aimPosition;
  setup.rotation = SummonRotation(*skillUser);
  // The user and the skill travel with the area along with the level. Unlike the attack skill, no
  // weapon, ammo or damage is involved, and the unnamed parameters are ignored.
  setup.applier = user;
  setup.skill = this;
  setup.skillLevel = skillLevel;
  setup.areaDuration = GetAreaDuration(skillLevel);
  setup.applyDuration = GetApplyDuration(skillLevel);
  actions->SpawnAreaBuff(setup);
}

// Adds the user's stopping distance to the level's buff distance: 5 with a stopping distance of
// 0.5 gives 5.5. Without a user it is the buff distance alone.
float SimpleResurrectionSkill::GetCastDistance(const Varkendel::BaseCharacterEntity* skillUser, int16_t skillLevel,
                                               bool) const {
  const ISkillUser* user = SkillUserOf(skillUser);
  return buffDistance.GetAmount(skillLevel) + (user ? user->StoppingDistance() : 0.0f);
}

bool SimpleResurrectionSkill::CanUse(Varkendel::BaseCharacterEntity* character, int16_t level, bool isLeftHand,
                                     GameMessage::Type& gameMessageType, bool isItem) const {
  // The general skill conditions go first, so their own message reaches the caller when they fail.
  // A missing dead target is refused with message type None.
  if (!BaseSkill::CanUse(character, level, isLeftHand, gameMessageType, isItem)) return false;
  ISkillUser* user = SkillUserOf(character);
  if (!user || !DeadPlayerTarget(*user)) {
    gameMessageType = GameMessage::Type::None;
    return false;
  }
  return true;
}

void SimpleResurrectionSkill::ApplySkill(Varkendel::BaseCharacterEntity* skillUser, int16_t skillLevel, bool,
                                         const CharacterItem*, int32_t, const DamageDictionary&,
                                         const Engine::Vector3&) const {
  ISkillUser* user = SkillUserOf(skillUser);
  // Reviving changes saved character state, so only the server does it.
  if (!user || !user->IsServer()) return;
  // The target is looked up again rather than carried over from CanUse, as the selection may have
  // changed or the character may have been revived since then.
  ISkillUser* target = DeadPlayerTarget(*user);
  if (!target) return;
  ICharacterData& revived = target->Character();
  const CharacterDataCache* caches = CharacterDataCacheManager::GetCaches(&revived);
  // The maxima come from the caches; without them nothing is restored and the target stays dead.
  if (!caches) return;
  revived.SetCurrentHp(RateOf(resurrectHpRate, caches->MaxHp()));
  revived.SetCurrentMp(RateOf(resurrectMpRate, caches->MaxMp()));
  revived.SetCurrentStamina(RateOf(resurrectStaminaRate, caches->MaxStamina()));
  revived.SetCurrentFood(RateOf(resurrectFoodRate, caches->MaxFood()));
  revived.SetCurrentWater(RateOf(resurrectWaterRate, caches->MaxWater()));
  // The cast is on the revived character, not the caster: its movement is stopped and its owner is
  // told of the respawn. A target without entity actions skips this but still gets the buff.
  if (auto* actions = dynamic_cast<ISkillEntityActions*>(target)) {
    actions->StopMove();
    actions->CallOwnerOnRespawn();
  }
  // Applied last, once the target has its restored values, with the caster passed as the buff's
  // source.
  target->ApplyBuff(DataId(), BuffType::SkillBuff, skillLevel, *user);
}
