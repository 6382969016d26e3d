/*
 * Checks the area attack, area buff and resurrection skills as plain data objects: level-scaled
 * distances and durations, the flags that tell attack, buff and debuff apart, and the buffs or
 * damage they hand out. Later tests put the same skills through Validate, which moves an old armor
 * stat into the armor list, and through GameInstance::AddSkills, which collects the prefabs to
 * pool. Skills are built on the stack where only their getters matter and through Make where they
 * need an id. Expected numbers follow one scaling rule, base plus growth times level minus one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "data/skills/SkillTestFixture.h"
#include "definitions/skills/SimpleAreaAttackSkill.h"
#include "definitions/skills/SimpleAreaBuffSkill.h"
#include "definitions/skills/SimpleResurrectionSkill.h"
#include "definitions/stats/DamageElement.h"

namespace SkillTesting {
namespace {

using Varkendel::GameInstance;

class AreaSkillTest : public SkillFixture {};

TEST_F(AreaSkillTest, AreaValuesPerLevel) {
  Varkendel::BaseCharacterEntity* user = MakeUser();
  SimpleAreaAttackSkill attack;
  SimpleAreaBuffSkill buff;
  // The list type is spelled out because the two addresses have different pointer types, and a
  // bare braced list could not settle on one.
  for (BaseAreaSkill* skill : std::initializer_list<BaseAreaSkill*>{&attack, &buff}) {
    // Each pair is the value at level 1 and the growth per level. Level 3 gives 10 + 2 * 2 = 14,
    // and level 0 is not clamped to 1, so it gives 10 - 2 = 8. A negative growth shortens the
    // value: 1 - 0.25 * 2 = 0.5 at level 3.
    skill->castDistance = {10, 2};
    skill->areaDuration = {5, 1};
    skill->applyDuration = {1, -0.25f};
    struct Case {
      int16_t level;
      float cast, area, apply;
    };
    for (const Case& c : {Case{0, 8, 4, 1.25f}, Case{1, 10, 5, 1}, Case{3, 14, 7, 0.5f}}) {
      EXPECT_FLOAT_EQ(skill->GetCastDistance(user, c.level, false), c.cast) << c.level;
      EXPECT_FLOAT_EQ(skill->GetAreaDuration(c.level), c.area) << c.level;
      EXPECT_FLOAT_EQ(skill->GetApplyDuration(c.level), c.apply) << c.level;
      EXPECT_FLOAT_EQ(skill->GetCastFov(user, c.level, false), 360) << c.level;
    }
    EXPECT_EQ(skill->GetSkillType(), SkillType::Active);
    EXPECT_TRUE(skill->HasCustomAimControls());
    EXPECT_EQ(skill->maxLevel, 1);
    EXPECT_FALSE(skill->RequiredTarget());
  }
}

TEST_F(AreaSkillTest, AreaAttackDamageAndDebuff) {
  DamageElement* fire = Make<DamageElement>("Fire");
  SimpleAreaAttackSkill skill;
  EXPECT_EQ(skill.GetUseAmmoAmount(), 0);  // no constructor default
  EXPECT_TRUE(skill.IsAttack());
  EXPECT_FALSE(skill.IsBuff());
  // Minimum and maximum grow separately: at level 3 the range is 20 + 5 * 2 = 30 to 30 + 5 * 2 =
  // 40.
  skill.damageAmount = {fire, {{20, 30}, {5, 5}}};
  // A null element stands for the default one, so the result is looked up under DefaultElement().
  // At level 2 the rate is 0.5 + 0.5 = 1.
  skill.weaponDamageInflictions = {{nullptr, {0.5f, 0.5f}}};
  skill.additionalDamageAmounts = {{{fire, {{1, 1}, {1, 1}}}}};
  skill.debuff.duration = {3, 0};

  struct Case {
    SimpleAreaAttackSkill::SkillAttackType attack;
    int16_t level;
    DamageElement* element;
    float min, max;
  };
  using T = SimpleAreaAttackSkill::SkillAttackType;
  for (const Case& c : {Case{T::Normal, 1, fire, 20, 30}, Case{T::Normal, 3, fire, 30, 40},
                        // Without a user there is no weapon to take the damage from.
                        Case{T::BasedOnWeapon, 3, nullptr, 0, 0}, Case{static_cast<T>(7), 3, nullptr, 0, 0}}) {
    // The cast value 7 matches no attack type used here and has to end in a null element with an
    // empty range, not in the fire damage configured above.
    skill.skillAttackType = c.attack;
    const auto [element, range] = skill.GetBaseAttackDamageAmount(nullptr, c.level, false);
    EXPECT_EQ(element, c.element) << c.level;
    EXPECT_FLOAT_EQ(range.min, c.min) << c.level;
    EXPECT_FLOAT_EQ(range.max, c.max) << c.level;
  }
  EXPECT_FLOAT_EQ(skill.GetAttackWeaponDamageInflictions(nullptr, 2).at(DefaultElement()), 1);
  // One level below the base takes the growth away once: 1 - 1 = 0. The fire entry must still be
  // present, since at() throws on a missing key.
  EXPECT_FLOAT_EQ(skill.GetAttackAdditionalDamageAmounts(nullptr, 0).at(fire).max, 0);

  // The debuff configured above stays hidden while the flag is off: GetDebuff then gives one with
  // duration 0 instead of 3. GetBuff stays at 0 even once the flag is on.
  EXPECT_FALSE(skill.IsDebuff());
  EXPECT_FLOAT_EQ(skill.GetDebuff().duration.baseAmount, 0);
  skill.isDebuff = true;
  EXPECT_TRUE(skill.IsDebuff());
  EXPECT_FLOAT_EQ(skill.GetDebuff().duration.baseAmount, 3);
  EXPECT_FLOAT_EQ(skill.GetBuff().duration.baseAmount, 0);
}

TEST_F(AreaSkillTest, AreaBuffAndResurrectionGiveTheirBuff) {
  Varkendel::BaseCharacterEntity* user = MakeUser();
  SimpleAreaBuffSkill area;
  area.buff.duration = {8, 0};
  EXPECT_FALSE(area.IsAttack());
  EXPECT_TRUE(area.IsBuff());
  EXPECT_FALSE(area.IsDebuff());
  EXPECT_FLOAT_EQ(area.GetBuff().duration.baseAmount, 8);
  EXPECT_EQ(area.GetBaseAttackDamageAmount(nullptr, 1, false).first, nullptr);
  EXPECT_TRUE(area.GetAttackWeaponDamageInflictions(nullptr, 1).empty());
  EXPECT_TRUE(area.GetAttackAdditionalDamageAmounts(nullptr, 1).empty());

  SimpleResurrectionSkill revive;
  for (float rate : {revive.resurrectHpRate, revive.resurrectMpRate, revive.resurrectStaminaRate,
                     revive.resurrectFoodRate, revive.resurrectWaterRate})
    EXPECT_FLOAT_EQ(rate, 0.1f);
  EXPECT_EQ(revive.maxLevel, 1);
  revive.buffDistance = {3, 0.5f};
  revive.buff.duration = {2, 0};
  EXPECT_EQ(revive.GetSkillType(), SkillType::Active);
  EXPECT_TRUE(revive.RequiredTarget());
  EXPECT_TRUE(revive.IsBuff());
  EXPECT_FALSE(revive.IsAttack() || revive.IsDebuff() || revive.HasCustomAimControls());
  // The resurrection skill takes its cast distance from buffDistance: 3 - 0.5 = 2.5 at level 0 and
  // 3 + 0.5 * 4 = 5 at level 5.
  EXPECT_FLOAT_EQ(revive.GetCastDistance(user, 0, false), 2.5f);
  EXPECT_FLOAT_EQ(revive.GetCastDistance(user, 5, false), 5);
  EXPECT_FLOAT_EQ(revive.GetCastFov(user, 5, false), 360);
  EXPECT_FLOAT_EQ(revive.GetBuff().duration.baseAmount, 2);
  EXPECT_TRUE(revive.GetAttackAdditionalDamageAmounts(nullptr, 1).empty());
}

TEST_F(AreaSkillTest, ValidationMigratesTheirBuffsLegacyArmor) {
  auto* attack = Make<SimpleAreaAttackSkill>("FireRain");
  auto* area = Make<SimpleAreaBuffSkill>("HealingCircle");
  auto* revive = Make<SimpleResurrectionSkill>("Resurrection");
  struct Case {
    BaseSkill* skill;
    Buff* buff;
    const char* text;
  };
  for (const Case& c :
       {Case{attack, &attack->debuff, "debuff's legacy armor"}, Case{area, &area->buff, "buff's legacy armor"},
        Case{revive, &revive->buff, "buff's legacy armor"}}) {
    // Validate reports whether it changed something, so an untouched skill gives false. The true
    // below comes from the armor value alone.
    EXPECT_FALSE(c.skill->Validate()) << c.skill->Id();
    c.buff->increaseStats.baseStats.armor = 5;
    // Capturing starts after the first Validate, so the warning found must come from the migrating
    // call.
    Engine::LogCapture log;
    EXPECT_TRUE(c.skill->Validate()) << c.skill->Id();
    ASSERT_EQ(c.buff->increaseArmors.size(), 1u) << c.skill->Id();
    EXPECT_FLOAT_EQ(c.buff->increaseArmors[0].amount.baseAmount, 5);
    EXPECT_FLOAT_EQ(c.buff->increaseStats.baseStats.armor, 0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, c.text)) << c.skill->Id();
    // The old field was reset to 0 by the migration, so a second run finds nothing to move and
    // does not add the armor twice.
    EXPECT_FALSE(c.skill->Validate()) << c.skill->Id();
  }
}

TEST_F(AreaSkillTest, AreaObjectsAndBuffEffectsArePooled) {
  auto* damageArea = MakeTemplate<Varkendel::AreaDamageEntity>("FireRainArea");
  auto* buffArea = MakeTemplate<Varkendel::AreaBuffEntity>("HealingArea");
  auto* burn = MakeTemplate<Varkendel::GameEffect>("Burn");
  auto* glow = MakeTemplate<Varkendel::GameEffect>("Glow");
  auto* halo = MakeTemplate<Varkendel::GameEffect>("Halo");
  ASSERT_TRUE(damageArea && buffArea && burn && glow && halo);

  auto* attack = Make<SimpleAreaAttackSkill>("FireRain");
  attack->areaDamageEntity = damageArea;
  // Set before AddSkills, because GetDebuff hands out the configured debuff only while this flag
  // is on.
  attack->isDebuff = true;
  attack->debuff.effects = {burn};
  auto* area = Make<SimpleAreaBuffSkill>("HealingCircle");
  area->areaBuffEntity = buffArea;
  area->buff.effects = {glow};
  auto* revive = Make<SimpleResurrectionSkill>("Resurrection");
  revive->buff.effects = {halo};
  auto* empty = Make<SimpleAreaBuffSkill>("NoArea");  // no template: nothing to pool, no fault

  GameInstance::AddSkills(std::vector<BaseSkill*>{attack, area, revive, empty});
  EXPECT_EQ(GameInstance::Skills().Count(), 4u);
  auto& pooled = GameInstance::PoolingObjectPrefabs();
  EXPECT_TRUE(pooled.Contains(damageArea));
  EXPECT_TRUE(pooled.Contains(buffArea));
  EXPECT_TRUE(pooled.Contains(burn));
  EXPECT_TRUE(pooled.Contains(glow));
  EXPECT_TRUE(pooled.Contains(halo));
  // Two area entities and three buff effects make five. The skill without a template must not add
  // a null entry, which this count would reveal.
  EXPECT_EQ(pooled.Count(), 5u);
}

}  // namespace
}  // namespace SkillTesting
