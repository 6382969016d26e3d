/*
 * Gives skill records their neutral defaults and the behaviour built from their configured fields.
 * The kind-specific operations return empty values or do nothing, so a subclass overrides just
 * what its kind needs. Requirement dictionaries and the weapon text are built on first read and
 * kept in mutable members, which lets const getters fill them; edits to the source fields after
 * that read do not show. PrepareRelatesData calls the virtual buff getters, so a subclass's own
 * effects are registered too.
 */
#include "definitions/skills/BaseSkill.h"

#include "definitions/core/GameInstance.h"
#include "definitions/items/WeaponType.h"
#include "definitions/skills/ISkillUser.h"
#include "definitions/stats/GameDataHelpers.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/TermLookup.h"

namespace {

std::string Translate(std::string_view term) {
  // With no current world there is no term lookup, so the raw term itself becomes the text.
  if (Engine::World* world = Engine::World::CurrentOrNull()) return Engine::TermLookup::Of(*world).Translate(term);
  return std::string(term);
}

}  // namespace

std::string BaseSkill::TypeTitle() const {
  switch (GetSkillType()) {
    case SkillType::Active: return Translate("_Active");
    case SkillType::Passive: return Translate("_Passive");
    case SkillType::CraftItem: return Translate("_Create item");
  }
  // Reached only when the kind matches none of the cases above.
  return Translate("_Error");
}

float BaseSkill::GetCastDistance(const Varkendel::BaseCharacterEntity*, int16_t, bool) const { return 0; }

float BaseSkill::GetCastFov(const Varkendel::BaseCharacterEntity*, int16_t, bool) const { return 0; }

std::pair<DamageElement*, MinMaxFloat> BaseSkill::GetBaseAttackDamageAmount(const ICharacterData*, int16_t,
                                                                            bool) const {
  return {nullptr, MinMaxFloat{}};
}

DamageInflictionDictionary BaseSkill::GetAttackWeaponDamageInflictions(const ICharacterData*, int16_t) const {
  return {};
}

DamageDictionary BaseSkill::GetAttackAdditionalDamageAmounts(const ICharacterData*, int16_t) const { return {}; }

std::optional<Engine::Vector3> BaseSkill::UpdateAimControls(Engine::Vector2, const AimControlData&) {
  return std::nullopt;
}

void BaseSkill::FinishAimControls(bool) {}

const Buff& BaseSkill::NoBuff() {
  // GetBuff returns a reference, so the empty buff must outlive the call. This single const object
  // is created on first use and shared by all skills that give none.
  static const Buff none{};
  return none;
}

const Buff& BaseSkill::GetBuff() const { return NoBuff(); }

Buff BaseSkill::GetDebuff() const { return Buff{}; }

SkillSummon BaseSkill::GetSummon() const { return SkillSummon{}; }

SkillMount BaseSkill::GetMount() const { return SkillMount{}; }

ItemCraft BaseSkill::GetItemCraft() const { return ItemCraft{}; }

void BaseSkill::ApplySkill(Varkendel::BaseCharacterEntity*, int16_t, bool, const CharacterItem*, int32_t,
                           const DamageDictionary&, const Engine::Vector3&) const {}

bool BaseSkill::OnAttack(Varkendel::BaseCharacterEntity*, int16_t, bool, const CharacterItem*, int32_t,
                         const DamageDictionary&, const Engine::Vector3&) const {
  return false;
}

Engine::Transform* BaseSkill::GetApplyTransform(Varkendel::BaseCharacterEntity* skillUser, bool) const {
  if (ISkillUser* user = SkillUserOf(skillUser)) return user->MovementTransform();
  // A null entity without a skill side ends here as null, so callers must be ready for that.
  return skillUser ? &skillUser->GetTransform() : nullptr;
}

const AttributeDictionary& BaseSkill::CacheRequireAttributeAmounts() const {
  // The optional marks whether the build has run, so a skill with no attribute requirements keeps
  // its empty dictionary instead of building it again.
  if (!cacheRequireAttributeAmounts_) {
    AttributeDictionary d;
    GameDataHelpers::CombineAttributes(requirement.attributeAmounts, d, 1);
    cacheRequireAttributeAmounts_ = std::move(d);
  }
  return *cacheRequireAttributeAmounts_;
}

const SkillDictionary& BaseSkill::CacheRequireSkillLevels() const {
  if (!cacheRequireSkillLevels_) {
    SkillDictionary d;
    GameDataHelpers::CombineSkills(requirement.skillLevels, d);
    cacheRequireSkillLevels_ = std::move(d);
  }
  return *cacheRequireSkillLevels_;
}

const std::string& BaseSkill::AvailableWeaponsText() const {
  // A separate flag is needed because empty text is a valid result: a skill open to any weapon
  // lists none.
  if (!alreadySetAvailableWeaponsText_) {
    std::string text;
    bool first = true;
    for (const WeaponType* type : availableWeapons) {
      if (!type) continue;  // an unset slot names no weapon
      // Tracking the first written name, not the index, keeps skipped slots from leaving a stray
      // separator: an unset slot, then types named Sword and Bow, give "Sword/Bow".
      if (!first) text += "/";
      text += type->EntityName();
      first = false;
    }
    availableWeaponsText_ = std::move(text);
    alreadySetAvailableWeaponsText_ = true;
  }
  return availableWeaponsText_;
}

float BaseSkill::GetCoolDownDuration(int16_t level) const {
  const float duration = coolDownDuration.GetAmount(level);
  // A per-level change can take the amount below zero; -0.5 becomes 0 here.
  return duration > 0 ? duration : 0;
}

int16_t BaseSkill::GetRequireCharacterLevel(int16_t level) const {
  // The requirement is stored under the level being reached: a skill at level 0 reads the amount
  // for level 1.
  return requirement.characterLevel.GetAmount(static_cast<int16_t>(level + 1));
}

void BaseSkill::PrepareRelatesData() {
  BaseGameData::PrepareRelatesData();
  using Varkendel::GameInstance;
  GameInstance::AddWeaponTypes(availableWeapons);
  GameInstance::AddPoolingObjects(skillCastEffects);
  GameInstance::AddPoolingObjects(damageHitEffects);
  GameInstance::AddPoolingObjects(GetBuff().effects);
  // GetDebuff returns by value; the temporary lives until the end of this statement, long enough
  // for the call to read its effects.
  GameInstance::AddPoolingObjects(GetDebuff().effects);
}
