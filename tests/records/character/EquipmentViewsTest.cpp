/*
 * Checks the views computed over a character's equipment: which hand fights, what damage and
 * delivery result, and which transform the damage leaves from. The weapon functions take the hand
 * as an in-out flag, so a caller passes the hand it wants and reads back the hand that was used.
 * Monsters take another path, in which their class replaces whatever they hold. The remaining
 * tests cover the display copy of a character model, index lookups in the character's lists, and
 * the experience table.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "base/physics/PhysicFunctions.h"
#include "definitions/character/CharacterDataExtension.h"
#include "definitions/character/PlayerCharacterData.h"
#include "definitions/character/PlayerCharacterDataExtension.h"
#include "definitions/character/rules/CharacterStatsExtension.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/IWeaponItem.h"
#include "definitions/items/WeaponType.h"
#include "definitions/stats/IDamageAttacker.h"
#include "definitions/stats/MonsterCharacter.h"
#include "engine/assets/Content.h"
#include "engine/assets/ContentStore.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/scene/Resources.h"
#include "records/character/CharacterTestFixture.h"
#include "support/MonsterMapCharacter.h"
#include "support/StubCharacterModel.h"

namespace {

using CharacterTesting::CharacterRecordsTest;
using Ext = CharacterDataExtension;

class EquipmentViewsTest : public CharacterRecordsTest {
 protected:
  PlayerCharacterData data;
  // Writes through the shared set that EquipWeapons returns, so data sees the change at once. An
  // empty hand gets a default CharacterItem instead of a null pointer, which lets code read the
  // hand's item without a null check first.
  void Hold(BaseItem* right, BaseItem* left) {
    EquipWeaponsPtr set = data.EquipWeapons();
    set->rightHand = right ? CharacterItem::Create(*right, 1, 1) : std::make_shared<CharacterItem>();
    set->leftHand = left ? CharacterItem::Create(*left, 1, 1) : std::make_shared<CharacterItem>();
  }
};

// The wanted hand wins if it holds a weapon, otherwise the other hand is used. A shield is no
// weapon, so asking for the left hand with a shield there gives the right hand's sword and sets
// the flag to false.
TEST_F(EquipmentViewsTest, WeaponChoiceByHand) {
  struct Case {
    const char* what;
    BaseItem* right;
    BaseItem* left;
    bool askLeft;
    BaseItem* expected;
    bool usedLeft;
  };
  const Case cases[] = {
      {"shield left, sword right, ask left", sword.get(), shield.get(), true, sword.get(), false},
      {"shield left, sword right, ask right", sword.get(), shield.get(), false, sword.get(), false},
      {"two weapons, ask left", sword.get(), dagger.get(), true, dagger.get(), true},
      {"two weapons, ask right", sword.get(), dagger.get(), false, sword.get(), false},
      {"left only, ask right", nullptr, dagger.get(), false, dagger.get(), true},
      {"right only, ask left", sword.get(), nullptr, true, sword.get(), false},
  };
  for (const Case& c : cases) {
    Hold(c.right, c.left);
    // A copy is needed because the call overwrites the flag, while c.askLeft belongs to a const
    // case.
    bool isLeftHand = c.askLeft;
    const CharacterItemPtr weapon = Ext::GetAvailableWeapon(data, isLeftHand);
    EXPECT_EQ(weapon->GetItem(), c.expected) << c.what;
    EXPECT_EQ(isLeftHand, c.usedLeft) << c.what;
    // Compares pointers: the result is the hand's own record and not a copy, so changes made
    // through it reach the equipped item.
    EXPECT_EQ(weapon, c.usedLeft ? data.EquipWeapons()->leftHand : data.EquipWeapons()->rightHand) << c.what;
  }
}

// With no weapon in either hand, or a shield alone, each call makes a new item from the default
// weapon with its own id. The item is handed out without being added to the character's lists, so
// two calls cannot be expected to return the same object.
TEST_F(EquipmentViewsTest, EmptyHandsFightWithAFreshDefaultWeapon) {
  for (BaseItem* left : {static_cast<BaseItem*>(nullptr), static_cast<BaseItem*>(shield.get())}) {
    Hold(nullptr, left);
    bool isLeftHand = true;
    const CharacterItemPtr first = Ext::GetAvailableWeapon(data, isLeftHand);
    EXPECT_FALSE(isLeftHand);
    // The first call set the flag to false, so it has to be raised again for the second call to
    // ask for the left hand too.
    isLeftHand = true;
    const CharacterItemPtr second = Ext::GetAvailableWeapon(data, isLeftHand);
    EXPECT_EQ(first->dataId, gameInstance->defaultWeaponItem->DataId());
    EXPECT_EQ(first->level, 1);
    EXPECT_EQ(first->amount, 1);
    EXPECT_NE(first, second);
    EXPECT_NE(first->id, second->id);
    EXPECT_EQ(data.NonEquipItems().Count(), 0u);
    EXPECT_EQ(data.EquipItems().Count(), 0u);
  }
}

// At level 3 the sword deals 10 + 2 = 12 to 20 + 2 = 22. The shield hand is asked for, so the
// sword answers and the flag flips.
TEST_F(EquipmentViewsTest, DamageAndDeliveryOfTheChosenWeapon) {
  Hold(sword.get(), shield.get());
  data.EquipWeapons()->rightHand->level = 3;
  bool isLeftHand = true;
  const auto [element, range] = Ext::GetWeaponDamage(data, isLeftHand);
  EXPECT_FALSE(isLeftHand);
  EXPECT_FLOAT_EQ(range.min, 12);
  EXPECT_FLOAT_EQ(range.max, 22);
  EXPECT_NE(element, nullptr) << "the default damage element";
  isLeftHand = true;
  // The distance comes from the weapon type and not from the sword, which is why the fixture's 7
  // appears.
  EXPECT_FLOAT_EQ(Ext::GetWeaponDamageInfo(data, isLeftHand).missileDistance, 7);

  // With 40 of 100 durability left, the minimum of 12 is scaled to 12 * 0.75 = 9.
  data.EquipWeapons()->rightHand->durability = 40;  // worn: three quarters
  const auto worn = data.EquipWeapons()->rightHand->GetDamageAmount(data);
  EXPECT_FLOAT_EQ(worn.second.min, 9);
  // An item that is no weapon yields a null element and a zero range, so callers have to expect a
  // null element.
  CharacterItem drink;
  drink.dataId = potion->DataId();
  const auto none = drink.GetDamageAmount(data);
  EXPECT_EQ(none.first, nullptr);
  EXPECT_FLOAT_EQ(none.second.max, 0);
}

// A monster entity that carries its character state, as the live entities do, and answers the
// monster map kind.
class LiveMonster : public Varkendel::BaseCharacterEntity,
                    public CharacterData,
                    public TestSupport::MonsterMapCharacter {
 public:
  // One hit-point value: the record's, for the entity's questions as well.
  int32_t CurrentHp() const override { return CharacterData::CurrentHp(); }
  void SetCurrentHp(int32_t value) override { CharacterData::SetCurrentHp(value); }
};

// The monster holds a sword worth 10 to 20, yet the results are the class's 2 to 3 and its
// distance of 1.5. Both calls also clear the flag, since the left hand has no meaning on this
// path.
TEST_F(EquipmentViewsTest, MonstersFightWithTheirClass) {
  auto* monster = Engine::GameObject::Create(world, "Rat")->AddComponent<LiveMonster>();
  monster->SetDataId(ratClass->DataId());
  monster->SetLevel(1);
  EquipWeaponsPtr set = monster->EquipWeapons();
  set->rightHand = CharacterItem::Create(*sword, 1, 1);
  bool isLeftHand = true;
  const auto damage = Ext::GetWeaponDamage(*monster, isLeftHand);
  EXPECT_FALSE(isLeftHand);
  EXPECT_FLOAT_EQ(damage.second.min, 2);
  EXPECT_FLOAT_EQ(damage.second.max, 3);
  isLeftHand = true;
  EXPECT_FLOAT_EQ(Ext::GetWeaponDamageInfo(*monster, isLeftHand).missileDistance, 1.5f);
  EXPECT_FALSE(isLeftHand);
}

// A character entity that attacks: its record, and the transforms damage leaves it from.
template <class Entity>
class LiveFighter : public Entity, public CharacterData, public IDamageAttacker {
 public:
  // Null until a test attaches child objects. The two stay distinct so that a returned pointer
  // shows which delivery was chosen.
  Engine::Transform* melee = nullptr;
  Engine::Transform* missile = nullptr;
  Varkendel::PhysicFunctions physics{8};

  uint32_t ObjectId() const override { return 1; }
  bool IsServer() const override { return true; }
  bool IsClient() const override { return true; }
  // GetTransform comes from a base that depends on the template parameter, so it is found only
  // through this->.
  Engine::Vector3 Position() const override { return this->GetTransform().Position(); }
  Engine::Vector2 Direction2D() const override { return {1, 0}; }
  Engine::Transform* MeleeDamageTransform() override { return melee; }
  Engine::Transform* MissileDamageTransform() override { return missile; }
  // Without a first-person view, and with both models null below, the melee and missile transforms
  // are the ones this attacker has to offer.
  bool IsFps() const override { return false; }
  IDamageLaunchModel* FpsModel() override { return nullptr; }
  IDamageLaunchModel* CharacterModel() override { return nullptr; }
  IDamageableHitBox* SelectedDamageableTarget() override { return nullptr; }
  bool IsPositionInFov(float, const Engine::Vector3&) const override { return true; }
  Varkendel::IPhysicFunctions& AttackPhysicFunctions() override { return physics; }
};

// A fighter of the monster map kind.
class MonsterFighter : public LiveFighter<Varkendel::BaseCharacterEntity>, public TestSupport::MonsterMapCharacter {};

// The delivery type picks the transform: melee uses the melee one, raycast and missile the missile
// one, and an unknown value gives null. A normal fighter takes the delivery from the chosen
// weapon's type, a monster from its class.
TEST_F(EquipmentViewsTest, DamageTransformOfTheChosenDelivery) {
  auto* fighter =
      Engine::GameObject::Create(world, "Fighter")->AddComponent<LiveFighter<Varkendel::BaseCharacterEntity>>();
  auto* rat = Engine::GameObject::Create(world, "Rat")->AddComponent<MonsterFighter>();
  rat->SetDataId(ratClass->DataId());
  rat->SetLevel(1);
  for (auto* who : std::initializer_list<IDamageAttacker*>{fighter, rat}) {
    // A cross-cast from the attacker interface to the engine side of the same object. It works
    // because both are bases of the fighter classes.
    auto* f = dynamic_cast<Engine::Behaviour*>(who);
    auto* melee = Engine::GameObject::Create(world, "Melee");
    auto* missile = Engine::GameObject::Create(world, "Missile");
    melee->GetTransform().SetParent(&f->GetTransform());
    missile->GetTransform().SetParent(&f->GetTransform());
    if (who == fighter) {
      fighter->melee = &melee->GetTransform();
      fighter->missile = &missile->GetTransform();
    } else {
      rat->melee = &melee->GetTransform();
      rat->missile = &missile->GetTransform();
    }
  }
  EquipWeaponsPtr set = fighter->EquipWeapons();
  set->rightHand = CharacterItem::Create(*sword, 1, 1);
  set->leftHand = CharacterItem::Create(*shield, 1, 1);

  struct Case {
    std::string name;
    Varkendel::BaseCharacterEntity* entity;
    DamageType swordDelivery, ratDelivery;
    Engine::Transform* expected;
  };
  // The expected pointers are read while this table is built, so the loop that assigns melee and
  // missile has to run first.
  const Case cases[] = {
      {"sword swung", fighter, DamageType::Melee, DamageType::Melee, fighter->melee},
      {"sword shooting", fighter, DamageType::Raycast, DamageType::Melee, fighter->missile},
      {"monster by its class, not its held sword", rat, DamageType::Missile, DamageType::Melee, rat->melee},
      {"monster class shooting", rat, DamageType::Melee, DamageType::Missile, rat->missile},
      {"no delivery of that kind", fighter, static_cast<DamageType>(9), DamageType::Melee, nullptr},
  };
  // Gives the monster a sword as well, so its cases show that the held weapon's delivery is
  // ignored: the sword is set to missile and the class's melee transform is still returned.
  rat->EquipWeapons()->rightHand = CharacterItem::Create(*sword, 1, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both deliveries are set anew on each pass, because the two records are shared by all the
    // cases and would otherwise carry over the previous one.
    swordType->damageInfo.damageType = c.swordDelivery;
    ratClass->damageInfo.damageType = c.ratDelivery;
    bool isLeftHand = true;  // the shield hand: the sword answers and the hand flips
    EXPECT_EQ(Ext::GetWeaponDamageTransform(*c.entity, isLeftHand), c.expected);
    EXPECT_FALSE(isLeftHand);
  }
  // An entity without a character record or attacker side has no damage transform.
  auto* bare = Engine::GameObject::Create(world, "Bare")->AddComponent<Varkendel::BaseCharacterEntity>();
  bool isLeftHand = false;
  EXPECT_EQ(Ext::GetWeaponDamageTransform(*bare, isLeftHand), nullptr);
}

// A character template as the entity layer will make them: an entity with owner-only and
// non-owner objects, a networked behaviour and a model.
class ModelEntity : public Varkendel::BaseCharacterEntity {};
// Stands for network logic on a character. It must end up disabled on a display copy.
class ModelSync : public Engine::NetworkBehaviour {};

// InstantiateModel finds the template by the character's entity id, copies it under the given
// parent and returns the model found in the copy. The copy is active, but its networked behaviour
// is disabled and its owner-only and non-owner objects are switched off.
TEST_F(EquipmentViewsTest, InstantiateModelMakesADisplayOnlyCopy) {
  // A function-local static is initialised once per process, so running this test repeatedly does
  // not repeat the type registrations. The template below belongs to the world and is registered
  // on every run.
  static const bool registered = [] {
    Engine::Content::RegisterComponent<ModelEntity>("ModelTestEntity");
    Engine::ComponentTypes::Register<ModelSync>("ModelTestSync");
    Engine::ComponentTypes::Register<TestSupport::StubCharacterModel>("ModelTestCharacterModel");
    return true;
  }();
  (void)registered;
  world.Service<Engine::ContentStore>().RegisterTemplate("Walker", [](Engine::GameObject& root) {
    auto* entity = root.AddComponent<ModelEntity>();
    root.AddComponent<ModelSync>();
    for (const char* name : {"OwnerMark", "OthersMark", "Body"}) {
      Engine::GameObject* child = Engine::GameObject::Create(root.GetWorld(), name);
      child->GetTransform().SetParent(&root.GetTransform());
      // The entity keeps pointers to its own children, and copying has to redirect them to the
      // copy's children.
      if (std::string(name) == "OwnerMark") entity->ownerObjects.push_back(child);
      if (std::string(name) == "OthersMark") entity->nonOwnerObjects.push_back(child);
      if (std::string(name) == "Body") child->AddComponent<TestSupport::StubCharacterModel>();
    }
  });
  auto* walker = Engine::Resources::Load<ModelEntity>(world, "Walker");
  ASSERT_NE(walker, nullptr);
  // Makes the template reachable by its asset id, the value that SetEntityId stores below.
  Varkendel::GameInstance::AddCharacterEntities(std::vector<Varkendel::BaseCharacterEntity*>{walker});
  gameInstance->characterLayer.Set(9);
  Engine::GameObject* stage = Engine::GameObject::Create(world, "Stage");
  // Away from the origin, so a local position of zero shows that the copy is placed relative to
  // the stage.
  stage->GetTransform().SetPosition({5, 0, 5});
  data.SetEntityId(walker->AssetId());

  Varkendel::BaseCharacterModel* model = CharacterStatsExtension::InstantiateModel(&data, &stage->GetTransform());

  ASSERT_NE(model, nullptr);
  // The model sits on the Body child, so its parent is the root of the copy.
  Engine::Transform* root = model->GetTransform().Parent();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Parent(), &stage->GetTransform());
  EXPECT_NE(&root->GetGameObject(), &walker->GetGameObject()) << "a copy, not the template";
  EXPECT_TRUE(root->GetGameObject().ActiveInHierarchy());
  EXPECT_EQ(root->LocalPosition(), (Engine::Vector3{0, 0, 0}));
  EXPECT_FALSE(root->GetGameObject().GetComponent<ModelSync>()->Enabled());
  auto* copied = root->GetGameObject().GetComponent<ModelEntity>();
  ASSERT_EQ(copied->ownerObjects.size(), 1u);
  EXPECT_NE(copied->ownerObjects[0], walker->ownerObjects[0]) << "the copy's own objects";
  // Owner and non-owner objects are both off, as a display copy is neither the owner's view nor
  // another player's.
  EXPECT_FALSE(copied->ownerObjects[0]->ActiveSelf());
  EXPECT_FALSE(copied->nonOwnerObjects[0]->ActiveSelf());
  EXPECT_TRUE(model->GetGameObject().ActiveInHierarchy());
  // The layer from the game instance has to reach the whole hierarchy. The next check covers a
  // child that is inactive, which a walk over active objects alone would miss.
  EXPECT_EQ(root->GetGameObject().Layer(), 9);
  EXPECT_EQ(copied->ownerObjects[0]->Layer(), 9) << "inactive parts too";
  EXPECT_EQ(model->GetGameObject().Layer(), 9);

  // The capture has to exist before the failing call to record its warnings. Both the prefab
  // lookup and InstantiateModel warn, and the result is null.
  Engine::LogCapture log;
  data.SetEntityId(walker->AssetId() + 1);
  EXPECT_EQ(CharacterStatsExtension::InstantiateModel(&data, &stage->GetTransform()), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "[GetEntityPrefab] Cannot find character entity with id: "));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "[InstantiateModel] Cannot find character entity with id: "));
}

// The result is the index in the equip list, not the slot. The list is sword, shield, helmet, cap,
// so slot 0 of HEAD is index 2 and slot 1 is index 3. The sword also has slot index 1 but is
// skipped, because it is not armor for that position.
TEST_F(EquipmentViewsTest, ArmorByEquipPosition) {
  auto first = CharacterItem::Create(*helmet, 1, 1);
  auto second = CharacterItem::Create(*cap, 1, 1);
  second->equipSlotIndex = 1;
  auto blade = CharacterItem::Create(*sword, 1, 1);
  blade->equipSlotIndex = 1;
  auto guard = CharacterItem::Create(*shield, 1, 1);
  data.SetEquipItems({blade, guard, first, second});
  EXPECT_EQ(Ext::IndexOfEquipItemByEquipPosition(data, "HEAD", 0), 2);
  EXPECT_EQ(Ext::IndexOfEquipItemByEquipPosition(data, "HEAD", 1), 3);
  EXPECT_EQ(Ext::IndexOfEquipItemByEquipPosition(data, "HEAD", 2), -1);
  EXPECT_EQ(Ext::IndexOfEquipItemByEquipPosition(data, "head", 0), -1) << "ordinal comparison";
  EXPECT_EQ(Ext::IndexOfEquipItemByEquipPosition(data, "", 0), -1);
}

// Each lookup returns the index of the first match or -1. Several entries share an id on purpose,
// so a lookup that ignored the type would return the wrong index.
TEST_F(EquipmentViewsTest, LookUps) {
  data.SetAttributes(
      {CharacterAttribute::Create(1, 1), CharacterAttribute::Create(2, 1), CharacterAttribute::Create(2, 5)});
  data.SetSkills({CharacterSkill::Create(3, 1)});
  data.SetSkillUsages({CharacterSkillUsage::Create(SkillUsageType::GuildSkill, 4),
                       CharacterSkillUsage::Create(SkillUsageType::Skill, 4)});
  data.SetBuffs({CharacterBuff::Create(BuffType::SkillBuff, 5, 1), CharacterBuff::Create(BuffType::PotionBuff, 5, 1)});
  auto pet = CharacterSummon::Create(SummonType::Pet, 6);
  // The two summons share data id 6, which leaves the object id and the type to tell them apart.
  pet->objectId = 90;
  auto skillSummon = CharacterSummon::Create(SummonType::Skill, 6);
  skillSummon->objectId = 91;
  data.SetSummons({pet, skillSummon});
  auto hotkey = std::make_shared<CharacterHotkey>();
  auto named = std::make_shared<CharacterHotkey>();
  named->hotkeyId = "slot2";
  data.SetHotkeys({hotkey, named});
  auto quest = std::make_shared<CharacterQuest>();
  quest->dataId = 8;
  data.SetQuests({std::make_shared<CharacterQuest>(), quest});

  using P = PlayerCharacterDataExtension;
  struct Case {
    const char* what;
    int32_t got;
    int32_t expected;
  };
  const Case cases[] = {
      {"attribute first match", Ext::IndexOfAttribute(data, 2), 1},
      {"attribute missing", Ext::IndexOfAttribute(data, 9), -1},
      {"skill", Ext::IndexOfSkill(data, 3), 0},
      {"usage by type", Ext::IndexOfSkillUsage(data, 4, SkillUsageType::Skill), 1},
      {"guild usage", Ext::IndexOfSkillUsage(data, 4, SkillUsageType::GuildSkill), 0},
      {"potion buff", Ext::IndexOfBuff(data, 5, BuffType::PotionBuff), 1},
      {"skill buff", Ext::IndexOfBuff(data, 5, BuffType::SkillBuff), 0},
      {"debuff missing", Ext::IndexOfBuff(data, 5, BuffType::SkillDebuff), -1},
      {"summon by object", Ext::IndexOfSummon(data, uint32_t{91}), 1},
      {"summon by type", Ext::IndexOfSummon(data, SummonType::Pet), 0},
      {"summon by data and type", Ext::IndexOfSummon(data, 6, SummonType::Skill), 1},
      {"summon none", Ext::IndexOfSummon(data, SummonType::None), -1},
      {"hotkey", P::IndexOfHotkey(data, "slot2"), 1},
      {"hotkey empty id", P::IndexOfHotkey(data, ""), -1},
      {"quest", P::IndexOfQuest(data, 8), 1},
      {"quest missing", P::IndexOfQuest(data, 80), -1},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

// Level n reads entry n - 1 of the table 10, 20, 30, so level 1 gives 10 and level 3 gives 30.
// Levels below 1 and level 4, past the last entry, give 0, so callers must not read 0 as a level
// that costs nothing.
TEST_F(EquipmentViewsTest, NextLevelExp) {
  struct Case {
    int16_t level;
    int32_t exp;
  };
  for (const Case c : {Case{0, 0}, Case{-1, 0}, Case{1, 10}, Case{3, 30}, Case{4, 0}}) {
    data.SetLevel(c.level);
    EXPECT_EQ(Ext::GetNextLevelExp(data), c.exp) << c.level;
  }
}

}  // namespace
