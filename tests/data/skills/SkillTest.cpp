/*
 * Checks the skill record on its own: values that grow with level, the kinds derived from its
 * settings, damage, reach, cached lookups and texts. Most tests change the public fields of one
 * Skill and read them back through its getters, often in a table of cases. The dictionaries and
 * the weapon text are built on first read and then kept, so for those the fields must be filled
 * before the getter is called. The type title is worked out on each read instead.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/skills/SkillTestFixture.h"
#include "definitions/items/WeaponType.h"
#include "definitions/skills/Skill.h"
#include "definitions/stats/Attribute.h"
#include "definitions/stats/DamageElement.h"
#include "engine/ui/TermLookup.h"

namespace SkillTesting {
namespace {

using AttackType = Skill::SkillAttackType;
using BuffType = Skill::SkillBuffType;

class SkillTest : public SkillFixture {};

// Each pair is a base for level 1 and a growth per further level: base + growth x (level - 1). At
// level 3 the cast takes 1 + 0.5 x 2 = 2.
TEST_F(SkillTest, PerLevelValues) {
  Skill skill;
  skill.castDuration = {1, 0.5f};
  skill.consumeMp = {10, 2.5f};
  skill.coolDownDuration = {2, -1.5f};
  skill.requirement.characterLevel = {3, 2.5f};
  struct Case {
    int16_t level;
    float castDuration;
    int32_t mp;
    float coolDown;
    int16_t requireCharacterLevel;  // to reach level + 1
  };
  // Fractions are not treated alike: mana of 7.5 at level 0 is reported as 8, while a required
  // character level of 5.5 at level 1 is reported as 5. The requirement is also read one level
  // ahead, so level 1 gives 3 + 2.5 and level 3 gives 3 + 2.5 x 3 = 10.5, reported as 10.
  const Case cases[] = {
      {0, 0.5f, 8, 3.5f, 3},  // level 0 is base minus growth; 0 asks what learning needs
      {1, 1, 10, 2, 5},
      {3, 2, 15, 0, 10},  // the cool-down evaluates to -1: reported as 0
      {5, 3, 20, 0, 15},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(skill.GetCastDuration(c.level), c.castDuration) << c.level;
    EXPECT_EQ(skill.GetConsumeMp(c.level), c.mp) << c.level;
    EXPECT_FLOAT_EQ(skill.GetCoolDownDuration(c.level), c.coolDown) << c.level;
    EXPECT_EQ(skill.GetRequireCharacterLevel(c.level), c.requireCharacterLevel) << c.level;
  }
}

// The kinds are derived, not stored: an attack is any attack type but None, a buff is a passive
// skill or one with a buff type, and a debuff needs both the flag and an attack.
TEST_F(SkillTest, KindsFollowTypeAttackAndBuffSettings) {
  struct Case {
    SkillType type;
    AttackType attack;
    BuffType buffType;
    bool isDebuff;
    bool attacks, buffs, debuffs, needsTarget;
  };
  // The fourth row sets the debuff flag without an attack and gets no debuff; it is also the only
  // one that needs a target, through BuffToTarget. The last row shows that a crafting skill still
  // counts as attack and buff when its settings say so.
  const Case cases[] = {
      {SkillType::Active, AttackType::None, BuffType::None, false, false, false, false, false},
      {SkillType::Passive, AttackType::None, BuffType::None, false, false, true, false, false},
      {SkillType::Active, AttackType::Normal, BuffType::None, true, true, false, true, false},
      {SkillType::Active, AttackType::None, BuffType::BuffToTarget, true, false, true, false, true},
      {SkillType::CraftItem, AttackType::BasedOnWeapon, BuffType::Toggle, false, true, true, false, false},
  };
  for (const Case& c : cases) {
    Skill skill;
    skill.skillType = c.type;
    skill.skillAttackType = c.attack;
    skill.skillBuffType = c.buffType;
    skill.isDebuff = c.isDebuff;
    skill.buff.duration = {7, 0};
    skill.debuff.duration = {9, 0};
    // The row number comes from the element's address, which works only while the loop takes its
    // case by reference.
    const int row = static_cast<int>(&c - cases);
    EXPECT_EQ(skill.GetSkillType(), c.type) << row;
    EXPECT_EQ(skill.IsActive(), c.type == SkillType::Active) << row;
    EXPECT_EQ(skill.IsPassive(), c.type == SkillType::Passive) << row;
    EXPECT_EQ(skill.IsCraftItem(), c.type == SkillType::CraftItem) << row;
    EXPECT_EQ(skill.IsAttack(), c.attacks) << row;
    EXPECT_EQ(skill.IsBuff(), c.buffs) << row;
    EXPECT_EQ(skill.IsDebuff(), c.debuffs) << row;
    EXPECT_EQ(skill.RequiredTarget(), c.needsTarget) << row;
    // A buff or debuff the skill does not give reads as an empty one.
    EXPECT_FLOAT_EQ(skill.GetBuff().duration.baseAmount, c.buffs ? 7 : 0) << row;
    EXPECT_FLOAT_EQ(skill.GetDebuff().duration.baseAmount, c.debuffs ? 9 : 0) << row;
  }
}

TEST_F(SkillTest, ConstructorDefaultsAndTheBareBase) {
  Skill skill;
  EXPECT_EQ(skill.useAmmoAmount, 1);
  EXPECT_EQ(skill.GetUseAmmoAmount(), 1);
  EXPECT_EQ(skill.maxLevel, 1);
  EXPECT_FALSE(skill.HasCustomAimControls());

  // The base answers as a skill that does nothing and reaches nowhere.
  BaseSkill bare;
  Varkendel::BaseCharacterEntity* user = MakeUser();
  EXPECT_EQ(bare.GetUseAmmoAmount(), 0);
  EXPECT_FALSE(bare.IsAttack() || bare.IsBuff() || bare.IsDebuff() || bare.RequiredTarget());
  EXPECT_FLOAT_EQ(bare.GetCastDistance(user, 1, false), 0);
  EXPECT_FLOAT_EQ(bare.GetCastFov(user, 1, false), 0);
  EXPECT_EQ(bare.GetSummon().MonsterEntity(), nullptr);
  EXPECT_EQ(bare.GetSummon().AmountEachTime().baseAmount, 0);
  EXPECT_EQ(bare.GetMount().MountEntity(), nullptr);
  EXPECT_EQ(bare.GetItemCraft().CraftingItem(), nullptr);
  // No value at all, rather than a zero position: the base has no aim to report.
  EXPECT_FALSE(bare.UpdateAimControls({1, 0}, {int16_t{1}}).has_value());
  EXPECT_FALSE(bare.OnAttack(user, 1, false, nullptr, 0, {}, {}));
  // The very transform of the user, compared by address, and null when there is no user to take it
  // from.
  EXPECT_EQ(bare.GetApplyTransform(user, false), &user->GetTransform());
  EXPECT_EQ(bare.GetApplyTransform(nullptr, false), nullptr);
}

TEST_F(SkillTest, BaseDamageOfEachAttackType) {
  DamageElement* fire = Make<DamageElement>("Fire");
  Skill skill;
  skill.damageAmount.damageElement = fire;
  // The first pair is the range at level 1, the second its growth, and both ends grow by
  // themselves: level 3 gives 10 + 2 x 2 = 14 to 20 + 4 x 2 = 28, level 0 gives 8 to 16.
  skill.damageAmount.amount = {{10, 20}, {2, 4}};
  struct Case {
    AttackType attack;
    int16_t level;
    DamageElement* element;
    float min, max;
  };
  const Case cases[] = {
      {AttackType::Normal, 0, fire, 8, 16},          {AttackType::Normal, 1, fire, 10, 20},
      {AttackType::Normal, 3, fire, 14, 28},         {AttackType::None, 3, nullptr, 0, 0},
      {AttackType::BasedOnWeapon, 3, nullptr, 0, 0},
  };
  for (const Case& c : cases) {
    skill.skillAttackType = c.attack;
    // The user may be null here. For None and BasedOnWeapon the filled-in damage is ignored, and
    // the result is no element with a range of 0 to 0.
    const auto [element, range] = skill.GetBaseAttackDamageAmount(nullptr, c.level, false);
    EXPECT_EQ(element, c.element) << c.level;
    EXPECT_FLOAT_EQ(range.min, c.min) << c.level;
    EXPECT_FLOAT_EQ(range.max, c.max) << c.level;
  }

  // Without an element the damage counts for the default one.
  skill.skillAttackType = AttackType::Normal;
  skill.damageAmount.damageElement = nullptr;
  EXPECT_EQ(skill.GetBaseAttackDamageAmount(nullptr, 1, false).first, DefaultElement());
}

TEST_F(SkillTest, WeaponInflictionsAndAdditionalDamageOnlyForAttacks) {
  DamageElement* fire = Make<DamageElement>("Fire");
  Skill skill;
  // Three entries end up under two keys: the fire entries are added together, and the one without
  // an element goes to the default element.
  skill.weaponDamageInflictions = {{fire, {0.5f, 0.1f}}, {nullptr, {1, 0}}, {fire, {0.25f, 0}}};
  // At level 2 the entry without an element gives 1 + 1 = 2 to 2 + 1 = 3 for the default element;
  // fire has no growth and stays at 5.
  skill.additionalDamageAmounts = {{{nullptr, {{1, 2}, {1, 1}}}}, {{fire, {{5, 5}, {0, 0}}}}};

  skill.skillAttackType = AttackType::None;
  // Both lists are filled, so the empty results come from the skill not being an attack.
  EXPECT_TRUE(skill.GetAttackWeaponDamageInflictions(nullptr, 3).empty());
  EXPECT_TRUE(skill.GetAttackAdditionalDamageAmounts(nullptr, 3).empty());

  for (AttackType attack : {AttackType::Normal, AttackType::BasedOnWeapon}) {
    skill.skillAttackType = attack;
    const DamageInflictionDictionary inflictions = skill.GetAttackWeaponDamageInflictions(nullptr, 3);
    // Asserted before the lookups, because at() throws on a key that is not there.
    ASSERT_EQ(inflictions.size(), 2u);
    EXPECT_FLOAT_EQ(inflictions.at(fire), 0.95f);  // 0.5 + 0.1 x 2, plus 0.25
    EXPECT_FLOAT_EQ(inflictions.at(DefaultElement()), 1);
    const DamageDictionary additional = skill.GetAttackAdditionalDamageAmounts(nullptr, 2);
    ASSERT_EQ(additional.size(), 2u);
    EXPECT_FLOAT_EQ(additional.at(DefaultElement()).min, 2);
    EXPECT_FLOAT_EQ(additional.at(DefaultElement()).max, 3);
    EXPECT_FLOAT_EQ(additional.at(fire).max, 5);
  }
  // The flag is read back with the weapon-based attack type that the loop left behind.
  skill.increaseDamageAmountsWithBuffs = true;
  EXPECT_TRUE(skill.IsIncreaseAttackDamageAmountsWithBuffs(nullptr, 1));
}

TEST_F(SkillTest, DeliveryReachAndFieldOfView) {
  Varkendel::BaseCharacterEntity* user = MakeUser();
  DamageInfo weapon;
  weapon.damageType = DamageType::Raycast;
  // The distance is set on a raycast weapon to show that this delivery also takes its reach from
  // missileDistance.
  weapon.missileDistance = 50;

  Skill skill;
  // At level 3 this gives 5 + 1 x 2 = 7, the reach of a skill that does not attack.
  skill.buffDistance = {5, 1};
  skill.damageInfo.hitDistance = 2.5f;
  skill.damageInfo.hitFov = 90;
  skill.damageInfo.missileDistance = 20;
  struct Case {
    AttackType attack;
    DamageType delivery;
    float distance, fov;
    float infoDistance;  // GetDamageInfo(&weapon).GetDistance()
  };
  // Without an attack the reach is the buff distance, with a full circle of view and an empty
  // damage info. Melee reads the hit distance and the hit angle. A missile reads its own distance
  // and has a view of 10, whatever the hit angle of 90 says.
  const Case cases[] = {
      {AttackType::None, DamageType::Melee, 7, 360, 0},  // buffDistance at level 3
      {AttackType::Normal, DamageType::Melee, 2.5f, 90, 2.5f},
      {AttackType::Normal, DamageType::Missile, 20, 10, 20},
      // The weapon's reach is the entity layer's to add: nothing from the record alone.
      {AttackType::BasedOnWeapon, DamageType::Melee, 0, 0, 50},
  };
  for (const Case& c : cases) {
    skill.skillAttackType = c.attack;
    skill.damageInfo.damageType = c.delivery;
    const int row = static_cast<int>(&c - cases);
    EXPECT_FLOAT_EQ(skill.GetCastDistance(user, 3, false), c.distance) << row;
    EXPECT_FLOAT_EQ(skill.GetCastFov(user, 3, false), c.fov) << row;
    EXPECT_FLOAT_EQ(skill.GetDamageInfo(&weapon).GetDistance(), c.infoDistance) << row;
  }
  skill.skillAttackType = AttackType::BasedOnWeapon;
  // A weapon-based skill without a weapon falls back to an empty damage info, not to the skill's
  // own.
  EXPECT_FLOAT_EQ(skill.GetDamageInfo(nullptr).GetDistance(), 0);

  // A copy: launching from it never writes into the record.
  skill.skillAttackType = AttackType::Normal;
  DamageInfo copy = skill.GetDamageInfo(nullptr);
  copy.pierceThroughEntities = 3;
  copy.hitPointDist = 4;
  EXPECT_EQ(copy.pierceThroughEntities, 3);
  EXPECT_EQ(skill.damageInfo.pierceThroughEntities, 0);
  EXPECT_FLOAT_EQ(skill.damageInfo.hitPointDist, 0);
}

// The first read adds up repeated keys and drops null ones; later reads return the same
// dictionary. A change to the source fields after that has no effect, so records have to be
// complete before their first use.
TEST_F(SkillTest, CachedDictionariesAreBuiltOnce) {
  Attribute* strength = Make<Attribute>("Strength");
  Attribute* dexterity = Make<Attribute>("Dexterity");
  Skill* other = Make<Skill>("Other");
  Skill skill;
  skill.requirement.attributeAmounts = {{strength, 5}, {strength, 2}, {nullptr, 3}};
  skill.requirement.skillLevels = {{other, 2}, {other, 1}, {nullptr, 4}};
  skill.effectivenessAttributes = {{strength, 0.5f}, {dexterity, 1}};

  // Kept as a reference so that its address can be compared after the fields have changed.
  const AttributeDictionary& required = skill.CacheRequireAttributeAmounts();
  EXPECT_EQ(required, (AttributeDictionary{{strength, 7}}));
  EXPECT_EQ(skill.CacheRequireSkillLevels(), (SkillDictionary{{other, 3}}));
  EXPECT_EQ(skill.CacheEffectivenessAttributes(), (AttributeDictionary{{strength, 0.5f}, {dexterity, 1}}));
  // Each attribute amount times its effectiveness, added up: 10 x 0.5 + 2 x 1 = 7.
  EXPECT_FLOAT_EQ(skill.GetEffectivenessDamage({{strength, 10}, {dexterity, 2}}), 7);

  // Three different edits after the first read, one added entry and two cleared lists, none of
  // which may show in the getters.
  skill.requirement.attributeAmounts.push_back({dexterity, 1});
  skill.requirement.skillLevels.clear();
  skill.effectivenessAttributes.clear();
  // Same object and not merely equal content, so references handed out earlier still point at the
  // dictionary in use.
  EXPECT_EQ(&skill.CacheRequireAttributeAmounts(), &required);
  EXPECT_EQ(skill.CacheRequireAttributeAmounts(), (AttributeDictionary{{strength, 7}}));
  EXPECT_EQ(skill.CacheRequireSkillLevels(), (SkillDictionary{{other, 3}}));
  EXPECT_FLOAT_EQ(skill.GetEffectivenessDamage({{strength, 10}, {dexterity, 2}}), 7);
}

// Joins the weapon names with a slash. The null between the two leaves no empty part behind, and
// an empty list gives an empty text.
TEST_F(SkillTest, AvailableWeaponsText) {
  WeaponType* sword = Make<WeaponType>("Sword");
  sword->entityName = "Sword";
  WeaponType* bow = Make<WeaponType>("Bow");
  bow->entityName = "Long bow";
  Skill none;
  EXPECT_EQ(none.AvailableWeaponsText(), "");
  Skill two;
  two.availableWeapons = {sword, nullptr, bow};
  // The names come from entityName, as "Long bow" shows against the id "Bow".
  EXPECT_EQ(two.AvailableWeaponsText(), "Sword/Long bow");
  two.availableWeapons.push_back(sword);
  EXPECT_EQ(two.AvailableWeaponsText(), "Sword/Long bow");  // cached on first read
}

TEST_F(SkillTest, TypeTitleIsTheTranslatedKind) {
  Skill skill;
  EXPECT_EQ(skill.TypeTitle(), "_Active");  // no translation: the term shows
  // The transparent comparison lets find() take the string_view as it is, without building a
  // string.
  const std::map<std::string, std::string, std::less<>> terms = {
      {"_Active", "Aktiv"}, {"_Passive", "Passiv"}, {"_Create item", "Herstellen"}, {"_Error", "Fehler"}};
  // The lookup holds the map by reference, so the map must stay alive for as long as titles are
  // read through it.
  Engine::TermLookup::Of(world).SetLookup([&terms](std::string_view term) -> std::optional<std::string> {
    auto it = terms.find(term);
    // No value tells the caller that there is no translation, which is not the same as an empty
    // one.
    if (it == terms.end()) return std::nullopt;
    return it->second;
  });
  // The 9 matches none of the kinds, so it has to end in the error term.
  const std::pair<SkillType, const char*> cases[] = {{SkillType::Active, "Aktiv"},
                                                     {SkillType::Passive, "Passiv"},
                                                     {SkillType::CraftItem, "Herstellen"},
                                                     {static_cast<SkillType>(9), "Fehler"}};
  for (const auto& [type, title] : cases) {
    // One skill goes through all the kinds, so a title cached on first read would fail from the
    // second case on.
    skill.skillType = type;
    EXPECT_EQ(skill.TypeTitle(), title);
  }
}

}  // namespace
}  // namespace SkillTesting
