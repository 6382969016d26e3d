/*
 * Checks how area skills turn stick or cursor input into a ground point, how applying them hands a
 * filled-in setup to the user, and how a revival skill brings a dead player back. The aiming tests
 * feed a fake camera view and a small physics scene into the skill, then compare the returned
 * point and the shown marker. The applying tests call ApplySkill directly and read what the test
 * user recorded, so no real area object is needed. Each fixture runs its base SetUp first, because
 * the later steps use the world, game instance and sample data prepared there.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/skills/SkillBehaviourFixture.h"
#include "data/skills/SkillUserTestObjects.h"
#include "definitions/skills/AreaSkillControls.h"
#include "definitions/skills/ISkillEntityActions.h"
#include "definitions/skills/SimpleAreaAttackSkill.h"
#include "definitions/skills/SimpleAreaBuffSkill.h"
#include "definitions/skills/SimpleResurrectionSkill.h"
#include "records/utils/PhysicsSceneFixture.h"

namespace SkillTesting {
namespace {

using Varkendel::Test::MakeBox;

// A test user that also places area objects and comes back to life, writing it all down.
template <class Base>
class AreaUser : public Base, public ISkillEntityActions {
 public:
  // Each call appends a copy of its setup, so a test can check both how many objects were asked
  // for and what each was given. The pointers inside a setup are still borrowed, so the weapon or
  // skill must outlive the checks.
  std::vector<AreaDamageSetup> damageAreas;
  std::vector<AreaBuffSetup> buffAreas;
  int32_t stops = 0;
  int32_t respawnCalls = 0;

  void SpawnAreaDamage(const AreaDamageSetup& setup) override { damageAreas.push_back(setup); }
  void SpawnAreaBuff(const AreaBuffSetup& setup) override { buffAreas.push_back(setup); }
  void StopMove() override { ++stops; }
  void CallOwnerOnRespawn() override { ++respawnCalls; }
};
using AreaPlayer = AreaUser<TestPlayer>;
using AreaMonster = AreaUser<TestMonster>;

// The local player's view: a camera looking along +z from wherever the character stands.
class TestAimView : public IAreaAimView {
 public:
  std::optional<Engine::Vector3> character = Engine::Vector3{0, 3, 0};
  // With a stick pushed fully and a cast distance of 10, the expected z is exactly 10. That holds
  // only if the direction is flattened and then brought back to length 1: using the tilted unit
  // vector's z would give about 8.94.
  Engine::Vector3 forward{0, -0.5f, 1};  // tilted down: only its ground direction counts
  Engine::Vector3 right{1, 0, 0};
  std::optional<Engine::Vector3> cursorPoint;
  // Mutable because the cursor query is const; it lets a test see how far the aiming code asked to
  // look.
  mutable float askedCursorDistance = 0;

  std::optional<Engine::Vector3> OwningCharacterPosition() const override { return character; }
  Engine::Vector3 CameraForward() const override { return forward; }
  Engine::Vector3 CameraRight() const override { return right; }
  std::optional<Engine::Vector3> CursorWorldPosition(Engine::Vector2, float maxDistance) const override {
    askedCursorDistance = maxDistance;
    return cursorPoint;
  }
};

// Compares each axis within 0.001, since ray hits and normalised directions carry rounding errors.
void ExpectNear(const Engine::Vector3& actual, const Engine::Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// Ground top at y 0, a platform with its top at y 2 around (0, _, 10), and a character-layer box
// over (10, _, 0) that aiming must look through.
class AreaSkillAimTest : public SkillFixture {
 protected:
  static constexpr int32_t kGround = 8;
  static constexpr int32_t kCharacter = 13;
  TestAimView view;
  SimpleAreaBuffSkill skill;
  Engine::GameObject* markerTemplate = nullptr;

  void SetUp() override {
    SkillFixture::SetUp();
    // Aiming learns from the game instance which layer holds characters, so this must match the
    // layer given to the bystander box below.
    gameInstance->characterLayer.Set(kCharacter);
    MakeBox(world, "Ground", {0, -0.5f, 0}, {200, 1, 200}, kGround);
    MakeBox(world, "Platform", {0, 1, 10}, {4, 2, 4}, kGround);
    // Spans x 9 to 11 with its top at y 2, so a ray stopped by it would report (10, 2, 0) instead
    // of the ground point (10, 0, 0).
    MakeBox(world, "Bystander", {10, 1, 0}, {2, 2, 2}, kCharacter);
    world.Step(0.02f);
    world.RegisterSingle<IAreaAimView>(&view);
    skill.castDistance = {10, 0};
    markerTemplate = Engine::GameObject::Create(world, "AimMarker");
    skill.targetObjectPrefab = markerTemplate;
  }
  // The registration holds the address of a fixture member, so it is withdrawn before the fixture
  // is destroyed.
  void TearDown() override { world.UnregisterSingle<IAreaAimView>(&view); }

  // The level is typed int16_t because std::any keeps the exact type: a plain 3 would be stored as
  // an int, and a cast back to int16_t would then fail.
  std::optional<Engine::Vector3> Aim(Engine::Vector2 axes, int16_t level = 1) {
    return skill.UpdateAimControls(axes, AimControlData{std::any(level)});
  }
};

TEST_F(AreaSkillAimTest, StickAimsAtTheCastDistanceAndGrounds) {
  struct Case {
    std::string name;
    Engine::Vector2 axes;
    Engine::Vector3 expected;
  };
  // The offset is the stick vector, cut to length 1, times the cast distance: a push of 0.5 gives
  // 5, and a push of 3 counts as 1 and gives 10. The character stands at y 3, yet every result
  // takes its height from the surface below, 2 on the platform and 0 elsewhere.
  const Case cases[] = {
      {"full forward onto the platform", {0, 1}, {0, 2, 10}},
      {"full back onto the ground", {0, -1}, {0, 0, -10}},
      {"half pushed aims half as far", {0, -0.5f}, {0, 0, -5}},
      {"at rest: under the character", {0, 0}, {0, 0, 0}},
      {"pushed past 1 is shortened", {0, -3}, {0, 0, -10}},
      {"through a character to the ground", {1, 0}, {10, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<Engine::Vector3> point = Aim(c.axes);
    ASSERT_TRUE(point.has_value());
    ExpectNear(*point, c.expected);
    // Returns the marker that the aim call has just shown and moved, not a fresh one, so its
    // position can be compared with the returned point.
    Engine::GameObject* marker = skill.CacheTargetObject();
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->ActiveSelf());
    ExpectNear(marker->GetTransform().Position(), c.expected);
  }
}

TEST_F(AreaSkillAimTest, CastDistanceFollowsTheCarriedLevel) {
  // The second number is added once for each level above the first: at level 3 the reach is 10 + 2
  // * 2 = 14.
  skill.castDistance = {10, 2};
  const std::optional<Engine::Vector3> point = Aim({0, -1}, 3);
  ASSERT_TRUE(point.has_value());
  ExpectNear(*point, {0, 0, -14});
}

TEST_F(AreaSkillAimTest, NothingIsAimedWithoutALocalCharacter) {
  // There are two separate ways to have no character: the view is registered but knows none, or no
  // view is registered at all. Both must give an empty result.
  view.character.reset();
  EXPECT_FALSE(Aim({0, 1}).has_value());
  world.UnregisterSingle<IAreaAimView>(&view);
  // The character is put back so that the missing view is the only reason left for the second
  // empty result. TearDown will unregister the view again, so a repeated unregister has to be
  // accepted.
  view.character = Engine::Vector3{};
  EXPECT_FALSE(Aim({0, 1}).has_value());
}

TEST_F(AreaSkillAimTest, CursorAimIsPulledBackToTheCastDistance) {
  struct Case {
    std::string name;
    Engine::Vector3 cursor;
    Engine::Vector3 expected;
  };
  // Reach is measured from the character over the ground. The second cursor point is 30 away along
  // -x, so it is pulled in to 10, then dropped from y 3 to the ground at y 0.
  const Case cases[] = {
      {"within reach", {0, 0, -4}, {0, 0, -4}},
      {"beyond reach", {-30, 3, 0}, {-10, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view.cursorPoint = c.cursor;
    const std::optional<Engine::Vector3> point =
        AreaSkillControls::UpdateAimControls_PC({0, 0}, skill, 1, skill.CacheTargetObject());
    ASSERT_TRUE(point.has_value());
    ExpectNear(*point, c.expected);
    // The cursor is looked up to 100 units away whatever the cast distance is; the limit of 10 is
    // applied to the hit afterwards.
    EXPECT_FLOAT_EQ(view.askedCursorDistance, 100);
  }
  view.cursorPoint.reset();
  // The character is still present here, so the lack of a cursor hit alone makes the result empty.
  // Passing no marker is allowed as well.
  EXPECT_FALSE(AreaSkillControls::UpdateAimControls_PC({0, 0}, skill, 1, nullptr).has_value());
}

TEST_F(AreaSkillAimTest, FinishingHidesTheOneReusedMarker) {
  // The first request makes a copy of the template and keeps it hidden; the template itself is
  // never used as the marker.
  Engine::GameObject* made = skill.CacheTargetObject();
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made, markerTemplate);
  EXPECT_FALSE(made->ActiveSelf()) << "hidden until aimed";
  // Cancelling and confirming treat the marker alike. The second pass also shows that a marker
  // hidden by the first can be shown again by aiming.
  for (bool isCancel : {true, false}) {
    SCOPED_TRACE(isCancel ? "cancel" : "confirm");
    ASSERT_TRUE(Aim({0, 1}).has_value());
    Engine::GameObject* marker = skill.CacheTargetObject();
    EXPECT_NE(marker, markerTemplate);
    EXPECT_TRUE(marker->ActiveSelf());
    skill.FinishAimControls(isCancel);
    EXPECT_FALSE(marker->ActiveSelf());
    // Finishing only hides the marker. The same object comes back on the next request, so repeated
    // aiming does not pile up copies.
    EXPECT_EQ(skill.CacheTargetObject(), marker);
  }
  // A destroyed marker is made again.
  Engine::GameObject* first = skill.CacheTargetObject();
  world.DestroyImmediate(first);
  // The skill still remembers the destroyed marker at this point, so it has to notice that the
  // object is gone rather than hand it out again. The replacement starts hidden like the first.
  Engine::GameObject* second = skill.CacheTargetObject();
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(second->ActiveSelf());
}

TEST_F(AreaSkillAimTest, FinishingWithoutAMarkerIsHarmless) {
  // The marker is optional: without a template aiming still returns a point, the marker request
  // gives null, and finishing has to cope with that null.
  skill.targetObjectPrefab = nullptr;
  ASSERT_TRUE(Aim({0, 1}).has_value());
  EXPECT_EQ(skill.CacheTargetObject(), nullptr);
  skill.FinishAimControls(true);
}

class AreaSkillApplyTest : public SkillBehaviourFixture {
 protected:
  AreaPlayer* caster = nullptr;
  Varkendel::AreaDamageEntity* damageTemplate = nullptr;
  Varkendel::AreaBuffEntity* buffTemplate = nullptr;
  SimpleAreaAttackSkill attack;
  SimpleAreaBuffSkill areaBuff;
  // Handed straight to ApplySkill, so placement is tested without going through the aiming code.
  const Engine::Vector3 aim{4, 0, 7};

  void SetUp() override {
    SkillBehaviourFixture::SetUp();
    caster = Engine::GameObject::Create(world, "Caster")->AddComponent<AreaPlayer>();
    // A quarter turn makes the caster's rotation differ from identity, so the tests can tell a
    // copied rotation from one left at its default.
    caster->GetTransform().SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    damageTemplate = Engine::GameObject::Create(world, "Blast")->AddComponent<Varkendel::AreaDamageEntity>();
    buffTemplate = Engine::GameObject::Create(world, "Aura")->AddComponent<Varkendel::AreaBuffEntity>();
    // The list type is spelled out because the two addresses have different types, and a bare
    // braced list could not be deduced from them.
    for (BaseAreaSkill* s : std::initializer_list<BaseAreaSkill*>{&attack, &areaBuff}) {
      // Both durations grow by level: at level 3 the area lasts 5 + 2 * 1 = 7, and the time
      // between applications shrinks to 1 - 2 * 0.25 = 0.5.
      s->areaDuration = {5, 1};
      s->applyDuration = {1, -0.25f};
    }
    attack.areaDamageEntity = damageTemplate;
    areaBuff.areaBuffEntity = buffTemplate;
  }
};

TEST_F(AreaSkillApplyTest, AreaAttackBaseDamageCountsAttributesOrTakesTheWeapons) {
  using T = SimpleAreaAttackSkill::SkillAttackType;
  attack.damageAmount = {fire, {{20, 30}, {5, 5}}};  // (30, 40) at level 3
  attack.effectivenessAttributes = {{strength, 2}};  // +2 per strength point
  Hold(player->record, *bow);                        // physical (10, 20)
  player->record.attributes.Add(CharacterAttribute::Create(*strength, 3));
  struct Case {
    std::string name;
    T attackType;
    const ICharacterData* user;
    DamageElement* element;
    MinMaxFloat range;
  };
  // At level 3 the skill's own damage is 20 + 2 * 5 = 30 to 30 + 2 * 5 = 40. Three strength points
  // at 2 each add 6 to both ends, giving 36 to 46; a null user simply skips that part. The
  // weapon-based case uses neither the skill's damage nor the attributes, so the bow's 10 to 20
  // comes back under the default element.
  const Case cases[] = {
      {"normal, with the user's attributes", T::Normal, &player->record, fire, {36, 46}},
      {"normal, without a user", T::Normal, nullptr, fire, {30, 40}},
      {"the weapon's damage", T::BasedOnWeapon, &player->record, DefaultElement(), {10, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    attack.skillAttackType = c.attackType;
    const auto [element, range] = attack.GetBaseAttackDamageAmount(c.user, 3, false);
    EXPECT_EQ(element, c.element);
    EXPECT_FLOAT_EQ(range.min, c.range.min);
    EXPECT_FLOAT_EQ(range.max, c.range.max);
  }
}

TEST_F(AreaSkillApplyTest, AreaAttackPlacesItsDamageObject) {
  CharacterItemPtr weapon = CharacterItem::Create(*bow);
  const DamageDictionary damage{{fire, MinMaxFloat{3, 6}}};
  // Placing happens on both sides; only spending ammunition depends on the server flag. The damage
  // passed in reaches the setup unchanged, as no ammunition is asked for.
  for (bool server : {true, false}) {
    SCOPED_TRACE(server ? "server" : "client");
    caster->server = server;
    // Cleared on each pass so that the size check counts this call only. The spent ammunition is
    // left to gather, which lets the check after the loop cover both passes.
    caster->damageAreas.clear();
    attack.ApplySkill(caster, 3, false, weapon.get(), 0, damage, aim);
    ASSERT_EQ(caster->damageAreas.size(), 1u);
    const AreaDamageSetup& setup = caster->damageAreas[0];
    EXPECT_EQ(setup.prefab, damageTemplate);
    ExpectNear(setup.position, aim);
    // The dot product of two equal unit rotations is 1. An unturned object would give about 0.707
    // against the caster's quarter turn, well under the limit.
    EXPECT_TRUE(Engine::Quaternion::Dot(setup.rotation, caster->GetTransform().Rotation()) > 0.999f);
    EXPECT_EQ(setup.attacker, static_cast<ISkillUser*>(caster));
    EXPECT_EQ(setup.weapon, weapon.get());
    ASSERT_EQ(setup.damageAmounts.size(), 1u);
    EXPECT_FLOAT_EQ(setup.damageAmounts.at(fire).min, 3);
    EXPECT_FLOAT_EQ(setup.damageAmounts.at(fire).max, 6);
    EXPECT_EQ(setup.skill, &attack);
    EXPECT_EQ(setup.skillLevel, 3);
    EXPECT_FLOAT_EQ(setup.areaDuration, 7);
    EXPECT_FLOAT_EQ(setup.applyDuration, 0.5f);
  }
  EXPECT_TRUE(caster->spentAmmo.empty()) << "no ammunition asked: none spent";
}

TEST_F(AreaSkillApplyTest, AreaAttackSpendsAmmunitionOnTheServerOnly) {
  CharacterItemPtr weapon = CharacterItem::Create(*bow);
  attack.useAmmoAmount = 2;
  caster->heldAmmo = 5;
  caster->ammoDamages = {{fire, MinMaxFloat{1, 1}}};
  // A client neither spends ammunition nor adds its damage, so the minimum stays at the 3 that was
  // passed in.
  caster->server = false;
  attack.ApplySkill(caster, 1, false, weapon.get(), 0, {{fire, MinMaxFloat{3, 6}}}, aim);
  EXPECT_TRUE(caster->spentAmmo.empty());
  EXPECT_FLOAT_EQ(caster->damageAreas.back().damageAmounts.at(fire).min, 3);

  caster->server = true;
  attack.ApplySkill(caster, 1, false, weapon.get(), 0, {{fire, MinMaxFloat{3, 6}}}, aim);
  // One entry of 2 means a single spend of the whole amount, leaving 5 - 2 = 3 held. The
  // ammunition's damage of 1 is added once, not per round spent, so 3 to 6 becomes 4 to 7.
  EXPECT_EQ(caster->spentAmmo, std::vector<int16_t>{2});
  EXPECT_EQ(caster->heldAmmo, 3);
  const MinMaxFloat withAmmo = caster->damageAreas.back().damageAmounts.at(fire);
  EXPECT_FLOAT_EQ(withAmmo.min, 4);
  EXPECT_FLOAT_EQ(withAmmo.max, 7);
}

TEST_F(AreaSkillApplyTest, AreaBuffPlacesItsBuffObject) {
  // A buff area needs neither a weapon nor damage amounts; position, level and durations are
  // enough.
  areaBuff.ApplySkill(caster, 3, false, nullptr, 0, {}, aim);
  ASSERT_EQ(caster->buffAreas.size(), 1u);
  const AreaBuffSetup& setup = caster->buffAreas[0];
  EXPECT_EQ(setup.prefab, buffTemplate);
  ExpectNear(setup.position, aim);
  EXPECT_EQ(setup.applier, static_cast<ISkillUser*>(caster));
  EXPECT_EQ(setup.skill, &areaBuff);
  EXPECT_EQ(setup.skillLevel, 3);
  EXPECT_FLOAT_EQ(setup.areaDuration, 7);
  EXPECT_FLOAT_EQ(setup.applyDuration, 0.5f);
  EXPECT_TRUE(caster->damageAreas.empty());
}

TEST_F(AreaSkillApplyTest, AreaObjectsAreNotTurnedIn2D) {
  gameInstance->dimensionType = DimensionType::Dimension2D;
  areaBuff.ApplySkill(caster, 1, false, nullptr, 0, {}, aim);
  attack.ApplySkill(caster, 1, false, nullptr, 0, {}, aim);
  ASSERT_EQ(caster->buffAreas.size(), 1u);
  ASSERT_EQ(caster->damageAreas.size(), 1u);
  // The caster is still turned by 90 degrees, so identity here means that its rotation was left
  // out on purpose of the 2D setting, not that there was nothing to copy.
  EXPECT_EQ(caster->buffAreas[0].rotation, Engine::Quaternion::identity);
  EXPECT_EQ(caster->damageAreas[0].rotation, Engine::Quaternion::identity);
}

TEST_F(AreaSkillApplyTest, UsersWithoutEntityActionsPlaceNothing) {
  // The plain test player has a skill side but cannot place area objects; a bare entity has
  // neither. Both are passed over without a fault.
  attack.ApplySkill(player, 1, false, nullptr, 0, {}, aim);
  areaBuff.ApplySkill(player, 1, false, nullptr, 0, {}, aim);
  attack.ApplySkill(MakeUser(), 1, false, nullptr, 0, {}, aim);
  EXPECT_TRUE(player->spentAmmo.empty());
  EXPECT_TRUE(caster->damageAreas.empty() && caster->buffAreas.empty());
}

class ResurrectionTest : public SkillBehaviourFixture {
 protected:
  SimpleResurrectionSkill* revive = nullptr;
  AreaPlayer* healer = nullptr;
  AreaPlayer* fallen = nullptr;
  AreaMonster* beast = nullptr;

  void SetUp() override {
    SkillBehaviourFixture::SetUp();
    // These serve as the maxima for every player made below. 95, 21 and 9 do not divide evenly by
    // ten, so they reveal how a tenth is rounded, while 40 and 100 come out whole.
    hunter->stats.baseStats.hp = 95;
    hunter->stats.baseStats.mp = 40;
    hunter->stats.baseStats.stamina = 21;
    hunter->stats.baseStats.food = 100;
    hunter->stats.baseStats.water = 9;
    revive = Make<SimpleResurrectionSkill>("Revive");
    revive->buffDistance = {4, 0};
    Varkendel::GameInstance::AddSkills(std::vector<BaseSkill*>{revive});
    healer = MakePlayer("Healer");
    fallen = MakePlayer("Fallen");
    fallen->dead = true;
    // Dead like the fallen player but a monster, so the tests can show that being dead is not
    // enough to be revived.
    beast = Engine::GameObject::Create(world, "Beast")->AddComponent<AreaMonster>();
    beast->dead = true;
  }

  // Ties the new player to the hunter's data at level 1, which is where its maxima come from.
  // Death is a separate flag, so a caller who wants a dead player sets it afterwards.
  AreaPlayer* MakePlayer(const std::string& name) {
    AreaPlayer* p = Engine::GameObject::Create(world, name)->AddComponent<AreaPlayer>();
    p->record.dataId = hunter->DataId();
    p->record.level = 1;
    return p;
  }
};

TEST_F(ResurrectionTest, RevivesADeadPlayerWithAShareOfEachMaximum) {
  healer->target = fallen;
  // Each value becomes a tenth of its maximum, rounded up: stamina 21 gives 2.1 and so 3, water 9
  // gives 0.9 and so 1. Rounding up keeps a small maximum from leaving the player with 0.
  revive->ApplySkill(healer, 1, false, nullptr, 0, {}, {});
  EXPECT_EQ(fallen->record.CurrentHp(), 10) << "9.5 rounded up";
  EXPECT_EQ(fallen->record.CurrentMp(), 4);
  EXPECT_EQ(fallen->record.CurrentStamina(), 3);
  EXPECT_EQ(fallen->record.CurrentFood(), 10);
  EXPECT_EQ(fallen->record.CurrentWater(), 1);
  EXPECT_EQ(fallen->stops, 1);
  EXPECT_EQ(fallen->respawnCalls, 1);
  ASSERT_EQ(fallen->buffs.size(), 1u);
  EXPECT_EQ(fallen->buffs[0].dataId, revive->DataId());
  EXPECT_EQ(fallen->buffs[0].type, BuffType::SkillBuff);
  EXPECT_EQ(fallen->buffs[0].level, 1);
  EXPECT_EQ(fallen->buffs[0].applier, static_cast<ISkillUser*>(healer));
}

TEST_F(ResurrectionTest, NothingHappensForOthersOrOnAClient) {
  AreaPlayer* living = MakePlayer("Living");
  living->record.currentHp = 50;
  struct Case {
    std::string name;
    ISkillUser* target;
    bool server;
  };
  // Every case sets both the target and the server flag, so nothing carries over. The fallen
  // player would qualify on the server and is targeted only in the client case, which makes the
  // flag the sole reason it stays untouched.
  const Case cases[] = {
      {"no target", nullptr, true},
      {"a living player", living, true},
      {"a dead monster", beast, true},
      {"on a client", fallen, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    healer->target = c.target;
    healer->server = c.server;
    revive->ApplySkill(healer, 1, false, nullptr, 0, {}, {});
  }
  // Checked after all the cases, since a change made by any one of them would still be visible
  // here.
  EXPECT_EQ(living->record.CurrentHp(), 50);
  EXPECT_TRUE(living->buffs.empty());
  EXPECT_TRUE(beast->buffs.empty());
  EXPECT_EQ(beast->respawnCalls, 0);
  EXPECT_TRUE(fallen->buffs.empty());
  EXPECT_EQ(fallen->respawnCalls, 0);
}

TEST_F(ResurrectionTest, CanUseNeedsADeadPlayerInReach) {
  AreaPlayer* living = MakePlayer("Living");
  healer->stoppingDistance = 0.5f;
  // The reach is the skill's buff distance plus the user's stopping distance: 4 + 0.5 = 4.5. The
  // distance of 3 used in the cases is therefore inside it, and only the kind of target decides.
  EXPECT_FLOAT_EQ(revive->GetCastDistance(healer, 1, false), 4.5f);
  struct Case {
    std::string name;
    ISkillUser* target;
    float distance;
    bool usable;
  };
  const Case cases[] = {
      {"dead player in reach", fallen, 3, true},
      {"living player", living, 3, false},
      {"dead monster", beast, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    healer->target = c.target;
    healer->distances[c.target] = c.distance;
    // Starts with an unrelated message so that reading None afterwards proves CanUse overwrote it.
    // A wrong target is thus refused without giving a reason.
    GameMessage::Type message = GameMessage::Type::NotEnoughMp;
    EXPECT_EQ(revive->CanUse(healer, 1, false, message, true), c.usable);
    EXPECT_EQ(message, GameMessage::Type::None);
  }
  // Out of reach the base check refuses first.
  healer->target = fallen;
  // The fallen player is otherwise a valid target, so 50 against a reach of 4.5 is what causes the
  // refusal. This time the message starts as None, which shows that the distance check filled it
  // in.
  healer->distances[fallen] = 50;
  GameMessage::Type message = GameMessage::Type::None;
  EXPECT_FALSE(revive->CanUse(healer, 1, false, message, true));
  EXPECT_EQ(message, GameMessage::Type::CharacterIsTooFar);
}

}  // namespace
}  // namespace SkillTesting
