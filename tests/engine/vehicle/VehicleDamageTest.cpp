/*
 * Runs a car into box walls, applies impulses to its damage component directly, and parks it half
 * on gravel to read the ground under its wheels. Each test, and each row of the filter table,
 * builds its own world, so dents, callbacks and the material table never carry over. The driven
 * tests observe hits through the collision callback, while the direct one skips physics to control
 * the exact impulse.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/vehicle/GroundMaterials.h"
#include "engine/vehicle/VehicleDamage.h"
#include "engine/vehicle/VehicleWheel.h"
#include "support/VehicleTestWorld.h"

namespace Engine::test {
namespace {

GameObject* AddWall(VehicleTestWorld& t, float z, int32_t layer = 0) {
  GameObject* wall = GameObject::Create(t.world, "Wall");
  wall->SetLayer(layer);
  wall->GetTransform().SetPosition({0, 1, z});
  wall->AddComponent<BoxCollider>()->SetSize({30, 2, 1});
  return wall;
}

TEST(VehicleDamage, AWallHitReportsTheImpulseAndDentsTheCar) {
  VehicleTestWorld t;
  AddWall(t, 50);
  VehicleController* car = t.AddCar();
  auto* damage = car->GetComponent<VehicleDamage>();
  ASSERT_NE(damage, nullptr);
  std::vector<VehicleCollisionInfo> hits;
  // Negative means no hit seen yet. The callback writes it on the first hit only, so later hits,
  // which find the body already bent, can't overwrite the reading.
  float deformationSeenInCallback = -1;
  damage->onCollision.Add([&](const VehicleCollisionInfo& info) {
    hits.push_back(info);
    if (deformationSeenInCallback < 0) deformationSeenInCallback = damage->DeformationAmount();
  });
  Drive(*car, 1);
  // Stops at the first reported hit. The bound of 1000 steps turns a car that never arrives into a
  // failed assertion instead of an endless loop.
  for (int i = 0; i < 1000 && hits.empty(); ++i) t.Step(1);
  ASSERT_FALSE(hits.empty());
  EXPECT_GT(hits[0].impulse, damage->minimumImpulse);
  EXPECT_EQ(hits[0].other->Name(), "Wall");
  EXPECT_FLOAT_EQ(deformationSeenInCallback, 0);  // raised before the body deforms
  EXPECT_GT(damage->DeformationAmount(), 0);
  EXPECT_FALSE(damage->Dents().empty());
  // The dent is at the front of the car.
  EXPECT_GT(damage->Dents().front().localPoint.z, 1.0f);
  EXPECT_EQ(damage->CollisionCount(), static_cast<int32_t>(hits.size()));

  damage->Repair();
  EXPECT_FLOAT_EQ(damage->DeformationAmount(), 0);
  EXPECT_TRUE(damage->Dents().empty());
}

TEST(VehicleDamage, FilteredLayersAndLightKnocksLeaveNoMark) {
  struct Case {
    int32_t wallLayer;
    int32_t filter;
    float minimumImpulse;
    bool counted;
  };
  const Case cases[] = {
      {0, LayerMasks::AllLayers, 500, true},
      {9, ~LayerMasks::Of(9), 500, false},      // the wall's layer is not in the filter
      {0, LayerMasks::AllLayers, 1e9f, false},  // too light to count
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "layer " << c.wallLayer << " minimum " << c.minimumImpulse);
    VehicleTestWorld t;
    AddWall(t, 30, c.wallLayer);
    VehicleController* car = t.AddCar();
    auto* damage = car->GetComponent<VehicleDamage>();
    damage->damageFilter = c.filter;
    damage->minimumImpulse = c.minimumImpulse;
    int raised = 0;
    damage->onCollision.Add([&](const VehicleCollisionInfo&) { ++raised; });
    Drive(*car, 1);
    // A fixed time, because two of the three rows expect no callback to wait for.
    t.Seconds(8);
    EXPECT_LT(car->GetTransform().Position().z, 30);  // it did reach the wall and stop there
    EXPECT_EQ(raised > 0, c.counted);
    EXPECT_EQ(damage->DeformationAmount() > 0, c.counted);
  }
}

TEST(VehicleDamage, HarderHitsDeformMoreUpToWrecked) {
  VehicleTestWorld t;
  VehicleController* car = t.AddCar();
  auto* damage = car->GetComponent<VehicleDamage>();
  // Keeps the first two impacts well under the ceiling of 1; a clipped second gain would spoil the
  // comparison.
  damage->damageMultiplier = 0.25f;
  damage->ApplyImpact(20000, car->GetTransform().Position(), Vector3::back);
  const float light = damage->DeformationAmount();
  damage->ApplyImpact(80000, car->GetTransform().Position(), Vector3::back);
  // Deformation adds up, so the first reading is subtracted. With four times the impulse, a first
  // hit of 0.1 needs a total above 0.45.
  EXPECT_GT(damage->DeformationAmount() - light, light * 3.5f);
  for (int i = 0; i < 100; ++i) damage->ApplyImpact(1e6f, car->GetTransform().Position(), Vector3::back);
  EXPECT_FLOAT_EQ(damage->DeformationAmount(), 1);
  EXPECT_EQ(damage->Dents().size(), damage->maximumDents);
  // A NaN added to the running amount would make it NaN for good, and the check below would fail.
  damage->ApplyImpact(std::nanf(""), Vector3::zero, Vector3::up);  // ignored, not spread
  EXPECT_FLOAT_EQ(damage->DeformationAmount(), 1);
}

TEST(VehicleWheels, ReportTheGroundMaterialUnderEachWheel) {
  VehicleTestWorld t;
  // A gravel strip on the right side of the track.
  GameObject* gravel = GameObject::Create(t.world, "Gravel");
  // Centred at 5.5 and 8 wide, the strip covers x from 1.5 to 9.5. The car stands at x = 1.7, so
  // its right wheels are on gravel and its left ones must reach below 1.5.
  gravel->GetTransform().SetPosition({5.5f, 0.0f, 0});
  gravel->AddComponent<BoxCollider>()->SetSize({8, 0.1f, 40});
  auto& table = t.world.Service<GroundMaterials>();
  table.SetMaterial(*gravel->GetComponent<BoxCollider>(), 3);
  VehicleController* car = t.AddCar({}, {1.7f, 0.7f, 0});
  Drive(*car, 0);
  t.Seconds(1);
  for (const auto& w : car->Wheels()) {
    SCOPED_TRACE(w->GetGameObject().Name());
    EXPECT_TRUE(w->IsGrounded());
    const bool right = w->GetTransform().Position().x > 1.7f;
    EXPECT_EQ(w->GroundMaterialIndex(), right ? 3 : 0);
  }
  // In the air there is no ground.
  car->Body()->SetUseGravity(false);
  // Gravity is off, so the car stays up while the steps refresh the wheels. The expected -1 keeps
  // "no ground" apart from material 0.
  car->GetTransform().SetPosition({1.7f, 20, 0});
  t.Step(2);
  for (const auto& w : car->Wheels()) {
    EXPECT_FALSE(w->IsGrounded());
    EXPECT_EQ(w->GroundMaterialIndex(), -1);
  }
}

}  // namespace
}  // namespace Engine::test
