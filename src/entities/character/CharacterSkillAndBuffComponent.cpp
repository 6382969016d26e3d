/*
 * Counts down a character's summons, skill usages, locked items and buffs on the server, and turns
 * timed buffs into gradual gains and losses of HP, MP, stamina, food and water. EntityUpdate
 * gathers frame time and hands the whole span to UpdateTick, which prunes recoveryBuffs and then
 * runs the four list passes, buffs last. The passes walk their lists backwards and put updated
 * copies in place instead of changing the stored records. Between ticks, unapplied fractions stay
 * in recoveryBuffs, or in nonApplierRecoveryBuff for buffs without an applier.
 */
#include "entities/character/CharacterSkillAndBuffComponent.h"

#include <memory>
#include <vector>

#include "definitions/character/CharacterBuff.h"
#include "definitions/character/CharacterSkillUsage.h"
#include "definitions/character/CharacterSummon.h"
#include "definitions/skills/BaseGameplayRule.h"
#include "definitions/stats/DamageElement.h"
#include "engine/core/Time.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/NetworkIdentity.h"

namespace Varkendel {

namespace {
// Gives 0 for a null entity and for one without a network identity.
uint32_t ObjectIdOf(const BaseGameEntity* entity) {
  const Engine::NetworkIdentity* identity = entity ? entity->Identity() : nullptr;
  return identity ? identity->ObjectId() : 0;
}
}  // namespace

void CharacterSkillAndBuffComponent::EntityUpdate() {
  CharacterEntity* character = CacheEntity();
  if (!character || !character->IsServer()) return;
  deltaTime = Engine::Time::UnscaledDeltaTime();
  // Returning before the time is added means that a dead or recaching spell is not caught up
  // afterwards.
  if (character->IsRecaching() || character->IsDead()) return;
  updatingTime += deltaTime;
  if (updatingTime < SKILL_BUFF_UPDATE_DURATION) return;
  // Passes the gathered time, not the constant, so long frames lose nothing: 0.4 s waiting plus a
  // 0.3 s frame makes one tick of 0.7 s.
  UpdateTick(*character, updatingTime);
  updatingTime = 0;
}

void CharacterSkillAndBuffComponent::UpdateTick(CharacterEntity& character, float t) {
  // The fractions of an applier that is gone are dropped with it.
  Engine::NetGameManager* manager = character.Manager();
  for (auto it = recoveryBuffs.begin(); it != recoveryBuffs.end();) {
    if (!manager || !manager->FindSpawned<BaseGameEntity>(it->first)) it = recoveryBuffs.erase(it);
    else ++it;
  }
  UpdateSummons(character, t);
  UpdateSkillUsages(character, t);
  UpdateItems(character, t);
  UpdateBuffs(character, t);
}

void CharacterSkillAndBuffComponent::UpdateSummons(CharacterEntity& character, float t) {
  IList<CharacterSummonPtr>& summons = character.Summons();
  // Going down from the end, RemoveAt(i) shifts only entries that were already visited.
  for (size_t i = summons.Count(); i-- > 0;) {
    const CharacterSummonPtr summon = summons.At(i);
    if (!summon) continue;
    if (summon->ShouldRemove()) {
      summons.RemoveAt(i);
      summon->UnSummon(&character);
      continue;
    }
    // The copy goes back through Set because a synced list turns that write into an operation for
    // the clients; a change inside the record would bypass the list.
    auto updated = std::make_shared<CharacterSummon>(*summon);
    updated->Update(t);
    summons.Set(i, updated);
  }
}

void CharacterSkillAndBuffComponent::UpdateSkillUsages(CharacterEntity& character, float t) {
  IList<CharacterSkillUsagePtr>& usages = character.SkillUsages();
  for (size_t i = usages.Count(); i-- > 0;) {
    const CharacterSkillUsagePtr usage = usages.At(i);
    if (!usage) continue;
    if (usage->ShouldRemove()) {
      usages.RemoveAt(i);
      continue;
    }
    auto updated = std::make_shared<CharacterSkillUsage>(*usage);
    updated->Update(t);
    usages.Set(i, updated);
  }
}

void CharacterSkillAndBuffComponent::UpdateItems(CharacterEntity& character, float t) {
  IList<CharacterItemPtr>& items = character.NonEquipItems();
  for (size_t i = items.Count(); i-- > 0;) {
    const CharacterItemPtr item = items.At(i);
    // Unlocked items are skipped, which also spares a list write for each of them in every tick.
    if (!item || !item->IsLock()) continue;
    CharacterItemPtr updated = item->Clone();
    updated->Update(t);
    items.Set(i, updated);
  }
}

void CharacterSkillAndBuffComponent::UpdateBuffs(CharacterEntity& character, float t) {
  IList<CharacterBuffPtr>& buffs = character.Buffs();
  const BaseGameplayRule* rule = character.CurrentGameplayRule();
  for (size_t i = buffs.Count(); i-- > 0;) {
    // A buff that killed the character ended them all.
    if (character.IsDead() || i >= buffs.Count()) return;
    const CharacterBuffPtr buff = buffs.At(i);
    if (!buff) continue;
    const float duration = buff->GetDuration();
    if (buff->ShouldRemove()) {
      buffs.RemoveAt(i);
    } else {
      auto updated = std::make_shared<CharacterBuff>(*buff);
      updated->Update(t);
      buffs.Set(i, updated);
    }
    // A timed buff contributes in every tick, the one that removes it included.
    if (duration <= 0) continue;
    BaseGameEntity* applier = buff->BuffApplier();
    // Buffs of one applier share a record, so their fractions add up: 0.25 HP from one and 0.75
    // from another make a whole point.
    CharacterRecoveryData& record = applier ? recoveryBuffs[ObjectIdOf(applier)] : nonApplierRecoveryBuff;
    float damageOverTime = 0;
    for (const auto& [element, range] : buff->GetDamageOverTimes()) {
      const float rolled = range.Random();
      // An element reduces the roll by its own resistance, otherwise the gameplay rule does; with
      // neither, the roll counts in full.
      const float reduced = element ? element->GetDamageReducedByResistance(character, rolled)
                            : rule  ? rule->GetDamageReducedByResistance(character, rolled, nullptr)
                                    : rolled;
      // The roll stands for the whole duration and only this tick's share is taken: 30 over 10 s
      // gives 1.5 for a tick of 0.5 s. Each tick rolls anew.
      if (reduced > 0) damageOverTime += reduced / duration * t;
    }
    record.decreasingHp += damageOverTime;
    record.AddAmount(CharacterRecoveryData::Hp, t * (static_cast<float>(buff->GetRecoveryHp()) / duration));
    record.AddAmount(CharacterRecoveryData::Mp, t * (static_cast<float>(buff->GetRecoveryMp()) / duration));
    record.AddAmount(CharacterRecoveryData::Stamina, t * (static_cast<float>(buff->GetRecoveryStamina()) / duration));
    record.AddAmount(CharacterRecoveryData::Food, t * (static_cast<float>(buff->GetRecoveryFood()) / duration));
    record.AddAmount(CharacterRecoveryData::Water, t * (static_cast<float>(buff->GetRecoveryWater()) / duration));
    // Apply changes the character but not the record, so the remainder must be stored back or the
    // same points would be applied again next tick.
    record = record.Apply(character, applier);
    auto* applierCharacter = dynamic_cast<CharacterEntity*>(applier);
    character.ValidateRecovery(applierCharacter ? static_cast<ICharacterData*>(applierCharacter) : nullptr, applier);
  }
}

}  // namespace Varkendel
