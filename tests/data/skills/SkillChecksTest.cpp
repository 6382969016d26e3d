/*
 * Runs a skill's use check and its level-up check on prepared characters and compares both the
 * verdict and the message code. The two order tests walk a table of rows: each row changes the
 * shared state through a lambda, and the check then runs again on all that has piled up so far.
 * Because of that, moving or dropping a row changes what the rows after it prove. The remaining
 * tests set up one state by hand to show who skips which check, and the last one goes through
 * character progression to the same level-up rules.
 */
#include <functional>
#include <string>

#include "data/skills/SkillBehaviourFixture.h"
#include "definitions/character/rules/PlayerCharacterProgression.h"

namespace SkillTesting {
namespace {

using Type = GameMessage::Type;

// Adds a monster to aim at and a shorthand for the use check. The monster is a component of an
// object in the fixture's world, so the test holds only a plain pointer and never deletes it.
class SkillChecksTest : public SkillBehaviourFixture {
 protected:
  TestMonster* targetMonster = nullptr;

  void SetUp() override {
    SkillBehaviourFixture::SetUp();
    targetMonster = Engine::GameObject::Create(world, "Target")->AddComponent<TestMonster>();
  }

  // Writes a code that no test here expects before the call, so a check that returns without
  // setting its code cannot pass by luck. For the same reason callers may hand in an uninitialised
  // variable.
  bool Use(BaseSkill& skill, Varkendel::BaseCharacterEntity* user, int16_t level, Type& code, bool isItem = false) {
    code = Type::InvalidItemData;  // the check must overwrite it
    return skill.CanUse(user, level, false, code, isItem);
  }
};

// Each row fixes the first failing check on top of the rows before it, so every row shows the
// code of the next check in order while all later checks would fail too.
TEST_F(SkillChecksTest, UseRefusalsComeInOrder) {
  // The level passed to the check is a local that the second row changes through its capture. It
  // starts at 0 so that the zero-level refusal comes first.
  int16_t level = 0;
  // One step of the walk: the label shown on failure, the change to make, and the verdict and code
  // expected once it is made.
  struct Row {
    std::string fix;
    std::function<void()> apply;
    bool ok;
    Type code;
  };
  // The lambdas capture locals and the fixture by reference and run later, in the loop, so
  // building the table changes nothing yet.
  const Row rows[] = {
      {"nothing fixed", [] {}, false, Type::SkillLevelIsZero},
      {"level 1", [&] { level = 1; }, false, Type::SkillIsNotLearned},
      {"learned", [&] { Learn(player->record, *aimedShot, 1); }, false, Type::CannotUseSkillByCurrentWeapon},
      {"bow in hand", [&] { Hold(player->record, *bow); }, false, Type::NotEnoughMp},
      {"mana", [&] { player->record.currentMp = 10; }, false, Type::SkillIsCoolingDown},
      {"cool-down over", [&] { player->record.skillUsages.At(0)->coolDownRemainsDuration = 0; }, false,
       Type::NoSkillTarget},
      {"target far away",
       [&] {
         // The two distances fence in the reach: 5.5 is refused here and 5 passes in the next row,
         // so the limit is at least 5 and below 5.5.
         player->target = targetMonster;
         player->distances[targetMonster] = 5.5f;
       },
       false, Type::CharacterIsTooFar},
      {"target in reach", [&] { player->distances[targetMonster] = 5; }, false, Type::NoAmmo},
      {"an arrow", [&] { player->heldAmmo = 1; }, true, Type::None},
  };
  // The cool-down has to exist before the loop, or the mana row would not end in
  // SkillIsCoolingDown. A later row clears it as skillUsages.At(0), which counts on this being the
  // first usage in the list.
  CoolDown(player->record, aimedShot->DataId(), SkillUsageType::Skill, 2);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.fix);
    row.apply();
    Type code;
    EXPECT_EQ(Use(*aimedShot, player, level, code), row.ok);
    EXPECT_EQ(code, row.code);
  }
}

// Both refusals must write None over the preset code: there is a verdict but no message for the
// player.
TEST_F(SkillChecksTest, NoUserOrAUserWithoutSkillSideIsRefusedSilently) {
  Type code;
  EXPECT_FALSE(Use(*aimedShot, nullptr, 1, code));
  EXPECT_EQ(code, Type::None);
  auto* plain = MakeUser();
  EXPECT_FALSE(Use(*aimedShot, plain, 1, code));
  EXPECT_EQ(code, Type::None);
}

TEST_F(SkillChecksTest, PlayerOnlyChecks) {
  Type code;
  // A passive skill is never used, learned or not, and says nothing.
  Learn(player->record, *toughness, 1);
  EXPECT_FALSE(Use(*toughness, player, 1, code));
  EXPECT_EQ(code, Type::None);

  // Through an item the learned check is skipped.
  Hold(player->record, *bow);
  // Mana, ammunition and target are all in place, so the learned check is the only thing left to
  // decide the next calls. No distance is entered for the target, and the reach check still
  // passes.
  player->record.currentMp = 10;
  player->heldAmmo = 1;
  player->target = targetMonster;
  EXPECT_TRUE(Use(*aimedShot, player, 1, code, true));
  // Same state with only the item flag turned off: the refusal comes from the missing skill level
  // and from nothing else.
  EXPECT_FALSE(Use(*aimedShot, player, 1, code, false));
  EXPECT_EQ(code, Type::SkillIsNotLearned);

  // Monsters skip learning and weapons: a sword-holding monster that never learned the skill is
  // stopped by mana first.
  Hold(monster->record, *sword);
  // For a player the learned and weapon checks come before mana, so reaching NotEnoughMp shows
  // that both were passed over.
  EXPECT_FALSE(Use(*aimedShot, monster, 1, code));
  EXPECT_EQ(code, Type::NotEnoughMp);
}

// With nothing in hand the check falls back on the type of the game instance's default weapon.
// Empty hands are therefore refused or accepted by the skill's weapon list like any other weapon.
TEST_F(SkillChecksTest, BareHandsCountAsTheDefaultWeapon) {
  Learn(player->record, *aimedShot, 1);
  player->record.currentMp = 10;
  player->heldAmmo = 1;
  player->target = targetMonster;
  Type code;
  EXPECT_FALSE(Use(*aimedShot, player, 1, code));
  EXPECT_EQ(code, Type::CannotUseSkillByCurrentWeapon);
  WeaponType* defaultType = gameInstance->DefaultWeaponItem()->GetWeaponType();
  // Stops the test before a null type could get into the weapon list below.
  ASSERT_NE(defaultType, nullptr);
  // The default type is the one new condition between the refused call above and the accepted one
  // below.
  aimedShot->availableWeapons = {bowType, defaultType};
  EXPECT_TRUE(Use(*aimedShot, player, 1, code));
  // A weapon in hand of another type is not bare hands.
  Hold(player->record, *sword);
  EXPECT_FALSE(Use(*aimedShot, player, 1, code));
  EXPECT_EQ(code, Type::CannotUseSkillByCurrentWeapon);
}

TEST_F(SkillChecksTest, GuildSkillCoolDownDoesNotBlockASkillOfTheSameId) {
  Learn(player->record, *aimedShot, 1);
  Hold(player->record, *bow);
  player->record.currentMp = 10;
  player->heldAmmo = 1;
  player->target = targetMonster;
  // Same id and 30 still to run, but recorded as a guild skill's usage. The check has to match the
  // usage type as well as the id, or this entry would block the shot.
  CoolDown(player->record, aimedShot->DataId(), SkillUsageType::GuildSkill, 30);
  Type code;
  EXPECT_TRUE(Use(*aimedShot, player, 1, code));
}

// The forge skill names no weapon and gets no target, so the use comes down to its recipe, and the
// recipe's own refusal is what the caller sees.
TEST_F(SkillChecksTest, ARecipeRefusalIsTheRecipesCode) {
  auto* forge = Make<Skill>("Forge");
  forge->skillType = SkillType::CraftItem;
  forge->itemCraft.craftingItem = sword;
  forge->itemCraft.amount = 1;
  forge->itemCraft.requireGold = 50;
  Varkendel::GameInstance::AddSkills(std::vector<BaseSkill*>{forge});
  // The player switches to a class that teaches the forge skill before learning it.
  player->record.SetDataId(MakeClass("Smith", {forge})->DataId());
  Learn(player->record, *forge, 1);
  Type code;
  EXPECT_FALSE(Use(*forge, player, 1, code));
  EXPECT_EQ(code, Type::NotEnoughGold);
  // Exactly the required 50 is enough, so the gold comparison includes the limit.
  player->record.gold = 50;
  EXPECT_TRUE(Use(*forge, player, 1, code));
  EXPECT_EQ(code, Type::None);
}

class SkillLevelUpTest : public SkillBehaviourFixture {};

// The rows show this order: class, attributes, required skills, character level, maximum level,
// skill points. Each refusal appears while something later in the order would still fail, which is
// what proves the order.
TEST_F(SkillLevelUpTest, LevelUpRefusalsComeInOrder) {
  Skill* volley = Make<Skill>("Volley");
  volley->maxLevel = 2;
  volley->requirement.attributeAmounts = {{strength, 3}};
  volley->requirement.skillLevels = {{aimedShot, 2}};
  // Base 5 and growth 5, read with the level already held: 0 asks for 5, 1 asks for 10 and 2 asks
  // for 15.
  volley->requirement.characterLevel = {5, 5};  // level 5 to learn, 10 for the second level
  Varkendel::GameInstance::AddSkills(std::vector<BaseSkill*>{volley});
  PlayerCharacter* scout = MakeClass("Scout", {aimedShot});
  // Scout lacks the volley and Ranger has it, so changing the data id alone gets past the class
  // check.
  PlayerCharacter* ranger = MakeClass("Ranger", {volley, aimedShot});
  PlayerCharacterData& data = player->record;
  data.SetDataId(scout->DataId());
  // The level the character holds now, not the one being asked for.
  int16_t skillLevel = 0;
  bool checkPoints = true;
  struct Row {
    std::string fix;
    std::function<void()> apply;
    bool ok;
    Type code;
  };
  const Row rows[] = {
      {"class does not teach it", [] {}, false, Type::None},
      {"class teaches it", [&] { data.SetDataId(ranger->DataId()); }, false, Type::NotEnoughAttributeAmounts},
      {"two strength", [&] { data.attributes.Add(CharacterAttribute::Create(*strength, 2)); }, false,
       Type::NotEnoughAttributeAmounts},
      {"three strength", [&] { data.attributes.At(0)->amount = 3; }, false, Type::NotEnoughSkillLevels},
      {"aimed shot 1", [&] { Learn(data, *aimedShot, 1); }, false, Type::NotEnoughSkillLevels},
      {"aimed shot 2", [&] { data.skills.At(0)->level = 2; }, false, Type::NotEnoughLevel},
      {"character level 5", [&] { data.level = 5; }, false, Type::NotEnoughSkillPoint},
      {"a skill point", [&] { data.skillPoint = 1; }, true, Type::None},
      {"second level needs level 10", [&] { skillLevel = 1; }, false, Type::NotEnoughLevel},
      {"level 10", [&] { data.level = 10; }, true, Type::None},
      {"third level needs level 15",
       [&] {
         // Taking the point away here matters two rows on: at level 15 the answer is
         // SkillReachedMaxLevel although no point is left, so the maximum is checked before the
         // points. With maxLevel 0, which means no limit, the missing point shows up.
         skillLevel = 2;
         data.skillPoint = 0;
       },
       false, Type::NotEnoughLevel},
      {"level 15, at the maximum", [&] { data.level = 15; }, false, Type::SkillReachedMaxLevel},
      {"no limit", [&] { volley->maxLevel = 0; }, false, Type::NotEnoughSkillPoint},
      {"points not checked", [&] { checkPoints = false; }, true, Type::None},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.fix);
    row.apply();
    Type code = Type::InvalidItemData;
    // The check must only look, not spend: the single point given for the first level is still
    // there when the "level 10" row passes.
    EXPECT_EQ(volley->CanLevelUp(&data, skillLevel, code, checkPoints), row.ok);
    EXPECT_EQ(code, row.code);
  }
  // A null record is refused without a message, like a null user in the use check.
  Type code = Type::InvalidItemData;
  EXPECT_FALSE(volley->CanLevelUp(nullptr, 0, code, true));
  EXPECT_EQ(code, Type::None);
}

// A requirement of {3, 0} asks for character level 3 at any skill level. The refused call must
// leave the record as it was, since the second call succeeds with no new point given, and then the
// first skill entry stands at level 1.
TEST_F(SkillLevelUpTest, ProgressionRaisesSkillsThroughTheRealCheck) {
  PlayerCharacterData& data = player->record;
  data.skillPoint = 1;
  aimedShot->requirement.characterLevel = {3, 0};
  Type code = Type::None;
  EXPECT_FALSE(PlayerCharacterProgression::AddSkill(data, code, aimedShot->DataId(), 1, -1));
  EXPECT_EQ(code, Type::NotEnoughLevel);
  data.level = 3;
  EXPECT_TRUE(PlayerCharacterProgression::AddSkill(data, code, aimedShot->DataId(), 1, -1));
  EXPECT_EQ(data.skills.At(0)->level, 1);
}

}  // namespace
}  // namespace SkillTesting
