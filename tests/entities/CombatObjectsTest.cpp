/*
 * Exercises pooled damage areas and missiles on the host: when they hurt, whom they spare and when
 * they finish. Each test builds an inactive template, takes an instance of it from the pool and
 * calls Setup before anything else happens to it. From there a test either steps the clock and
 * lets physics and timers run, or calls TriggerEnter itself to fix exactly what is touched and in
 * which order. Every hit is worth 10 against characters that start at 200 HP, so the HP left tells
 * how many hits landed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/pools/PoolSystem.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PrimitiveColliders.h"
#include "entities/character/CharacterEntity.h"
#include "kinds/combat/AreaBuffEntity.h"
#include "kinds/combat/AreaDamageEntity.h"
#include "kinds/combat/MissileDamageEntity.h"
#include "kinds/damageable/DamageableHitBox.h"
#include "support/CombatWorlds.h"

namespace {

// Frames of 1/64 s: exact in binary, so intervals of whole seconds fall on frames.
constexpr float kFrame = 1.0f / 64.0f;

using Varkendel::AreaDamageEntity;
using Varkendel::CharacterEntity;
using Varkendel::MissileDamageEntity;
using Varkendel::PoolSystem;

// Damage objects on the host of a host and client pair: an attacker and two targets, the
// objects taken from pools of templates made on the host.
class CombatObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Shapes are registered and the frame length is set before Start, so the pair runs with them
    // from its first frame.
    TestSupport::CombatWorlds::RegisterPooledShapes();
    combat.worlds.clock.frameSeconds = kFrame;
    ASSERT_TRUE(combat.Start());
    attacker = combat.Spawn({0, 0, 0}, combat.worlds.HostOwnConnection());
    a = combat.Spawn({10, 0, 0}, combat.worlds.ClientConnection());
    b = combat.Spawn({20, 0, 0}, combat.worlds.ClientConnection());
    ASSERT_TRUE(attacker && a && b);
  }
  // Builds the prefab that Take copies from. It is switched off before its components are added,
  // so the template itself does not act in the world.
  template <class T>
  T* Template(const std::string& name, float triggerRadius) {
    Engine::World::Scope scope(combat.worlds.host.world);
    Engine::GameObject* go = Engine::GameObject::Create(combat.worlds.host.world, name);
    go->SetActive(false);
    auto* object = go->AddComponent<T>();
    auto* sphere = go->AddComponent<Engine::SphereCollider>();
    sphere->SetRadius(triggerRadius);
    sphere->SetIsTrigger(true);
    return object;
  }
  // The instance is placed but not armed: the caller still has to call Setup, also on one that
  // comes back from the pool.
  template <class T>
  T* Take(T* prefab, const Engine::Vector3& at) {
    Engine::World::Scope scope(combat.worlds.host.world);
    return PoolSystem::GetInstance(prefab, at, Engine::Quaternion::identity);
  }
  // Equal ends of the range make each hit exactly 10.
  const Varkendel::DamageAmounts ten() const { return {{combat.fire.get(), {10, 10}}}; }
  void OnHost(const std::function<void()>& f) {
    Engine::World::Scope scope(combat.worlds.host.world);
    f();
  }

  TestSupport::CombatWorlds combat;
  CharacterEntity* attacker = nullptr;
  CharacterEntity* a = nullptr;
  CharacterEntity* b = nullptr;
};

TEST_F(CombatObjectsTest, AnAreaHurtsWhatStandsInItEachIntervalButNeverItsAttacker) {
  auto* prefab = Template<AreaDamageEntity>("Blast", 3);
  prefab->poolSize = 1;                      // one instance, so the second use gets the first one back
  a->GetTransform().SetPosition({1, 0, 0});  // inside with the attacker
  // Lets physics take in the new position before the area appears over it.
  combat.worlds.clock.StepFrames(3);
  AreaDamageEntity* area = Take(prefab, {0, 0, 0});
  ASSERT_NE(area, nullptr);
  // The area lives 3.5 s and hurts every 1 s, so it hits at 1, 2 and 3 s and ends before a fourth
  // hit.
  OnHost([&] { area->Setup(&attacker->DamageAttacker(), nullptr, ten(), nullptr, 1, 3.5f, 1); });
  // Real time from set-up in ms: HP of the target, and whether the area is still out just
  // before and just after 3.5 s.
  std::vector<std::string> timeline;
  int32_t hp = a->CurrentHp();
  // 256 frames are 4 s, long enough to show that no hit follows at 4 s.
  for (int frame = 1; frame <= 256; ++frame) {
    combat.worlds.clock.Step();
    const std::string ms = std::to_string(std::lround(static_cast<float>(frame) * kFrame * 1000));
    // The assignment inside the text also stores the new HP, so each change is noted once.
    if (a->CurrentHp() != hp) timeline.push_back(ms + " hp " + std::to_string(hp = a->CurrentHp()));
    // 3.5 s is frame 224. The frames on either side, 3.484 s and 3.516 s, are checked so that the
    // result does not hang on the boundary frame itself.
    if (frame == 223 || frame == 225) timeline.push_back(ms + (area->GetGameObject().ActiveSelf() ? " out" : " back"));
  }
  EXPECT_EQ(timeline, (std::vector<std::string>{"1000 hp 190", "2000 hp 180", "3000 hp 170", "3484 out", "3516 back"}));
  // The attacker stood at the centre of the area the whole time.
  EXPECT_EQ(attacker->CurrentHp(), 200);

  // Used again far away: nothing of its last place is left in it.
  AreaDamageEntity* again = Take(prefab, {0, 0, 50});
  ASSERT_EQ(again, area) << "the pool hands the same instance back";
  OnHost([&] { again->Setup(&attacker->DamageAttacker(), nullptr, ten(), nullptr, 1, 3.5f, 1); });
  // A hit box still listed from the first use would go on being hurt from 50 units away.
  EXPECT_TRUE(again->receivingDamageHitBoxes.empty());
  // 100 frames are about 1.56 s, more than one interval, so a stale entry would have cost HP by
  // now.
  combat.worlds.clock.StepFrames(100);
  EXPECT_EQ(a->CurrentHp(), 170);
}

// Covers the ways a missile ends without touching anything, then the filter for a locked target.
TEST_F(CombatObjectsTest, MissilesFinishOnTimeAtOnceWithoutSpeedAndHitOnlyTheirLockedTarget) {
  auto* prefab = Template<MissileDamageEntity>("Arrow", 0.2f);
  struct Case {
    float distance, speed;
    float seconds;  // until it finishes
  };
  // A distance of 10 at speed 20 is 0.5 s of flight, with the finish expected at 0.6 s. Without a
  // positive speed there is no flight time to wait for, so the missile has to finish at once,
  // whatever its distance.
  for (const Case& c : {Case{10, 20, 0.6f}, Case{5, 0, 0}, Case{0, 0, 0}, Case{5, -1, 0}}) {
    SCOPED_TRACE(std::to_string(c.distance) + " at " + std::to_string(c.speed));
    // Starts 5 units above the characters, so that none of them is in its path.
    MissileDamageEntity* missile = Take(prefab, {0, 5, 0});
    OnHost(
        [&] { missile->Setup(&attacker->DamageAttacker(), nullptr, ten(), nullptr, 0, c.distance, c.speed, nullptr); });
    int frames = 0;
    // The limit of 200 frames, a little over 3 s, turns a missile that never finishes into a
    // failed check instead of an endless loop.
    while (!missile->destroying && frames < 200) {
      combat.worlds.clock.Step();
      ++frames;
    }
    EXPECT_NEAR(static_cast<float>(frames) * kFrame, c.seconds, kFrame) << "within the frame it falls in";
    EXPECT_TRUE(missile->isExploded);
  }

  // Locked on b: a in its way is passed through, b is hurt.
  MissileDamageEntity* missile = Take(prefab, {0, 5, 0});
  OnHost([&] {
    missile->Setup(&attacker->DamageAttacker(), nullptr, ten(), nullptr, 0, 30, 10, b);
    // Contacts are handed over directly with no step between them, so a is certain to be met
    // before b.
    missile->TriggerEnter(a->GetGameObject());
  });
  EXPECT_FALSE(missile->destroying);
  OnHost([&] { missile->TriggerEnter(b->GetGameObject()); });
  EXPECT_TRUE(missile->destroying);
  EXPECT_EQ(a->CurrentHp(), 200);
  EXPECT_EQ(b->CurrentHp(), 190);
}

// The same contact with a wall is tried twice, first without and then with an explosion radius.
TEST_F(CombatObjectsTest, AWallStopsAMissileAndAnExplosionHurtsEachEntityInItsRadiusOnce) {
  Engine::GameObject* wall = nullptr;
  OnHost([&] {
    wall = Engine::GameObject::Create(combat.worlds.host.world, "Wall");
    wall->SetLayer(12);
    wall->AddComponent<Engine::BoxCollider>();
  });
  auto* plain = Template<MissileDamageEntity>("Bolt", 0.2f);
  // The bolt starts at a's own position, so a keeps its full HP only because nothing but the wall
  // was touched.
  MissileDamageEntity* bolt = Take(plain, {10, 0, 0});
  OnHost([&] {
    bolt->Setup(&attacker->DamageAttacker(), nullptr, ten(), nullptr, 0, 30, 10, nullptr);
    bolt->TriggerEnter(*wall);
  });
  EXPECT_TRUE(bolt->destroying);
  EXPECT_EQ(a->CurrentHp(), 200) << "no radius: a wall is hurt by nothing";

  // a stands within 2 of the wall with a second hit box; b is 10 away.
  OnHost([&] {
    Engine::GameObject* arm = Engine::GameObject::Create(combat.worlds.host.world, "Arm");
    arm->GetTransform().SetParent(&a->GetTransform(), false);
    arm->AddComponent<Engine::SphereCollider>()->SetRadius(0.3f);
    // Both hit boxes now lead to the same entity. An explosion that counted hit boxes instead of
    // entities would take 20.
    arm->AddComponent<Varkendel::DamageableHitBox>()->entity = a;
  });
  combat.worlds.clock.StepFrames(3);
  auto* bomb = Template<MissileDamageEntity>("Bomb", 0.2f);
  bomb->explodeDistance = 2;
  // One unit from a and about 10 from b, so a radius of 2 reaches only a.
  MissileDamageEntity* shell = Take(bomb, {10, 0, 1});
  shell->explodeDistance = 2;
  OnHost([&] {
    shell->Setup(&attacker->DamageAttacker(), nullptr, ten(), nullptr, 0, 30, 10, nullptr);
    shell->TriggerEnter(*wall);
  });
  EXPECT_TRUE(shell->isExploded);
  EXPECT_EQ(a->CurrentHp(), 190) << "once, however many of its hit boxes are in the radius";
  EXPECT_EQ(b->CurrentHp(), 200);
}

}  // namespace
