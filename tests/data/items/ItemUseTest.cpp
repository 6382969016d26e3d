/*
 * Uses items on a character entity that records each request instead of acting on it, then
 * compares those records with what happened to the inventory. An item's UseItem takes the user,
 * the index of the stack and the stack itself; it checks them, consumes a unit where its kind
 * demands it, and passes the effect on to the user. The later tests cover aiming, where skill
 * items forward to their skill and building items to a controller registered in the world. The
 * remaining kinds offer no aim.
 */
#include <any>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "data/items/ItemOperationsFixture.h"
#include "definitions/character/CharacterAttribute.h"
#include "definitions/character/CharacterSummon.h"
#include "definitions/items/BuildingItem.h"
#include "definitions/items/IBuildAimController.h"
#include "definitions/items/IItemUser.h"
#include "definitions/items/Item.h"
#include "definitions/items/ItemUseOperations.h"
#include "definitions/items/SkillItem.h"
#include "definitions/skills/Skill.h"

namespace ItemOpsTesting {
namespace {

// A character entity that records what using items asked of it.
class TestItemUser : public Varkendel::BaseCharacterEntity, public IItemUser {
 public:
  struct BuffCall {
    int32_t dataId;
    BuffType type;
    int16_t level;
  };
  struct SummonCall {
    int32_t dataId;
    int16_t level;
    float duration;
    int32_t exp;
  };

  // Not owned, and it must be set before any item is used, because ItemUserData dereferences it.
  PlayerCharacterData* record = nullptr;
  bool alive = true;
  std::vector<BuffCall> buffs;
  std::vector<SummonCall> summoned;
  // Plain addresses kept for comparing identity; the test that reads them holds its own pointers
  // to those summons.
  std::vector<CharacterSummon*> unsummoned;
  std::vector<Varkendel::VehicleEntity*> mounts;
  std::vector<GameMessage::Type> messages;

  ICharacterData& ItemUserData() override { return *record; }
  // Both accessors return the same record, so an item sees one inventory whichever it asks for.
  IPlayerCharacterData* ItemUserPlayerData() override { return record; }
  bool CanUseItem() const override { return alive; }
  void ApplyBuff(int32_t dataId, BuffType type, int16_t level) override { buffs.push_back({dataId, type, level}); }
  void Summon(CharacterSummon& summon, int16_t level, float duration, int32_t exp) override {
    // Writes the level and experience into the summon record, as callers keep that record in the
    // character's data, and notes the call without spawning anything.
    summon.level = level;
    summon.exp = exp;
    summoned.push_back({summon.dataId, level, duration, exp});
  }
  void UnSummon(CharacterSummon& summon) override { unsummoned.push_back(&summon); }
  void Mount(Varkendel::VehicleEntity* mountEntity) override { mounts.push_back(mountEntity); }
  void SendServerGameMessage(GameMessage::Type code) override { messages.push_back(code); }
};

class ItemUseTest : public ItemOperationsTest {
 protected:
  TestItemUser* user = nullptr;
  Varkendel::VehicleEntity* car = nullptr;

  // The base set-up comes first, as the lines after it build on the fixture's world, player data
  // and key item.
  void SetUp() override {
    ItemOperationsTest::SetUp();
    user = Engine::GameObject::Create(world, "Player")->AddComponent<TestItemUser>();
    user->record = &data;
    car = Engine::GameObject::Create(world, "Car")->AddComponent<Varkendel::VehicleEntity>();
    carKey->mountEntity = car;
  }
  // UseItem takes a 16-bit index while the fixture's lookup gives 32 bits; the -1 for a missing
  // stack survives the narrowing.
  int16_t Index(const CharacterItemPtr& stack) const { return static_cast<int16_t>(IndexOf(stack)); }
};

// The stack's level, 3, becomes the level of the buff.
TEST_F(ItemUseTest, PotionTakesItsLastUnitAndAppliesOnce) {
  CharacterItemPtr stack = Carry(*potion, 1, 3);
  // The local pointer keeps the record alive while the use removes the stack from the list, so the
  // reference passed here stays valid.
  potion->UseItem(*user, Index(stack), *stack);
  ASSERT_EQ(user->buffs.size(), 1u);
  EXPECT_EQ(user->buffs[0].dataId, potion->DataId());
  EXPECT_EQ(user->buffs[0].type, BuffType::PotionBuff);
  EXPECT_EQ(user->buffs[0].level, 3);
  EXPECT_EQ(Count(*potion), 0);
  // Taking the last unit removes the stack itself instead of leaving one with an amount of zero.
  EXPECT_TRUE(data.nonEquipItems.Empty());
}

// One reason to refuse a use; the shift makes the index disagree with the stack passed beside it.
struct RefusedUseCase {
  std::string name;
  bool alive;
  int16_t level;
  int16_t indexShift;
};
void PrintTo(const RefusedUseCase& c, std::ostream* os) { *os << c.name; }

class RefusedUseTest : public ItemUseTest, public ::testing::WithParamInterface<RefusedUseCase> {};

TEST_P(RefusedUseTest, ChangesNothing) {
  const RefusedUseCase& c = GetParam();
  user->alive = c.alive;
  // The carrying order matters: a shift of 1 turns the potions' index into that of the eggs, and
  // the eggs' index into that of the key.
  CharacterItemPtr potions = Carry(*potion, 2, c.level);
  CharacterItemPtr eggs = Carry(*petEgg, 1, c.level);
  CharacterItemPtr key = Carry(*carKey, 1, c.level);
  potion->UseItem(*user, static_cast<int16_t>(Index(potions) + c.indexShift), *potions);
  petEgg->UseItem(*user, static_cast<int16_t>(Index(eggs) + c.indexShift), *eggs);
  // The key is used only at its true index, so the shifted rows make no claim about mounting.
  if (c.indexShift == 0) carKey->UseItem(*user, Index(key), *key);
  EXPECT_TRUE(user->buffs.empty());
  EXPECT_TRUE(user->summoned.empty());
  EXPECT_TRUE(user->mounts.empty());
  // The player's own summon list is checked beside the recorded calls, since a pet could be added
  // to it without the user being asked to summon.
  EXPECT_TRUE(data.summons.Empty());
  EXPECT_EQ(Count(*potion), 2);
  EXPECT_EQ(Count(*petEgg), 1);
}

// Each row breaks one condition and keeps the others valid, so a refusal can be traced to its
// cause.
INSTANTIATE_TEST_SUITE_P(Refusals, RefusedUseTest,
                         ::testing::Values(RefusedUseCase{"Dead", false, 1, 0}, RefusedUseCase{"LevelZero", true, 0, 0},
                                           // The index names another kind's stack, or none.
                                           RefusedUseCase{"IndexOfAnotherStack", true, 1, 1},
                                           RefusedUseCase{"IndexPastTheEnd", true, 1, 10}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ItemUseTest, PetReplacesEveryPetAndKeepsOtherSummons) {
  // The old pets stand on both sides of a skill summon, so removing them must neither skip an
  // entry nor take the one between.
  CharacterSummonPtr oldPet1 = CharacterSummon::Create(SummonType::Pet, petEgg->DataId());
  CharacterSummonPtr skillSummon = CharacterSummon::Create(SummonType::Skill, 77);
  CharacterSummonPtr oldPet2 = CharacterSummon::Create(SummonType::Pet, petEgg->DataId());
  data.summons.Add(oldPet1);
  data.summons.Add(skillSummon);
  data.summons.Add(oldPet2);
  CharacterItemPtr egg = Carry(*petEgg, 1, 4);
  // Set on the item so that the test can follow it into the new pet.
  egg->exp = 250;

  petEgg->UseItem(*user, Index(egg), *egg);

  // The old pets are dismissed from the back of the list to the front, the later one first.
  EXPECT_EQ(user->unsummoned, (std::vector<CharacterSummon*>{oldPet2.get(), oldPet1.get()}));
  ASSERT_EQ(data.summons.Count(), 2u);
  // The skill summon moves from index 1 to 0 once the pet before it is gone, and the new pet is
  // added behind it.
  EXPECT_EQ(data.summons.At(0), skillSummon);
  const CharacterSummonPtr& pet = data.summons.At(1);
  EXPECT_EQ(pet->type, SummonType::Pet);
  EXPECT_EQ(pet->dataId, petEgg->DataId());
  ASSERT_EQ(user->summoned.size(), 1u);
  EXPECT_EQ(user->summoned[0].level, 4);
  EXPECT_EQ(user->summoned[0].exp, 250);
  // The pet is asked for with a duration of zero, while its level and experience come from the
  // egg.
  EXPECT_EQ(user->summoned[0].duration, 0.0f);
  EXPECT_EQ(Count(*petEgg), 0);
}

TEST_F(ItemUseTest, MountIsNotConsumed) {
  CharacterItemPtr key = Carry(*carKey);
  // Both uses must reach the user, so the item itself holds nothing back between them.
  carKey->UseItem(*user, Index(key), *key);
  carKey->UseItem(*user, Index(key), *key);
  EXPECT_EQ(user->mounts, (std::vector<Varkendel::VehicleEntity*>{car, car}))
      << "the entity's mount keeps its own once-a-second limit";
  EXPECT_EQ(Count(*carKey), 1);
}

TEST_F(ItemUseTest, EntityWithoutItemUserIgnoresUse) {
  // A character entity that does not implement IItemUser, so the item finds nobody to apply its
  // effect to and must not take a unit either.
  auto* plain = Engine::GameObject::Create(world, "Npc")->AddComponent<Varkendel::BaseCharacterEntity>();
  CharacterItemPtr stack = Carry(*potion, 1);
  potion->UseItem(*plain, Index(stack), *stack);
  EXPECT_EQ(Count(*potion), 1);
}

TEST_F(ItemUseTest, LegacyItemUsesByKind) {
  auto tonic = Named<Item>("Tonic");
  tonic->itemType = LegacyItemType::Potion;
  tonic->maxStack = 5;
  auto book = Named<Item>("StrengthBook");
  book->itemType = LegacyItemType::AttributeIncrease;
  book->attributeAmount = AttributeAmount{strength.get(), 2.9f};
  book->maxStack = 5;
  // With the cap at 1 and the attribute already at 1, the book cannot raise anything.
  strength->maxAmount = 1;  // the character is at the cap already
  data.attributes.Add(CharacterAttribute::Create(*strength, 1));
  // These two records are made inside this test, so they are registered here before any stack of
  // them is carried.
  Varkendel::GameInstance::AddItems(std::vector<BaseItem*>{tonic.get(), book.get()});

  CharacterItemPtr tonics = Carry(*tonic, 2, 2);
  tonic->UseItem(*user, Index(tonics), *tonics);
  ASSERT_EQ(user->buffs.size(), 1u);
  EXPECT_EQ(user->buffs[0].dataId, tonic->DataId());
  EXPECT_EQ(Count(*tonic), 1);

  CharacterItemPtr books = Carry(*book, 1);
  book->UseItem(*user, Index(books), *books);
  // The refusal is sent to the player as a message, and the check on the count shows that it comes
  // without consuming the book.
  EXPECT_EQ(user->messages, std::vector<GameMessage::Type>{GameMessage::Type::AttributeReachedMaxAmount});
  EXPECT_EQ(Count(*book), 1) << "a refused raise keeps the item";
}

// A skill that aims, and remembers the data it was handed.
class AimSkill : public Skill {
 public:
  // Holds copies of the data, so it can be inspected after the call has returned.
  std::vector<AimControlData> updates;
  std::vector<bool> finishes;
  bool HasCustomAimControls() const override { return true; }
  std::optional<Engine::Vector3> UpdateAimControls(Engine::Vector2, const AimControlData& data) override {
    updates.push_back(data);
    // A fixed point, whatever the axes, so the caller's result can be recognised as the skill's
    // own answer.
    return Engine::Vector3{1, 2, 3};
  }
  void FinishAimControls(bool isCancel) override { finishes.push_back(isCancel); }
};

TEST_F(ItemUseTest, SkillItemAimsWithItsSkillLevel) {
  AimSkill skill;
  SkillItem scroll;
  scroll.usingSkill = &skill;
  scroll.usingSkillLevel = 3;
  EXPECT_TRUE(scroll.HasCustomAimControls());
  // Two values that differ from the scroll's level, so it shows if either one is passed through.
  const AimControlData given{std::any(int16_t{9}), std::any(1.5f)};
  EXPECT_EQ(scroll.UpdateAimControls({0, 1}, given), (Engine::Vector3{1, 2, 3}));
  ASSERT_EQ(skill.updates.size(), 1u);
  ASSERT_EQ(skill.updates[0].size(), 1u) << "what the caller passed is not handed on";
  // The level must travel as an int16_t: any_cast needs the exact stored type and throws if the
  // item packs it as another integer.
  EXPECT_EQ(std::any_cast<int16_t>(skill.updates[0][0]), 3);
  scroll.FinishAimControls(true);
  EXPECT_EQ(skill.finishes, std::vector<bool>{true});
}

TEST_F(ItemUseTest, SkillItemWithoutSkillHasNoAimControls) {
  SkillItem scroll;
  EXPECT_FALSE(scroll.HasCustomAimControls());
  EXPECT_FALSE(scroll.UpdateAimControls({1, 0}, {}).has_value());
  // There is no result to compare; the call must simply return with no skill to forward to.
  scroll.FinishAimControls(false);

  // The older item class has to behave the same when it is of the skill kind and has no skill.
  Item legacy;
  legacy.itemType = LegacyItemType::Skill;
  EXPECT_FALSE(legacy.HasCustomAimControls());
  EXPECT_FALSE(legacy.UpdateAimControls({1, 0}, {}).has_value());
  legacy.FinishAimControls(true);
}

// The player controller's placement aim, as the building items see it.
class TestBuildAim : public IBuildAimController {
 public:
  // Notes which entity was aimed and how each aim ended, so forwarding can be checked for both
  // item classes.
  std::vector<Varkendel::BuildingEntity*> aimed;
  std::vector<bool> finishes;
  std::optional<Engine::Vector3> UpdateBuildAimControls(Engine::Vector2 aimAxes,
                                                        Varkendel::BuildingEntity* buildingEntity) override {
    aimed.push_back(buildingEntity);
    // Puts the second axis into z and leaves y at 0, so {1, 2} comes back as {1, 0, 2} and swapped
    // axes would be noticed.
    return Engine::Vector3{aimAxes.x, 0, aimAxes.y};
  }
  void FinishBuildAimControls(bool isCancel) override { finishes.push_back(isCancel); }
};

TEST_F(ItemUseTest, BuildingItemsForwardToThePlayerController) {
  BuildingItem wall;
  Item legacyWall;
  legacyWall.itemType = LegacyItemType::Building;
  // Building items claim custom aim by their kind alone, before an entity or a controller has been
  // set.
  EXPECT_TRUE(wall.HasCustomAimControls());
  EXPECT_TRUE(legacyWall.HasCustomAimControls());
  EXPECT_FALSE(wall.UpdateAimControls({1, 2}, {}).has_value()) << "no controller: nothing aimed";
  // Finishing without a controller must be harmless too, because an aim may end when none is
  // registered.
  wall.FinishAimControls(true);

  TestBuildAim controller;
  auto* template_ = Engine::GameObject::Create(world, "Wall")->AddComponent<Varkendel::BuildingEntity>();
  wall.buildingEntity = template_;
  legacyWall.buildingEntity = template_;
  world.RegisterSingle<IBuildAimController>(&controller);
  EXPECT_EQ(wall.UpdateAimControls({1, 2}, {}), (Engine::Vector3{1, 0, 2}));
  EXPECT_EQ(legacyWall.UpdateAimControls({3, 4}, {}), (Engine::Vector3{3, 0, 4}));
  wall.FinishAimControls(false);
  legacyWall.FinishAimControls(true);
  // The controller is a local of this test and the world lives longer, so the world must let go of
  // the pointer before it dangles.
  world.UnregisterSingle<IBuildAimController>(&controller);
  EXPECT_EQ(controller.aimed, (std::vector<Varkendel::BuildingEntity*>{template_, template_}));
  EXPECT_EQ(controller.finishes, (std::vector<bool>{false, true}));
}

TEST_F(ItemUseTest, PotionPetAndMountDoNotAim) {
  // Called through the shared interface, as a caller would that does not know the kind of item it
  // holds.
  for (ICustomAimController* aim : std::vector<ICustomAimController*>{potion.get(), petEgg.get(), carKey.get()}) {
    EXPECT_FALSE(aim->HasCustomAimControls());
    EXPECT_FALSE(aim->UpdateAimControls({0, 0}, {}).has_value());
    aim->FinishAimControls(false);
  }
}

}  // namespace
}  // namespace ItemOpsTesting
