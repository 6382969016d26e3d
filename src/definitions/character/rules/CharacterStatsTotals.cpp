#include "definitions/character/rules/CharacterStatsTotals.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "definitions/core/GameInstance.h"
#include "definitions/items/EquipmentFields.h"
#include "definitions/items/IDefendEquipmentItem.h"
#include "definitions/skills/BaseGameplayRule.h"

#include "definitions/character/CharacterAttribute.h"
#include "definitions/character/CharacterBuff.h"
#include "definitions/character/CharacterItem.h"
#include "definitions/character/CharacterRelatesDataExtension.h"
#include "definitions/character/CharacterSkill.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/character/ICharacterData.h"
#include "definitions/character/rules/CharacterItemBonuses.h"
#include "definitions/character/rules/EquippedItems.h"
#include "definitions/character/rules/FlatDictionary.h"
#include "definitions/items/EquipmentBonus.h"
#include "definitions/items/EquipmentSet.h"
#include "definitions/items/IEquipmentItem.h"
#include "definitions/items/ItemExtension.h"
#include "definitions/skills/BaseSkill.h"
#include "definitions/stats/Attribute.h"
#include "definitions/stats/BaseCharacter.h"
#include "definitions/stats/CharacterStatsIncremental.h"
#include "definitions/stats/GameDataHelpers.h"

using Varkendel::GameInstance;

namespace {
using H = GameDataHelpers;
using Attributes = FlatDictionary<Attribute, float>;
using Elements = FlatDictionary<DamageElement, float>;
using Damages = FlatDictionary<DamageElement, MinMaxFloat>;
using Skills = FlatDictionary<BaseSkill, int16_t>;

// The numbers the stat operators combine while only the record's own hooks run (which Applies
// checks once for the whole sum): the record's fields as one row of floats, so each sum stays in
// vector registers and moves whole. Only the fifteen combined fields and testStats
// are ever read back: armor is never combined, and every total's armor is that of the zero it
// starts from (its lane is worked along and dropped).
static_assert(sizeof(CharacterStats) == 17 * sizeof(float), "a new stat field must be combined below too");
static_assert(std::is_trivially_copyable_v<CharacterStats>);
static_assert(offsetof(CharacterStats, water) == 14 * sizeof(float) &&
                  offsetof(CharacterStats, armor) == 15 * sizeof(float) &&
                  offsetof(CharacterStats, testStats) == 16 * sizeof(float),
              "the combined fields lead the record, armor and testStats follow");
// Four lanes per vector (the vector extension of GCC and Clang); the row is five of them, its
// last one holding testStats and three zero lanes. Whole vectors only, so no value is ever stored
// in pieces and then loaded whole.
using Lanes = float __attribute__((vector_size(16)));
constexpr size_t kVectors = 5;
struct Row {
  Lanes v[kVectors] = {};
};
// Inline everywhere: a rebuild makes hundreds of these, mostly into a sum kept in registers.
[[gnu::always_inline]] inline Row Load(const CharacterStats& stats) {
  Row r;
  std::memcpy(&r.v[0], &stats, 4 * sizeof(Lanes));  // the fifteen combined fields and armor
  r.v[4] = Lanes{stats.testStats, 0, 0, 0};
  return r;
}
[[gnu::always_inline]] inline void Store(const Row& r, CharacterStats& stats) {
  std::memcpy(static_cast<void*>(&stats), &r.v[0], 4 * sizeof(Lanes));
  stats.armor = 0;
  stats.testStats = r.v[4][0];
}
[[gnu::always_inline]] inline void AddOwn(Row& r, const Row& b) {
  for (size_t i = 0; i < kVectors; ++i) r.v[i] += b.v[i];
}
[[gnu::always_inline]] inline Row Scaled(Row r, float m) {
  for (size_t i = 0; i < kVectors; ++i) r.v[i] *= m;
  return r;
}
[[gnu::always_inline]] inline Row Times(Row r, const Row& b) {
  for (size_t i = 0; i < kVectors; ++i) r.v[i] *= b.v[i];
  return r;
}
[[gnu::always_inline]] inline Row AtLevel(const CharacterStatsIncremental& values, int16_t level) {
  Row stats = Load(CharacterStats::Empty);
  AddOwn(stats, Load(values.baseStats));
  AddOwn(stats, Scaled(Load(values.statsIncreaseEachLevel), static_cast<float>(static_cast<int32_t>(level) - 1)));
  return stats;
}

// One part's sums (equipment, buffs or passive skills).
struct Part {
  Attributes attributes;
  Elements resistances;
  Elements armors;
  Damages damages;
  Row stats;

  void Clear() {
    attributes.Clear();
    resistances.Clear();
    armors.Clear();
    damages.Clear();
    stats = Row{};
  }
};

// The buffers of one sum, kept between rebuilds so their room is reused.
struct Scratch {
  bool inUse = false;
  Attributes baseAttributes;
  Row baseStats;
  Skills skills;
  Elements resistances;
  Elements armors;
  Damages damages;
  Attributes attributes;
  Part equipment, buffs, passives;
  // One source's own dictionaries.
  Attributes increase, increaseRate, rated, socketIncrease, socketRate, socketRated;
  Elements sourceResistances, sourceArmors, socketResistances, socketArmors;
  Damages sourceDamages, socketDamages;
  std::vector<const EquipmentBonus*> socketEffects;
  FlatDictionary<EquipmentSet, int32_t> sets;
  // Within one sum nothing changes a registry or a definition, so each socket id is looked up
  // once (null: it grants nothing).
  std::vector<std::pair<int32_t, const EquipmentBonus*>> socketIds;
  const BaseGameplayRule* rule = nullptr;

  // The effects of `sockets` into socketEffects, in socket order.
  void SocketEffects(const std::vector<int32_t>& sockets) {
    for (const int32_t id : sockets) {
      const EquipmentBonus* effect = nullptr;
      auto known = std::find_if(socketIds.begin(), socketIds.end(), [id](const auto& e) { return e.first == id; });
      if (known != socketIds.end()) {
        effect = known->second;
      } else {
        effect = CharacterItemBonuses::GetSocketEffect(id);
        socketIds.emplace_back(id, effect);
      }
      if (effect) socketEffects.push_back(effect);
    }
  }

  void Clear() {
    skills.Clear();
    baseAttributes.Clear();
    baseStats = Row{};
    resistances.Clear();
    armors.Clear();
    damages.Clear();
    attributes.Clear();
    equipment.Clear();
    buffs.Clear();
    passives.Clear();
    sets.Clear();
    socketIds.clear();
  }
};

// The scratch of this thread, or a fresh one when a sum runs inside another.
class ScratchLease {
 public:
  ScratchLease() {
    thread_local Scratch kept;
    if (!kept.inUse) {
      scratch_ = &kept;
    } else {
      own_ = std::make_unique<Scratch>();
      scratch_ = own_.get();
    }
    scratch_->inUse = true;
    scratch_->Clear();
  }
  ~ScratchLease() { scratch_->inUse = false; }
  ScratchLease(const ScratchLease&) = delete;
  ScratchLease& operator=(const ScratchLease&) = delete;
  Scratch& operator*() const { return *scratch_; }

 private:
  std::unique_ptr<Scratch> own_;
  Scratch* scratch_ = nullptr;
};

void AttributesAt(Attributes& into, const std::vector<AttributeIncremental>& source, int16_t level) {
  into.Clear();
  for (const auto& e : source) into.Add(H::MakeAttribute(e, level, 1.0f));
}

void ResistancesAt(Elements& into, const std::vector<ResistanceIncremental>& source, int16_t level) {
  into.Clear();
  for (const auto& e : source) into.Add(H::MakeResistance(e, level, 1.0f));
}
void ArmorsAt(Elements& into, const std::vector<ArmorIncremental>& source, int16_t level) {
  into.Clear();
  for (const auto& e : source) into.Add(H::MakeArmor(e, level, 1.0f));
}
void DamagesAt(Damages& into, const std::vector<DamageIncremental>& source, int16_t level) {
  into.Clear();
  for (const auto& e : source) into.Add(H::MakeDamage(e, level, 1.0f, 0.0f));
}

// What the rates grant on the base attributes: base x rate for each rated attribute.
void Rated(Attributes& into, const Attributes& base, const Attributes& rates) {
  into.Clear();
  for (const auto& [attribute, rate] : rates.Entries())
    if (const float* amount = base.Find(attribute)) into.Add(attribute, *amount * rate);
}
void Rated(Attributes& into, const Attributes& base, const AttributeDictionary& rates) {
  into.Clear();
  for (const auto& [attribute, rate] : rates)
    if (const float* amount = base.Find(attribute)) into.Add(attribute, *amount * rate);
}

template <class Entries>
Row StatsFromAttributes(const Entries& amounts) {
  Row stats;
  for (const auto& [attribute, amount] : amounts)
    if (attribute) AddOwn(stats, Scaled(Load(attribute->statsIncreaseEachLevel), amount));
  return stats;
}
Row StatsFromAttributes(const Attributes& amounts) { return StatsFromAttributes(amounts.Entries()); }

// `sum` plus what the amounts grant. No amounts grant zero, which changes no sum that started at
// zero (such a sum is never -0), so that add is left out.
template <class Entries>
void AddFromAttributes(Row& sum, const Entries& amounts) {
  if (!amounts.empty()) AddOwn(sum, StatsFromAttributes(amounts));
}
void AddFromAttributes(Row& sum, const Attributes& amounts) { AddFromAttributes(sum, amounts.Entries()); }

// The character part: the class at the character's level, its allotted attributes and learned
// skills.
void AddCharacterPart(const ICharacterData& data, const BaseCharacter* database, Scratch& s) {
  const int16_t level = data.Level();
  if (database) {
    AttributesAt(s.baseAttributes, database->Attributes(), level);
    ResistancesAt(s.resistances, database->Resistances(), level);
    ArmorsAt(s.armors, database->Armors(), level);
    for (const auto& [skill, level] : database->CacheSkillLevels()) s.skills.Append(skill, level);
    for (const CharacterSkillPtr& skill : data.Skills())
      if (skill)
        if (BaseSkill* definition = skill->GetSkill()) s.skills.Append(definition, skill->level);
  }
  for (const CharacterAttributePtr& attribute : data.Attributes())
    if (attribute)
      if (Attribute* definition = attribute->GetAttribute())
        s.baseAttributes.Add(definition, static_cast<float>(attribute->amount));
  if (database) AddOwn(s.baseStats, AtLevel(database->Stats(), level));
  AddFromAttributes(s.baseStats, s.baseAttributes);
}

// A defend item's own armor at the record's level, scaled by its wear.
std::pair<DamageElement*, float> OwnArmor(const CharacterItem& item, const IDefendEquipmentItem& defend,
                                          const EquipmentFields* fields, const Scratch& s) {
  const float rate = s.rule ? s.rule->GetEquipmentStatsRate(item) : 1.0f;
  if (!ItemExtension::IsDefendEquipment(&defend)) return {nullptr, 0.0f};
  return H::MakeArmor(fields && fields->armorAmount ? *fields->armorAmount : defend.GetArmorAmount(), item.level, rate);
}

void AddItem(const CharacterItem& item, bool isHand, Scratch& s) {
  const IEquipmentItem* equipment = item.GetEquipmentItem();
  const EquipmentFields* fields = item.GetEquipmentFields();
  const bool counts = equipment && ItemExtension::IsEquipment(equipment);
  const int16_t level = item.level;
  Part& part = s.equipment;

  s.increase.Clear();
  s.increaseRate.Clear();
  s.sourceResistances.Clear();
  s.sourceArmors.Clear();
  s.sourceDamages.Clear();
  if (counts) {
    AttributesAt(s.increase, *fields->increaseAttributes, level);
    AttributesAt(s.increaseRate, *fields->increaseAttributesRate, level);
    ResistancesAt(s.sourceResistances, *fields->increaseResistances, level);
    ArmorsAt(s.sourceArmors, *fields->increaseArmors, level);
    DamagesAt(s.sourceDamages, *fields->increaseDamages, level);
    for (const SkillLevel& skill : *fields->increaseSkillLevels) s.skills.Append(H::MakeSkill(skill));
  }

  s.socketEffects.clear();
  if (equipment) s.SocketEffects(item.sockets);
  s.socketIncrease.Clear();
  s.socketRate.Clear();
  s.socketResistances.Clear();
  s.socketArmors.Clear();
  s.socketDamages.Clear();
  Row socketStats, socketStatsRate;
  for (const EquipmentBonus* effect : s.socketEffects) {
    AddOwn(socketStats, Load(effect->stats));
    AddOwn(socketStatsRate, Load(effect->statsRate));
    for (const AttributeAmount& e : effect->attributes) s.socketIncrease.Add(H::MakeAttribute(e, 1.0f));
    for (const AttributeAmount& e : effect->attributesRate) s.socketRate.Add(H::MakeAttribute(e, 1.0f));
    for (const ResistanceAmount& e : effect->resistances) s.socketResistances.Add(H::MakeResistance(e, 1.0f));
    for (const ArmorAmount& e : effect->armors) s.socketArmors.Add(H::MakeArmor(e, 1.0f));
    for (const DamageAmount& e : effect->damages) s.socketDamages.Add(H::MakeDamage(e, 1.0f, 0.0f));
    for (const SkillLevel& skill : effect->skills) s.skills.Append(H::MakeSkill(skill));
  }
  Rated(s.rated, s.baseAttributes, s.increaseRate);
  Rated(s.socketRated, s.baseAttributes, s.socketRate);

  part.attributes.AddAll(s.increase.Entries());
  part.attributes.AddAll(s.socketIncrease.Entries());
  part.attributes.AddAll(s.rated.Entries());
  part.attributes.AddAll(s.socketRated.Entries());
  part.resistances.AddAll(s.sourceResistances.Entries());
  part.resistances.AddAll(s.socketResistances.Entries());
  // A worn piece that is not a defend item adds no armor at all; a hand item always adds its
  // armor bonuses.
  const IDefendEquipmentItem* defend = item.GetDefendItem();
  if (isHand || defend) {
    if (defend) part.armors.Add(OwnArmor(item, *defend, fields, s));
    part.armors.AddAll(s.sourceArmors.Entries());
    part.armors.AddAll(s.socketArmors.Entries());
  }
  part.damages.AddAll(s.sourceDamages.Entries());
  part.damages.AddAll(s.socketDamages.Entries());

  const Row& base = s.baseStats;
  Row& stats = part.stats;
  AddOwn(stats, counts ? AtLevel(*fields->increaseStats, level) : Row{});
  AddOwn(stats, socketStats);
  AddFromAttributes(stats, s.increase);
  AddFromAttributes(stats, s.socketIncrease);
  AddOwn(stats, Times(base, counts ? AtLevel(*fields->increaseStatsRate, level) : Row{}));
  AddOwn(stats, Times(base, socketStatsRate));
  AddFromAttributes(stats, s.rated);
  AddFromAttributes(stats, s.socketRated);
}

void AddBuff(const CharacterBuff& record, Scratch& s) {
  const CharacterBuff::Values& buff = record.Cached();
  Part& part = s.buffs;
  Rated(s.rated, s.baseAttributes, buff.increaseAttributesRate);
  part.attributes.AddAll(buff.increaseAttributes);
  part.attributes.AddAll(s.rated.Entries());
  part.resistances.AddAll(buff.increaseResistances);
  part.armors.AddAll(buff.increaseArmors);
  part.damages.AddAll(buff.increaseDamages);
  AddOwn(part.stats, Load(buff.increaseStats));
  AddFromAttributes(part.stats, buff.increaseAttributes);
  AddOwn(part.stats, Times(s.baseStats, Load(buff.increaseStatsRate)));
  AddFromAttributes(part.stats, s.rated);
}

void AddPassive(const Buff& buff, int16_t level, Scratch& s) {
  Part& part = s.passives;
  AttributesAt(s.increase, buff.increaseAttributes, level);
  AttributesAt(s.increaseRate, buff.increaseAttributesRate, level);
  Rated(s.rated, s.baseAttributes, s.increaseRate);
  part.attributes.AddAll(s.increase.Entries());
  part.attributes.AddAll(s.rated.Entries());
  ResistancesAt(s.sourceResistances, buff.increaseResistances, level);
  part.resistances.AddAll(s.sourceResistances.Entries());
  ArmorsAt(s.sourceArmors, buff.increaseArmors, level);
  part.armors.AddAll(s.sourceArmors.Entries());
  DamagesAt(s.sourceDamages, buff.increaseDamages, level);
  part.damages.AddAll(s.sourceDamages.Entries());
  AddOwn(part.stats, AtLevel(buff.increaseStats, level));
  AddFromAttributes(part.stats, s.increase);
  AddOwn(part.stats, Times(s.baseStats, AtLevel(buff.increaseStatsRate, level)));
  AddFromAttributes(part.stats, s.rated);
}

void CountPiece(const CharacterItem& item, FlatDictionary<EquipmentSet, int32_t>& sets) {
  const IEquipmentItem* equipment = item.GetEquipmentItem();
  EquipmentSet* set = equipment ? equipment->GetEquipmentSet() : nullptr;
  if (!set) return;
  // The first piece counts 0, each further one 1.
  const int32_t* counted = sets.Find(set);
  sets.Add(set, counted ? 1 : 0);
}

// The steps of each set worn with at least two pieces, onto the totals.
void AddSetBonus(const ICharacterData& data, Scratch& s, Row& stats) {
  for (const CharacterItemPtr& item : data.EquipItems())
    if (item) CountPiece(*item, s.sets);
  if (const EquipWeapons* weapons = CharacterStatsExtension::GetActiveWeaponSet(data)) {
    if (CharacterRelatesDataExtension::NotEmptySlot(weapons->rightHand)) CountPiece(*weapons->rightHand, s.sets);
    if (CharacterRelatesDataExtension::NotEmptySlot(weapons->leftHand)) CountPiece(*weapons->leftHand, s.sets);
  }
  for (const auto& [set, value] : s.sets.Entries()) {
    if (value < 1) continue;
    const std::vector<EquipmentBonus>& effects = set->effects;
    for (size_t k = 0; k < static_cast<size_t>(value) && k < effects.size(); ++k) {
      const EquipmentBonus& effect = effects[k];
      s.increase.Clear();
      for (const AttributeAmount& e : effect.attributes) s.increase.Add(H::MakeAttribute(e, 1.0f));
      s.increaseRate.Clear();
      for (const AttributeAmount& e : effect.attributesRate) s.increaseRate.Add(H::MakeAttribute(e, 1.0f));
      Rated(s.rated, s.baseAttributes, s.increaseRate);
      Row setStats = Load(effect.stats);
      AddOwn(setStats, StatsFromAttributes(s.increase));
      AddOwn(setStats, Times(s.baseStats, Load(effect.statsRate)));
      AddOwn(setStats, StatsFromAttributes(s.rated));
      s.increase.AddAll(s.rated.Entries());
      s.attributes.AddAll(s.increase.Entries());
      s.sourceResistances.Clear();
      for (const ResistanceAmount& e : effect.resistances) s.sourceResistances.Add(H::MakeResistance(e, 1.0f));
      s.resistances.AddAll(s.sourceResistances.Entries());
      s.sourceArmors.Clear();
      for (const ArmorAmount& e : effect.armors) s.sourceArmors.Add(H::MakeArmor(e, 1.0f));
      s.armors.AddAll(s.sourceArmors.Entries());
      s.sourceDamages.Clear();
      for (const DamageAmount& e : effect.damages) s.sourceDamages.Add(H::MakeDamage(e, 1.0f, 0.0f));
      s.damages.AddAll(s.sourceDamages.Entries());
      for (const SkillLevel& skill : effect.skills) s.skills.Add(H::MakeSkill(skill));
      AddOwn(stats, setStats);
    }
  }
}
}  // namespace

bool CharacterStatsTotals::Applies() {
  return CharacterStats::OnlyOwnHooks(CharacterStats::Combiner::Add) &&
         CharacterStats::OnlyOwnHooks(CharacterStats::Combiner::Multiply) &&
         CharacterStats::OnlyOwnHooks(CharacterStats::Combiner::MultiplyStats);
}

void CharacterStatsTotals::Sum(const ICharacterData& data, CharacterStats& resultStats,
                               AttributeDictionary& resultAttributes, ResistanceDictionary& resultResistances,
                               ArmorDictionary& resultArmors, DamageDictionary& resultIncreaseDamages,
                               SkillDictionary& resultSkills, EquipmentSetDictionary& resultEquipmentSets) {
  const ScratchLease lease;
  Scratch& s = *lease;
  const GameInstance* instance = GameInstance::Instance();
  s.rule = instance ? instance->GameplayRule() : nullptr;
  const BaseCharacter* database = CharacterStatsExtension::GetDatabase(&data);
  AddCharacterPart(data, database, s);

  ForEachEquipped(data, [&](const CharacterItem& item, bool isHand) { AddItem(item, isHand, s); });
  for (const CharacterBuffPtr& buff : data.Buffs())
    if (buff) AddBuff(*buff, s);
  // The passive skills of every skill the character has, equipment's included, in key order.
  s.skills.Sort();
  for (const auto& [skill, level] : s.skills.Entries())
    if (skill && level > 0 && skill->IsPassive()) AddPassive(skill->GetBuff(), level, s);

  // Each total is the character part, then the equipment, buff and passive parts.
  s.attributes.AddAll(s.baseAttributes.Entries());
  for (const Part* part : {&s.equipment, &s.buffs, &s.passives}) {
    s.attributes.AddAll(part->attributes.Entries());
    s.resistances.AddAll(part->resistances.Entries());
    s.armors.AddAll(part->armors.Entries());
    s.damages.AddAll(part->damages.Entries());
  }
  Row stats = s.baseStats;
  AddOwn(stats, s.equipment.stats);
  AddOwn(stats, s.buffs.stats);
  AddOwn(stats, s.passives.stats);
  Row total;  // the zero the result starts from
  AddOwn(total, stats);
  // The set bonus rates the same character part; its skills make no passives.
  AddSetBonus(data, s, total);
  Store(total, resultStats);

  s.skills.AssignTo(resultSkills);
  s.attributes.AssignTo(resultAttributes);
  s.resistances.AssignTo(resultResistances);
  s.armors.AssignTo(resultArmors);
  s.damages.AssignTo(resultIncreaseDamages);
  s.sets.AssignTo(resultEquipmentSets);
}
