// What a configurable skill does when it is applied: buffs, summons, mounts, damage, crafting.
#include "definitions/character/CharacterDataExtension.h"
#include "definitions/character/CharacterSummon.h"
#include "definitions/character/IPlayerCharacterData.h"
#include "definitions/items/ItemCraft.h"
#include "definitions/skills/ISkillUser.h"
#include "definitions/skills/Skill.h"
#include "definitions/stats/GameDataHelpers.h"

DamageInfo Skill::GetDamageInfo(ICharacterData* skillUser, bool isLeftHand) const {
  if (skillAttackType == SkillAttackType::BasedOnWeapon) {
    if (!skillUser) return DamageInfo{};
    // The local copy may be passed by address because the overload returns its own copy and keeps
    // no pointer.
    const DamageInfo weaponInfo = CharacterDataExtension::GetWeaponDamageInfo(*skillUser, isLeftHand);
    return GetDamageInfo(&weaponInfo);
  }
  // Normal and None never read the weapon argument, so null is enough here.
  return GetDamageInfo(static_cast<const DamageInfo*>(nullptr));
}

Engine::Transform* Skill::GetApplyTransform(Varkendel::BaseCharacterEntity* skillUser, bool isLeftHand) const {
  ISkillUser* user = SkillUserOf(skillUser);
  // Only an attack by a user with a skill side has a damage origin; the rest use the base class's
  // transform.
  if (!IsAttack() || !user) return BaseSkill::GetApplyTransform(skillUser, isLeftHand);
  return user->DamageTransform(GetDamageInfo(&user->Character(), isLeftHand), isLeftHand);
}

void Skill::ApplySkill(Varkendel::BaseCharacterEntity* skillUser, int16_t skillLevel, bool isLeftHand,
                       const CharacterItem* weapon, int32_t, const DamageDictionary& damageAmounts,
                       const Engine::Vector3& aimPosition) const {
  ISkillUser* user = SkillUserOf(skillUser);
  if (!user) return;
  switch (skillType) {
    case SkillType::Active: {
      // Buffs, summons and mounts are server work. Each helper does nothing when its part is not
      // configured, so one use can combine several of them with an attack.
      if (user->IsServer()) {
        ApplySkillBuff(*user, skillLevel);
        ApplySkillSummon(*user, skillLevel);
        ApplySkillMount(*user, skillLevel);
      }
      if (!IsAttack()) break;
      // Copied because the caller's dictionary is const and ammo damage may be added below.
      DamageDictionary amounts = damageAmounts;
      const int16_t ammo = GetUseAmmoAmount();
      if (user->IsServer() && ammo > 0 && weapon) {
        DamageDictionary ammoDamages;
        // Ammo damage joins the amounts only when the reduction reports success; otherwise they
        // stay as passed in.
        if (user->ReduceAmmo(*weapon, isLeftHand, ammo, ammoDamages))
          GameDataHelpers::CombineDamages(amounts, ammoDamages);
      }
      // Outside the server check, so it also runs on a client, where no ammo is reduced and the
      // amounts carry no ammo damage.
      user->LaunchDamageEntity(GetDamageInfo(&user->Character(), isLeftHand), isLeftHand, weapon, amounts, *this,
                               skillLevel, aimPosition);
      break;
    }
    case SkillType::CraftItem: {
      IPlayerCharacterData* player = user->PlayerCharacter();
      // Crafting needs player data, so for other characters the use ends here without a message.
      if (!player) break;
      ItemCraft craft = GetItemCraft();
      GameMessage::Type gameMessageType = GameMessage::Type::None;
      // CanCraft receives gameMessageType to fill in, and on refusal that value is sent to the
      // user as the reason.
      if (craft.CanCraft(*player, gameMessageType)) craft.CraftItem(*player);
      else user->SendGameMessage(gameMessageType);
      break;
    }
    case SkillType::Passive: break;
  }
}

void Skill::ApplySkillBuff(ISkillUser& skillUser, int16_t skillLevel) const {
  if (!skillUser.IsServer() || skillUser.IsDead() || skillLevel <= 0) return;
  const int32_t dataId = DataId();
  // The data id and buff type given here are the pair the Toggle case searches for, so the two
  // must stay in step.
  auto give = [&](ISkillUser& receiver) { receiver.ApplyBuff(dataId, BuffType::SkillBuff, skillLevel, skillUser); };
  switch (skillBuffType) {
    case SkillBuffType::None: break;
    case SkillBuffType::BuffToUser: give(skillUser); break;
    case SkillBuffType::BuffToNearbyAllies:
    case SkillBuffType::BuffToNearbyCharacters: {
      // Both nearby cases share one search and differ only in this flag.
      const bool neutrals = skillBuffType == SkillBuffType::BuffToNearbyCharacters;
      // The user is skipped in the loop and served after it, so they get the buff exactly once
      // whether or not the search returns them.
      for (ISkillUser* other : skillUser.FindAliveCharacters(buffDistance.GetAmount(skillLevel), true, false, neutrals))
        if (other && other != &skillUser) give(*other);
      give(skillUser);
      break;
    }
    case SkillBuffType::BuffToTarget:
      if (ISkillUser* target = skillUser.TargetCharacter(); target && !target->IsDead()) give(*target);
      break;
    case SkillBuffType::Toggle: {
      ICharacterData& character = skillUser.Character();
      const int32_t index = CharacterDataExtension::IndexOfBuff(character, dataId, BuffType::SkillBuff);
      // The second use switches the buff off: a found index means it is active and is removed,
      // while a negative one means it is not there and is given.
      if (index >= 0) character.Buffs().RemoveAt(static_cast<size_t>(index));
      else give(skillUser);
      break;
    }
  }
}

void Skill::ApplySkillSummon(ISkillUser& skillUser, int16_t skillLevel) const {
  // A skill without a monster template summons nothing (and trims nothing).
  if (!skillUser.IsServer() || skillUser.IsDead() || skillLevel <= 0 || !summon.monsterEntity) return;
  ICharacterData& character = skillUser.Character();
  const int32_t dataId = DataId();
  // An amount of 0 or less adds nothing, but the trimming below still runs.
  const int32_t amount = summon.amountEachTime.GetAmount(skillLevel);
  for (int32_t i = 0; i < amount; ++i) {
    CharacterSummonPtr record = CharacterSummon::Create(SummonType::Skill, dataId);
    skillUser.Summon(*record, summon.level.GetAmount(skillLevel), summon.duration.GetAmount(skillLevel));
    character.Summons().Add(record);
  }

  // Every summon of this data id counts toward the stack; only skill summons can be removed,
  // oldest first. When none is left to remove the trimming stops.
  int32_t count = 0;
  for (const CharacterSummonPtr& record : character.Summons())
    if (record && record->dataId == dataId) ++count;
  const int32_t maxStack = summon.maxStack.GetAmount(skillLevel);
  // With 2 summons present, 2 added and a maximum stack of 3, count is 4, so one is removed and
  // the loop ends at 3.
  while (count > maxStack) {
    const int32_t index = CharacterDataExtension::IndexOfSummon(character, dataId, SummonType::Skill);
    if (index < 0) break;
    // The handle is taken before the removal because UnSummon still needs the record, and
    // afterwards the same index would no longer point to it.
    CharacterSummonPtr oldest = character.Summons().At(static_cast<size_t>(index));
    character.Summons().RemoveAt(static_cast<size_t>(index));
    skillUser.UnSummon(*oldest);
    --count;
  }
}

void Skill::ApplySkillMount(ISkillUser& skillUser, int16_t skillLevel) const {
  // A skill without a vehicle template leaves the user's mount alone.
  if (!skillUser.IsServer() || skillUser.IsDead() || skillLevel <= 0 || !mount.mountEntity) return;
  // The level only decides whether the mount happens; it does not alter the template passed on.
  skillUser.Mount(mount.mountEntity);
}
