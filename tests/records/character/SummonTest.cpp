/*
 * Runs CharacterSummon against a loopback spawn network, from summoning a monster to returning it
 * to its owner's bag. The record finds the template through the pet item's data id, spawns it
 * beside the summoner and keeps the resulting object id, through which the live monster is looked
 * up again later. Two small entities stand at the ends: a pet that notes how it was summoned and a
 * summoner that decides the place. The fixture registers the template and links it to petEgg
 * before any test summons.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "definitions/character/CharacterData.h"
#include "definitions/character/CharacterSummon.h"
#include "definitions/character/SummonEntities.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/net/NetworkIdentity.h"
#include "records/character/CharacterTestFixture.h"
#include "support/LoopbackSpawnNetwork.h"

namespace {

using CharacterTesting::CharacterRecordsTest;

// A monster that carries its character state and writes down how it was summoned.
class TestPet : public Varkendel::BaseCharacterEntity, public CharacterData, public ISummonedMonster {
 public:
  Varkendel::BaseCharacterEntity* summoner = nullptr;
  SummonType summonType = SummonType::None;
  int32_t unsummons = 0;

  // One hit-point value: the record's, for the entity's questions as well.
  int32_t CurrentHp() const override { return CharacterData::CurrentHp(); }
  void SetCurrentHp(int32_t value) override { CharacterData::SetCurrentHp(value); }
  // Sets its own level and 50 hit points, which lets the tests tell values the monster chose for
  // itself from values the record passes on afterwards.
  void Summon(Varkendel::BaseCharacterEntity* by, SummonType type, int16_t level) override {
    summoner = by;
    summonType = type;
    SetLevel(level);
    SetCurrentHp(50);
  }
  void UnSummon() override {
    ++unsummons;
    auto* identity = GetGameObject().GetComponent<Engine::NetworkIdentity>();
    // A pet without an identity, or whose identity has no manager, is only counted as unsummoned;
    // there is nothing on the network to destroy.
    if (identity && identity->Manager()) identity->Manager()->NetworkDestroy(*identity);
  }
};

class TestSummoner : public Varkendel::BaseCharacterEntity, public CharacterData, public ISummoner {
 public:
  int32_t CurrentHp() const override { return CharacterData::CurrentHp(); }
  void SetCurrentHp(int32_t value) override { CharacterData::SetCurrentHp(value); }
  // The offset is along the world's x axis and ignores the summoner's rotation, so the expected
  // spawn point is plain addition.
  Engine::Vector3 GetSummonPosition() const override { return GetTransform().Position() + Engine::Vector3{2, 0, 0}; }
  Engine::Quaternion GetSummonRotation() const override { return GetTransform().Rotation(); }
};

class SummonTest : public CharacterRecordsTest {
 protected:
  std::unique_ptr<TestSupport::LoopbackSpawnNetwork> network;
  TestPet* wolfTemplate = nullptr;
  TestSummoner* owner = nullptr;

  void SetUp() override {
    CharacterRecordsTest::SetUp();
    // SetUp runs before each test, but a function-local static is initialised once, so the
    // component type is registered once per process.
    static const bool registered = [] {
      Engine::ComponentTypes::Register<TestPet>("SummonTestPet");
      return true;
    }();
    (void)registered;
    network = std::make_unique<TestSupport::LoopbackSpawnNetwork>(world);
    Engine::GameObject* wolf = Engine::GameObject::Create(world, "Wolf");
    // The template stays inactive and serves only to be copied; the spawned monster is expected to
    // be active nevertheless.
    wolf->SetActive(false);
    wolf->AddComponent<Engine::NetworkIdentity>()->SetAssetId("Wolf");
    wolfTemplate = wolf->AddComponent<TestPet>();
    network->RegisterSpawnableTemplate(*wolfTemplate);
    petEgg->petEntity = wolfTemplate;
    owner = Engine::GameObject::Create(world, "Owner")->AddComponent<TestSummoner>();
    owner->GetTransform().SetPosition({10, 0, 0});
  }
  // The network was built on the fixture's world, so it is released here while that world still
  // exists.
  void TearDown() override { network.reset(); }

  CharacterSummonPtr SummonPet(int16_t level) {
    CharacterSummonPtr pet = CharacterSummon::Create(SummonType::Pet, petEgg->DataId());
    pet->Summon(owner, level, 0);
    return pet;
  }
  // Gives null both when the record finds no live monster and when the entity found is not a
  // TestPet, so callers assert on the result before using it.
  TestPet* Live(const CharacterSummon& summon) { return dynamic_cast<TestPet*>(summon.CacheEntity()); }
};

TEST_F(SummonTest, SummonSpawnsTheMonsterBesideTheSummonerUnderANetworkId) {
  CharacterSummonPtr pet = CharacterSummon::Create(SummonType::Pet, petEgg->DataId());
  pet->Summon(owner, 4, 9, 120, 33, 7);

  ASSERT_NE(pet->objectId, 0u);
  TestPet* live = Live(*pet);
  ASSERT_NE(live, nullptr);
  EXPECT_NE(live, wolfTemplate);
  EXPECT_EQ(network->manager->FindSpawned<TestPet>(pet->objectId), live);
  // The owner stands at x = 10 and GetSummonPosition adds 2, which gives 12.
  EXPECT_EQ(live->GetTransform().Position(), (Engine::Vector3{12, 0, 0}));
  EXPECT_TRUE(live->GetGameObject().ActiveInHierarchy());
  EXPECT_EQ(live->summoner, owner);
  EXPECT_EQ(live->summonType, SummonType::Pet);
  EXPECT_FLOAT_EQ(pet->summonRemainsDuration, 9);
  // The longer forms then give the monster the stored experience and pools.
  EXPECT_EQ(pet->Level(), 4);
  EXPECT_EQ(pet->Exp(), 120);
  EXPECT_EQ(pet->CurrentHp(), 33);
  EXPECT_EQ(pet->CurrentMp(), 7);

  // A record that only knows the object id (as restored at spawn) finds the same monster.
  CharacterSummonPtr restored = CharacterSummon::Create(SummonType::Pet, petEgg->DataId());
  restored->objectId = pet->objectId;
  EXPECT_EQ(restored->CacheEntity(), live);
  // Only objectId was filled in on this record, so the level 4 and experience 120 checked next
  // must have been copied from the live monster by Update.
  restored->Update(0.5f);
  EXPECT_EQ(restored->level, 4);
  EXPECT_EQ(restored->exp, 120);

  CharacterSummonPtr withExp = CharacterSummon::Create(SummonType::Pet, petEgg->DataId());
  // This form passes experience but no pools, so the 50 hit points from TestPet::Summon stay,
  // unlike the 33 that replaced them above.
  withExp->Summon(owner, 2, 0, 15);
  EXPECT_EQ(withExp->Exp(), 15);
  EXPECT_EQ(withExp->CurrentHp(), 50) << "pools as the monster set itself up";
  EXPECT_NE(withExp->objectId, pet->objectId);
}

TEST_F(SummonTest, NothingIsSummonedWithoutATemplateOrASummonerThatPlacesIt) {
  CharacterSummonPtr notPet = CharacterSummon::Create(SummonType::Pet, sword->DataId());
  // A recognisable earlier value: finding 77 afterwards shows that the refused summon left the
  // record alone rather than resetting it to 0.
  notPet->objectId = 77;
  notPet->Summon(owner, 1, 0);
  EXPECT_EQ(notPet->objectId, 77u);
  EXPECT_EQ(network->manager->Spawned().size(), 0u);

  CharacterSummonPtr pet = CharacterSummon::Create(SummonType::Pet, petEgg->DataId());
  // A plain entity does not implement ISummoner, so it has no summon position to offer and even a
  // valid pet item spawns nothing.
  auto* stranger = Engine::GameObject::Create(world, "Stranger")->AddComponent<Varkendel::BaseCharacterEntity>();
  pet->Summon(stranger, 1, 0);
  EXPECT_EQ(pet->objectId, 0u);
  EXPECT_EQ(pet->CacheEntity(), nullptr);
}

TEST_F(SummonTest, UnsummonedPetReturnsToTheBagLockedByHowItEnded) {
  struct Case {
    std::string name;
    int32_t hp;
    float lock;
  };
  gameInstance->petDeadLockDuration = 60;
  gameInstance->petUnSummonLockDuration = 30;
  // The cases sit around the boundary: 0 and -5 both count as dead and take the 60 lock, while any
  // hit points left take the 30 lock.
  const Case cases[] = {{"called back alive", 50, 30}, {"died", 0, 60}, {"below zero", -5, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The occupied first slot and the empty second one make the position meaningful: the pet must
    // land at index 1, and the count must stay at 2 instead of growing to 3.
    owner->SetNonEquipItems({CharacterItem::Create(*potion, 1, 1), CharacterItem::CreateEmptySlot()});
    CharacterSummonPtr pet = SummonPet(6);
    TestPet* live = Live(*pet);
    ASSERT_NE(live, nullptr);
    live->SetExp(44);
    live->SetCurrentHp(c.hp);

    pet->UnSummon(owner);

    // Add or set: the first empty slot takes it.
    ASSERT_EQ(owner->NonEquipItems().Count(), 2u);
    const CharacterItemPtr& back = owner->NonEquipItems()[1];
    EXPECT_EQ(back->dataId, petEgg->DataId());
    EXPECT_EQ(back->level, 6);
    EXPECT_EQ(back->amount, 1);
    EXPECT_EQ(back->exp, 44);
    EXPECT_FLOAT_EQ(back->lockRemainsDuration, c.lock);
    EXPECT_EQ(back->id.size(), 8u);
    EXPECT_EQ(live->unsummons, 1);
    EXPECT_EQ(network->manager->FindSpawned(pet->objectId), nullptr) << "destroyed on the network";
  }
}

TEST_F(SummonTest, UnsummonWithoutALiveMonsterReturnsTheStoredPet) {
  CharacterSummonPtr pet = CharacterSummon::Create(SummonType::Pet, petEgg->DataId());
  pet->level = 3;
  pet->exp = 9;
  pet->currentHp = 0;  // a stored value: only a live monster's death counts
  // With no empty slot to fill, the returned pet has to be appended, which takes the count from 0
  // to 1.
  owner->SetNonEquipItems({});
  pet->UnSummon(owner);
  ASSERT_EQ(owner->NonEquipItems().Count(), 1u);
  EXPECT_EQ(owner->NonEquipItems()[0]->level, 3);
  EXPECT_EQ(owner->NonEquipItems()[0]->exp, 9);
  EXPECT_FLOAT_EQ(owner->NonEquipItems()[0]->lockRemainsDuration, gameInstance->petUnSummonLockDuration);

  // A skill summon gives nothing back.
  CharacterSummonPtr skillSummon = CharacterSummon::Create(SummonType::Skill, fireball->DataId());
  skillSummon->UnSummon(owner);
  // Still the one pet from above; the skill summon added no item.
  EXPECT_EQ(owner->NonEquipItems().Count(), 1u);
}

}  // namespace
