/*
 * Checks how a damage description reports its reach and field of view, how it registers its
 * templates for pooling, and how hit effects are picked by tag. A stub delivery with fixed answers
 * plays the custom damage record, so a test can tell whether a value came from the delivery or
 * from the fields of DamageInfo itself. The record tests run on the shared StatsTest fixture,
 * which supplies the world and the Make helper, and they read the outcome back through
 * GameInstance.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "data/stats/StatsTestSupport.h"
#include "definitions/stats/DamageInfo.h"
#include "definitions/stats/ImpactEffects.h"

namespace Varkendel::StatsTesting {
namespace {

// The distance 7.5 and the angle 33 match none of the numbers the getter test writes into
// DamageInfo, so a value taken from the wrong source shows at once. The prepares counter records
// how often preparation was forwarded here.
class FixedCustomDelivery : public BaseCustomDamageInfo {
 public:
  int prepares = 0;
  void LaunchDamageEntity(IDamageAttacker&, bool, const CharacterItem*, const DamageDictionary&, const BaseSkill*,
                          int16_t, const Engine::Vector3&, const Engine::Vector3&) override {}
  Engine::Transform* GetDamageTransform(IDamageAttacker&, bool) override { return nullptr; }
  Engine::Transform* GetDamageEffectTransform(IDamageAttacker&, bool) override { return nullptr; }
  float GetDistance() const override { return 7.5f; }
  float GetFov() const override { return 33; }
  void PrepareRelatesData() override { ++prepares; }
};

struct GetterCase {
  const char* name;
  DamageType type;
  bool withCustom;
  float distance;
  float fov;
};
// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// GetterCase. A failure then prints the case name instead of raw bytes.
void PrintTo(const GetterCase& c, std::ostream* os) { *os << c.name; }

class DamageInfoGetters : public ::testing::TestWithParam<GetterCase> {};

TEST_P(DamageInfoGetters, ReachAndFieldOfViewFollowTheDeliveryKind) {
  const GetterCase& c = GetParam();
  FixedCustomDelivery custom;
  DamageInfo info;
  info.damageType = c.type;
  info.hitDistance = 2;
  info.hitFov = 90;
  info.missileDistance = 40;
  info.customDamageInfo = c.withCustom ? &custom : nullptr;
  EXPECT_FLOAT_EQ(info.GetDistance(), c.distance);
  EXPECT_FLOAT_EQ(info.GetFov(), c.fov);
}

// Melee reads hitDistance and hitFov, 2 and 90. Missile and raycast read missileDistance, 40, with
// an angle of 10 although hitFov is 90. Custom asks its delivery, and without one both getters
// give 0. The value 7 is no handled kind and gives 0 even though a delivery is set.
INSTANTIATE_TEST_SUITE_P(PerDamageType, DamageInfoGetters,
                         ::testing::Values(GetterCase{"Melee", DamageType::Melee, false, 2, 90},
                                           GetterCase{"Missile", DamageType::Missile, false, 40, 10},
                                           GetterCase{"Raycast", DamageType::Raycast, false, 40, 10},
                                           GetterCase{"Custom", DamageType::Custom, true, 7.5f, 33},
                                           GetterCase{"CustomWithoutInfo", DamageType::Custom, false, 0, 0},
                                           GetterCase{"UnknownKind", static_cast<DamageType>(7), true, 0, 0}),
                         [](const ::testing::TestParamInfo<GetterCase>& info) { return std::string(info.param.name); });

TEST(DamageInfo, IsCopiedByValueSoALaunchCopyLeavesTheGameDataAlone) {
  DamageInfo authored;
  authored.damageType = DamageType::Raycast;
  authored.pierceThroughEntities = 2;
  DamageInfo launched = authored;
  // Both writes come after the copy, so any state shared between the two records would show in the
  // authored one, whose count must stay 2 and whose hit point must stay at 0.
  launched.pierceThroughEntities = 0;
  launched.hitPoint = {1, 2, 3};
  EXPECT_EQ(authored.pierceThroughEntities, 2);
  EXPECT_FLOAT_EQ(authored.hitPoint.x, 0);
}

using DamageRecordsTest = StatsTest;

TEST_F(DamageRecordsTest, PrepareRelatesDataPoolsTheTemplatesThenAsksTheCustomAndImpactRecords) {
  Engine::GameObject* missileObject = Engine::GameObject::Create(world, "Arrow");
  auto* missile = missileObject->AddComponent<MissileDamageEntity>();
  Engine::GameObject* projectileObject = Engine::GameObject::Create(world, "Tracer");
  auto* projectile = projectileObject->AddComponent<ProjectileEffect>();
  Engine::GameObject* sparkObject = Engine::GameObject::Create(world, "Spark");
  auto* spark = sparkObject->AddComponent<GameEffect>();
  FixedCustomDelivery custom;
  ImpactEffects* impacts = Make<ImpactEffects>("Impacts");
  // The tagged list stays empty, so spark can reach the pool through the default effect alone.
  impacts->defaultEffect = spark;

  DamageInfo info;
  info.missileDamageEntity = missile;
  info.projectileEffect = projectile;
  info.customDamageInfo = &custom;
  info.impactEffects = impacts;
  info.PrepareRelatesData();

  const PoolDescriptorSet& pools = GameInstance::PoolingObjectPrefabs();
  // Two templates come from DamageInfo itself and the third by way of the impact record. The
  // custom delivery adds none, since its override just counts.
  EXPECT_EQ(pools.Count(), 3u);
  EXPECT_TRUE(pools.Contains(missile));
  EXPECT_TRUE(pools.Contains(projectile));
  EXPECT_TRUE(pools.Contains(spark));
  EXPECT_EQ(custom.prepares, 1);

  // Nothing set: nothing registered, nothing asked.
  DamageInfo{}.PrepareRelatesData();
  EXPECT_EQ(pools.Count(), 3u);
}

TEST_F(DamageRecordsTest, ImpactEffectsPickByTagALaterEntryWinsAndOtherTagsGetTheDefault) {
  auto effect = [this](const char* name) {
    return Engine::GameObject::Create(world, name)->AddComponent<GameEffect>();
  };
  GameEffect* dust = effect("Dust");
  GameEffect* sparks = effect("Sparks");
  GameEffect* splash = effect("Splash");
  ImpactEffects* impacts = Make<ImpactEffects>("Impacts");
  impacts->effects = {
      {TagRef{"Metal"}, dust}, {TagRef{"Metal"}, sparks}, {TagRef{"Water"}, splash}, {TagRef{"Wood"}, nullptr}};

  EXPECT_EQ(impacts->TryGetEffect("Metal"), sparks);
  EXPECT_EQ(impacts->TryGetEffect("Water"), splash);
  EXPECT_EQ(impacts->TryGetEffect("Wood"), nullptr) << "an entry without effect is left out";
  EXPECT_EQ(impacts->TryGetEffect("Stone"), nullptr) << "no default set";
  EXPECT_EQ(impacts->Effects().size(), 2u);

  // The default is consulted at lookup time: Stone gave null a moment ago and gives dust now,
  // although the tag lookup has already been built.
  impacts->defaultEffect = dust;
  EXPECT_EQ(impacts->TryGetEffect("Stone"), dust);
  // Built once: a later change of the list is not seen.
  impacts->effects.clear();
  EXPECT_EQ(impacts->TryGetEffect("Metal"), sparks);

  // The list is empty by now, so sparks and splash are registered from the lookup built earlier.
  // Dust lost its Metal entry to sparks and gets in as the default effect.
  impacts->PrepareRelatesData();
  EXPECT_TRUE(GameInstance::PoolingObjectPrefabs().Contains(sparks));
  EXPECT_TRUE(GameInstance::PoolingObjectPrefabs().Contains(splash));
  EXPECT_TRUE(GameInstance::PoolingObjectPrefabs().Contains(dust));
}

}  // namespace
}  // namespace Varkendel::StatsTesting
