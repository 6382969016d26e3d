/*
 * Checks how a character derives its reach, field of view and crosshair from the weapons it holds,
 * and how it sorts a list of items into worn and carried ones. The fixture gives each weapon
 * different numbers, so a result shows which weapon it came from. Hold replaces both hands at
 * once, and the getters are then read directly on a single character without a network.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "definitions/character/EquipWeapons.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/ArmorItem.h"
#include "definitions/items/WeaponItem.h"
#include "definitions/items/WeaponType.h"
#include "engine/core/World.h"
#include "entities/CharacterTestKit.h"
#include "support/GameInstanceBuilder.h"
#include "support/NamedRecord.h"

namespace {

using Varkendel::CharacterEntity;

using TestSupport::Named;

// One character on its own (no network) with a sword, a bow, a fist as the game's default weapon
// and two helmets.
class CharacterWeaponsTest : public ::testing::Test {
 protected:
  Engine::World world;
  Engine::World::Scope scope{world};
  std::unique_ptr<WeaponType> swordType = Named<WeaponType>("SwordType");
  std::unique_ptr<WeaponType> bowType = Named<WeaponType>("BowType");
  std::unique_ptr<WeaponType> fistType = Named<WeaponType>("FistType");
  std::unique_ptr<WeaponItem> sword = Named<WeaponItem>("Sword");
  std::unique_ptr<WeaponItem> bow = Named<WeaponItem>("Bow");
  std::unique_ptr<WeaponItem> fist = Named<WeaponItem>("Fist");
  std::unique_ptr<ArmorItem> helmet = Named<ArmorItem>("Helmet");
  std::unique_ptr<ArmorItem> cap = Named<ArmorItem>("Cap");
  CharacterEntity* character = nullptr;

  void SetUp() override {
    swordType->damageInfo.damageType = DamageType::Melee;
    swordType->damageInfo.hitDistance = 2;
    swordType->damageInfo.hitFov = 60;
    bowType->damageInfo.damageType = DamageType::Missile;
    bowType->damageInfo.missileDistance = 20;
    bowType->damageInfo.hitFov = 50;  // not used by a missile weapon
    fistType->damageInfo.hitDistance = 1;
    fistType->damageInfo.hitFov = 90;
    sword->weaponType = swordType.get();
    bow->weaponType = bowType.get();
    fist->weaponType = fistType.get();
    sword->crosshairSetting.recoil = 2;
    sword->crosshairSetting.minSpread = 1;
    bow->crosshairSetting.recoil = 4;
    bow->crosshairSetting.minSpread = 3;
    bow->crosshairSetting.hidden = true;
    helmet->equipPosition = "HEAD";
    cap->equipPosition = "HEAD";
    // The fist is set as default before the instance is built; it is what the character falls back
    // on when both hands are empty.
    TestSupport::GameInstanceBuilder{}
        .Configure([this](Varkendel::GameInstance& instance) { instance.defaultWeaponItem = fist.get(); })
        .Build(world);
    // The instance is given plain pointers, while the fixture's unique pointers keep owning the
    // records.
    Varkendel::GameInstance::AddItems(
        std::vector<BaseItem*>{sword.get(), bow.get(), fist.get(), helmet.get(), cap.get()});
    character = CharacterTest::CharacterTemplate().Build(world)->GetComponent<CharacterEntity>();
  }
  void Hold(const BaseItem* right, const BaseItem* left) {
    auto set = std::make_shared<EquipWeapons>();
    if (right) set->rightHand = CharacterItem::Create(*right);
    if (left) set->leftHand = CharacterItem::Create(*left);
    character->SetEquipWeapons(set);
  }
};

// An empty asked hand falls back to the other one: asking left with just a sword gives 2 and 60,
// and asking right with just a bow gives 20. Two empty hands give the fist's 1 and 90. The bow's
// field of view is 10 although its hitFov is 50.
TEST_F(CharacterWeaponsTest, ReachAndFieldOfViewComeFromTheAskedHandTheOtherHandOrTheDefault) {
  // The reach includes the character's stopping distance, so it is added to each expected weapon
  // distance.
  const float stop = character->StoppingDistance();
  struct Case {
    const BaseItem* right;
    const BaseItem* left;
    bool leftHand;
    float distance, fov;
  };
  for (const Case& k : {Case{sword.get(), nullptr, false, 2, 60}, Case{sword.get(), nullptr, true, 2, 60},
                        Case{nullptr, bow.get(), false, 20, 10}, Case{sword.get(), bow.get(), true, 20, 10},
                        Case{nullptr, nullptr, false, 1, 90}}) {
    Hold(k.right, k.left);
    EXPECT_FLOAT_EQ(character->GetAttackDistance(k.leftHand), k.distance + stop) << k.distance;
    EXPECT_FLOAT_EQ(character->GetAttackFov(k.leftHand), k.fov) << k.distance;
  }
}

// The spreads 1 and 3 average to 2, but the recoils 2 and 4 give 0 instead of 3. One hidden
// crosshair is enough to hide the pair. With the bow alone its own recoil of 4 is back.
TEST_F(CharacterWeaponsTest, DualWeaponsAverageTheCrosshairButDropRecoil) {
  Hold(sword.get(), bow.get());
  const CrosshairSetting both = character->GetCrosshairSetting();
  EXPECT_TRUE(both.hidden);
  EXPECT_FLOAT_EQ(both.minSpread, 2);
  EXPECT_FLOAT_EQ(both.recoil, 0);
  Hold(nullptr, bow.get());
  EXPECT_FLOAT_EQ(character->GetCrosshairSetting().recoil, 4);
}

TEST_F(CharacterWeaponsTest, ALaterPieceTakesThePositionAndTheEarlierOneIsCarried) {
  const CharacterItemPtr first = CharacterItem::Create(*helmet);
  const CharacterItemPtr second = CharacterItem::Create(*cap);
  const CharacterItemPtr weapon = CharacterItem::Create(*sword);
  // Helmet and cap both claim HEAD, so the cap, coming later, is worn and the helmet is carried.
  // The sword and the empty item end up in neither list, which is why each count below is 1.
  std::vector<CharacterItemPtr> given{first, weapon, second, std::make_shared<CharacterItem>()};
  character->SetEquipItems(given);
  ASSERT_EQ(given.size(), 4u);  // the caller's list is untouched
  ASSERT_EQ(character->EquipItems().Count(), 1u);
  EXPECT_EQ(character->EquipItems()[0], second);
  ASSERT_EQ(character->NonEquipItems().Count(), 1u);
  EXPECT_EQ(character->NonEquipItems()[0], first);
  // The position key joins the name and the slot index with a colon.
  EXPECT_EQ(CharacterEntity::GetEquipPosition("HEAD", 1), "HEAD:1");
}

}  // namespace
