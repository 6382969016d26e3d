/*
 * Runs skills through damage calculation and ApplySkill, then looks at what reached the user.
 * Lasting results, such as summons, buffs and items, are read from the character's record, while
 * the test player's own lists log calls such as launches, searches and messages. Comparing the two
 * shows, for example, that a buff was applied once and later removed. Amounts given as a pair are
 * a base and a growth per level above the first.
 */
#include <string>

#include "data/skills/SkillBehaviourFixture.h"
#include "definitions/character/CharacterBuff.h"

namespace SkillTesting {
namespace {

class SkillApplyTest : public SkillBehaviourFixture {
 protected:
  // Fixes the arguments that these tests do not vary. Without a weapon and damage it suits skills
  // that only summon, buff, mount or craft.
  void Apply(const Skill& skill, Varkendel::BaseCharacterEntity* user, int16_t level,
             const CharacterItem* weapon = nullptr, const DamageDictionary& damage = {}) {
    skill.ApplySkill(user, level, false, weapon, 0, damage, Engine::Vector3{});
  }
};

// At level 3 the skill's own fire damage is 10 + 2 * 2 = 14 to 20 + 2 * 2 = 24. Three strength
// points add 6 and the extra entry adds 1, giving 21 to 31. The potion's 3 joins only when the
// skill counts the user's bonuses, while strength counts in both cases.
TEST_F(SkillApplyTest, AttackDamagesAddWeaponShareAdditionalAndBuffs) {
  DamageElement* physical = DefaultElement();
  aimedShot->damageAmount.damageElement = fire;
  aimedShot->damageAmount.amount = {{10, 20}, {2, 2}};  // (14, 24) at level 3
  aimedShot->weaponDamageInflictions = {{physical, {0.5f, 0}}, {nullptr, {0.25f, 0}}};
  DamageIncremental extra;
  extra.damageElement = fire;
  extra.amount.baseAmount = {1, 1};
  aimedShot->additionalDamageAmounts = {extra};
  aimedShot->effectivenessAttributes = {{strength, 2}};  // +2 per strength point
  Hold(player->record, *bow);                            // physical (10, 20)
  player->record.attributes.Add(CharacterAttribute::Create(*strength, 3));
  // The buff names the potion only by data id, so the potion must be registered for its fire
  // damage to be found.
  player->record.buffs.Add(CharacterBuff::Create(BuffType::PotionBuff, firePotion->DataId(), 1));

  struct Case {
    std::string name;
    bool withBuffs;
    MinMaxFloat fireDamage;
  };
  const Case cases[] = {
      {"skill alone", false, {14 + 6 + 1, 24 + 6 + 1}},
      {"with the user's bonuses", true, {14 + 6 + 1 + 3, 24 + 6 + 1 + 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    aimedShot->increaseDamageAmountsWithBuffs = c.withBuffs;
    const DamageDictionary damages = aimedShot->GetAttackDamages(&player->record, 3, false);
    // Two entries, not three: the share without an element is merged into physical instead of
    // getting a key of its own.
    ASSERT_EQ(damages.size(), 2u);
    EXPECT_FLOAT_EQ(damages.at(fire).min, c.fireDamage.min);
    EXPECT_FLOAT_EQ(damages.at(fire).max, c.fireDamage.max);
    // Half plus a quarter (an unset element counts as physical) of the bow's (10, 20).
    EXPECT_FLOAT_EQ(damages.at(physical).min, 7.5f);
    EXPECT_FLOAT_EQ(damages.at(physical).max, 15);
  }

  // With no attack type the result is empty, although all the damage settings above are still in
  // place.
  aimedShot->skillAttackType = Skill::SkillAttackType::None;
  EXPECT_TRUE(aimedShot->GetAttackDamages(&player->record, 3, false).empty());
}

// The fixture gives the skill no damage of its own, so the bow's 10 to 20 comes through unchanged,
// and the size check rules out an extra empty entry.
TEST_F(SkillApplyTest, WeaponBasedAttackStartsFromTheWeaponsDamage) {
  aimedShot->skillAttackType = Skill::SkillAttackType::BasedOnWeapon;
  Hold(player->record, *bow);
  const DamageDictionary damages = aimedShot->GetAttackDamages(&player->record, 1, false);
  ASSERT_EQ(damages.size(), 1u);
  EXPECT_FLOAT_EQ(damages.at(DefaultElement()).min, 10);
  EXPECT_FLOAT_EQ(damages.at(DefaultElement()).max, 20);
}

// Four uses make eight wolves under a limit of three, so five must go. The count runs 2, then 4
// cut to 3, then 5 cut to 3 twice, which removes 0 + 1 + 2 + 2.
TEST_F(SkillApplyTest, SummonsOverTheStackLimitTrimTheOldest) {
  auto* wolf = MakeTemplate<Varkendel::BaseCharacterEntity>("Wolf");
  auto* howl = Make<Skill>("Howl");
  howl->summon.monsterEntity = wolf;
  howl->summon.amountEachTime = {2, 0};
  howl->summon.maxStack = {3, 0};
  howl->summon.level = {4, 1};       // level 5 at skill level 2
  howl->summon.duration = {60, 30};  // 90 s at skill level 2
  std::vector<CharacterSummon*> made;
  for (int use = 0; use < 4; ++use) {
    Apply(*howl, player, 2);
    // Starts at the number already collected, so each use adds only its new wolves and made keeps
    // the order of creation. These pointers are later compared by address, not read through.
    for (size_t i = made.size(); i < player->summoned.size(); ++i) made.push_back(player->summoned[i].record);
  }
  ASSERT_EQ(made.size(), 8u);
  EXPECT_EQ(player->summoned[0].level, 5);
  EXPECT_FLOAT_EQ(player->summoned[0].duration, 90);
  ASSERT_EQ(player->record.summons.Count(), 3u);
  // Oldest first: after the second use one goes, after each further use two.
  const std::vector<CharacterSummon*> expectGone{made[0], made[1], made[2], made[3], made[4]};
  EXPECT_EQ(player->unsummoned, expectGone);
  // The survivors are the second wolf of the third use and both of the fourth.
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(player->record.summons.At(i).get(), made[5 + i]);
    EXPECT_EQ(player->record.summons.At(i)->type, SummonType::Skill);
    EXPECT_EQ(player->record.summons.At(i)->dataId, howl->DataId());
  }
}

// Two pets plus the new wolf make three against a limit of 1. The wolf is the only one that may
// go, so it is removed at once, and trimming must then end with two left instead of looping on.
TEST_F(SkillApplyTest, TrimmingStopsWhenOnlyUnremovableSummonsAreLeft) {
  auto* howl = Make<Skill>("Howl");
  howl->summon.monsterEntity = MakeTemplate<Varkendel::BaseCharacterEntity>("Wolf");
  howl->summon.amountEachTime = {1, 0};
  howl->summon.maxStack = {1, 0};
  // Pets that happen to share the skill's data id count toward the stack but are never removed.
  for (int i = 0; i < 2; ++i) player->record.summons.Add(CharacterSummon::Create(SummonType::Pet, howl->DataId()));
  Apply(*howl, player, 1);
  ASSERT_EQ(player->record.summons.Count(), 2u);
  EXPECT_EQ(player->unsummoned.size(), 1u);
  EXPECT_EQ(player->record.summons.At(0)->type, SummonType::Pet);
  EXPECT_EQ(player->record.summons.At(1)->type, SummonType::Pet);
}

// The skill carries three effects, a summon, a buff and a mount, so one use shows whether all are
// held back together. Each refusing row breaks a single condition.
TEST_F(SkillApplyTest, ServerLivingUserAndALevelAreNeededForEffects) {
  auto* howl = Make<Skill>("Howl");
  howl->summon.monsterEntity = MakeTemplate<Varkendel::BaseCharacterEntity>("Wolf");
  howl->summon.amountEachTime = {1, 0};
  howl->summon.maxStack = {5, 0};
  howl->skillBuffType = Skill::SkillBuffType::BuffToUser;
  howl->mount.mountEntity = MakeTemplate<Varkendel::VehicleEntity>("Sled");
  struct Case {
    std::string name;
    bool server, dead;
    int16_t level;
    size_t effects;
  };
  const Case cases[] = {
      {"client", false, false, 1, 0},
      {"dead", true, true, 1, 0},
      {"level 0", true, false, 0, 0},
      {"server, alive, level 1", true, false, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player->server = c.server;
    player->dead = c.dead;
    // The logs grow with each use, so they are emptied to let the sizes below speak for this row
    // alone.
    player->buffs.clear();
    player->summoned.clear();
    player->mounts.clear();
    Apply(*howl, player, c.level);
    EXPECT_EQ(player->buffs.size(), c.effects);
    EXPECT_EQ(player->summoned.size(), c.effects);
    EXPECT_EQ(player->mounts.size(), c.effects);
  }
  // Reads the mount left by the last row, the one in which the effects happen.
  EXPECT_EQ(player->mounts[0], howl->mount.mountEntity);
}

// The nearby list holds only the ally, so the player's own buff in both nearby cases shows that
// the user is added to the search result.
TEST_F(SkillApplyTest, BuffReceiversByType) {
  using BuffTo = Skill::SkillBuffType;
  auto* ally = Engine::GameObject::Create(world, "Ally")->AddComponent<TestPlayer>();
  auto* chant = Make<Skill>("Chant");
  chant->buffDistance = {8, 1};  // 9 at level 2
  player->nearby = {ally};
  struct Case {
    BuffTo type;
    std::vector<ISkillUser*> receivers;
    bool searchesNeutrals;
  };
  const Case cases[] = {
      {BuffTo::None, {}, false},
      {BuffTo::BuffToUser, {player}, false},
      {BuffTo::BuffToNearbyAllies, {ally, player}, false},
      {BuffTo::BuffToNearbyCharacters, {ally, player}, true},
      {BuffTo::BuffToTarget, {ally}, false},
  };
  // Set for all rows, which shows that the other buff types ignore the selected target.
  player->target = ally;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    chant->skillBuffType = c.type;
    std::vector<ISkillUser*> got;
    player->searches.clear();
    ally->buffs.clear();
    player->buffs.clear();
    Apply(*chant, player, 2);
    // Receivers in the order the buffs were given.
    size_t fromAlly = 0, fromPlayer = 0;
    for (ISkillUser* expected : c.receivers) {
      if (expected == ally) {
        // Fatal, because the lines below index the list and a missing buff would read past its
        // end.
        ASSERT_LT(fromAlly, ally->buffs.size());
        EXPECT_EQ(ally->buffs[fromAlly].applier, player);
        EXPECT_EQ(ally->buffs[fromAlly].type, BuffType::SkillBuff);
        EXPECT_EQ(ally->buffs[fromAlly].level, 2);
        ++fromAlly;
      } else {
        ++fromPlayer;
      }
    }
    // After the loop the counters equal the expected buffs per character, so these checks also
    // catch a buff too many, or any buff at all for type None.
    EXPECT_EQ(ally->buffs.size(), fromAlly);
    EXPECT_EQ(player->buffs.size(), fromPlayer);
    // Both nearby types must search once, at 8 + 1 = 9, for allies and not enemies. Only the wider
    // type asks for neutrals as well.
    if (c.type == BuffTo::BuffToNearbyAllies || c.type == BuffTo::BuffToNearbyCharacters) {
      ASSERT_EQ(player->searches.size(), 1u);
      EXPECT_FLOAT_EQ(player->searches[0].distance, 9);
      EXPECT_TRUE(player->searches[0].ally);
      EXPECT_FALSE(player->searches[0].enemy);
      EXPECT_EQ(player->searches[0].neutral, c.searchesNeutrals);
    }
  }
  // A dead target gets nothing.
  chant->skillBuffType = BuffTo::BuffToTarget;
  ally->dead = true;
  ally->buffs.clear();
  Apply(*chant, player, 2);
  EXPECT_TRUE(ally->buffs.empty());
}

// The record loses the buff on the second use, while the log still holds one entry: the second use
// removed the buff and did not apply it again.
TEST_F(SkillApplyTest, AToggleSkillAddsThenRemovesItsBuff) {
  auto* stance = Make<Skill>("Stance");
  stance->skillBuffType = Skill::SkillBuffType::Toggle;
  Apply(*stance, player, 1);
  ASSERT_EQ(player->record.buffs.Count(), 1u);
  EXPECT_EQ(player->record.buffs.At(0)->dataId, stance->DataId());
  Apply(*stance, player, 1);
  EXPECT_EQ(player->record.buffs.Count(), 0u);
  EXPECT_EQ(player->buffs.size(), 1u);
}

// One attack spends one of the three arrows, and the launch carries the ammo's fire damage beside
// the damage passed in.
TEST_F(SkillApplyTest, AnAttackSpendsAmmoOnTheServerAndLaunchesWithItsBonus) {
  Hold(player->record, *bow);
  const CharacterItemPtr weapon = player->record.EquipWeapons()->rightHand;
  player->heldAmmo = 3;
  player->ammoDamages = {{fire, {2, 2}}};
  const DamageDictionary given{{DefaultElement(), {10, 20}}};
  Apply(*aimedShot, player, 1, weapon.get(), given);
  EXPECT_EQ(player->spentAmmo, std::vector<int16_t>{1});
  ASSERT_EQ(player->launches.size(), 1u);
  EXPECT_EQ(player->launches[0].skill, aimedShot);
  EXPECT_FLOAT_EQ(player->launches[0].damageAmounts.at(fire).max, 2);
  EXPECT_FLOAT_EQ(player->launches[0].damageAmounts.at(DefaultElement()).max, 20);

  // A client launches its own view of the damage but spends nothing.
  player->server = false;
  Apply(*aimedShot, player, 1, weapon.get(), given);
  EXPECT_EQ(player->spentAmmo.size(), 1u);
  ASSERT_EQ(player->launches.size(), 2u);
  // The ammo bonus is still set on the player, so its absence here comes from running as a client.
  EXPECT_EQ(player->launches[1].damageAmounts.count(fire), 0u);
}

// Two ores against a need of three give one message and no gems.
TEST_F(SkillApplyTest, ACraftSkillCraftsOrSendsTheRecipesRefusal) {
  auto* forge = Make<Skill>("Forge");
  forge->skillType = SkillType::CraftItem;
  forge->itemCraft.craftingItem = gem;
  forge->itemCraft.amount = 2;
  forge->itemCraft.craftRequirements = {{ore, 3}};
  Carry(player->record, *ore, 2);
  Apply(*forge, player, 1);
  EXPECT_EQ(player->messages, std::vector<GameMessage::Type>{GameMessage::Type::NotEnoughItems});
  // Slot 0 is the ore stack carried above. Raising it to the exact need lets the same skill
  // succeed, and the message count must stay at 1.
  player->record.nonEquipItems.At(0)->amount = 3;
  Apply(*forge, player, 1);
  EXPECT_EQ(player->messages.size(), 1u);
  int32_t gems = 0, ores = 0;
  // Sums over the slots, so the check does not depend on where the crafted gems are placed or
  // whether the used stack leaves its slot.
  for (const CharacterItemPtr& item : player->record.nonEquipItems) {
    if (item->dataId == gem->DataId()) gems += item->amount;
    if (item->dataId == ore->DataId()) ores += item->amount;
  }
  EXPECT_EQ(gems, 2);
  EXPECT_EQ(ores, 0);
  // A monster cannot craft; nothing happens.
  Apply(*forge, monster, 1);
  EXPECT_TRUE(monster->messages.empty());
}

}  // namespace
}  // namespace SkillTesting
