/*
 * Exercises traffic lanes and the system that keeps cars on them around a player. A car is a
 * record holding its lane and the distance along it; near the player, unless headless is set, it
 * also has a real vehicle object with a driver. TrafficFixture supplies the world, the service, a
 * player and one square lane. A test changes settings or lanes first and then calls Initialize,
 * which places the cars at once; stepping the world afterwards moves, adds, converts and removes
 * them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/vehicle/TrafficDriver.h"
#include "engine/vehicle/TrafficSystem.h"
#include "support/VehicleTestWorld.h"

namespace Engine::test {
namespace {

// A square loop of 400 m sides around the origin, driven clockwise seen from above.
TrafficLane SquareLoop(float half = 200, float speedKmh = 50) {
  // Distance 0 is the corner at (-half, -half), heading along +z. The closing side comes from the
  // true flag, not from a repeated point, so the length is 8 x half.
  return TrafficLane({{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}}, speedKmh, true);
}

// The same square with its corners rounded to `radius`, as roads are.
TrafficLane RoundedLoop(float half = 200, float radius = 25, float speedKmh = 50) {
  std::vector<Vector3> points;
  // The corner centres lie one radius inside the square, so the arcs touch its sides.
  const float c = half - radius;
  // Corner centres in driving order and the heading angle each corner starts from.
  const struct { float x, z, start; } corners[] = {{-c, c, 180}, {c, c, 90}, {c, -c, 0}, {-c, -c, 270}};
  for (const auto& k : corners) {
    for (int i = 0; i <= 6; ++i) {
      // Falls by 15 degrees a point, which runs clockwise. The first corner goes from 180 to 90
      // degrees, or from (-200, 175) to (-175, 200) with the defaults.
      const float a = (k.start - 90.0f * static_cast<float>(i) / 6.0f) * 0.0174533f;
      points.push_back({k.x + radius * std::cos(a), 0, k.z + radius * std::sin(a)});
    }
  }
  return TrafficLane(points, speedKmh, true);
}

struct TrafficFixture {
  // Must stay the first member: traffic and player are initialized from it, in order of
  // declaration.
  VehicleTestWorld t;
  TrafficSystem& traffic = t.world.Service<TrafficSystem>();
  GameObject* player = GameObject::Create(t.world, "Player");

  // Leaves out Initialize, so that a test can still change these values and the lanes.
  TrafficFixture() {
    traffic.maxCars = 10;
    traffic.spawnRadius = 500;
    traffic.headless = true;
    traffic.AddLane(SquareLoop());
  }
  float LaneError(const TrafficSystem::Car& car) const {
    const TrafficLane& lane = traffic.Lanes()[static_cast<size_t>(car.lane)];
    // Height is dropped because the lanes lie at y = 0 while a real car's position is above the
    // ground.
    return Vector3::Distance(lane.PointAt(lane.Project(car.position)), Vector3(car.position.x, 0, car.position.z));
  }
};

TEST(TrafficLane, PointsDirectionsAndProjection) {
  const TrafficLane loop = SquareLoop(10);
  EXPECT_FLOAT_EQ(loop.Length(), 80);
  EXPECT_LT(Vector3::Distance(loop.PointAt(5), {-10, 0, -5}), 1e-4f);
  EXPECT_LT(Vector3::Distance(loop.PointAt(85), {-10, 0, -5}), 1e-4f);  // wraps
  // 25 is 5 m into the second side, which runs along +x.
  EXPECT_LT(Vector3::Distance(loop.DirectionAt(25), Vector3::right), 1e-4f);
  EXPECT_NEAR(loop.Project({-9, 0, 0}), 10, 1e-4f);
  const TrafficLane open({{0, 0, 0}, {0, 0, 10}}, 30);
  EXPECT_LT(Vector3::Distance(open.PointAt(50), {0, 0, 10}), 1e-4f);  // clamps
  // A single point has no length and no direction, so it is not a lane.
  EXPECT_FALSE(TrafficLane({{1, 2, 3}}, 30).IsValid());
}

TEST(TrafficSystem, SpawnsToTheDensity) {
  TrafficFixture f;
  f.traffic.Initialize(f.player->GetTransform());
  EXPECT_EQ(f.traffic.Cars().size(), 10u);
  for (const auto& car : f.traffic.Cars()) EXPECT_LT(f.LaneError(car), 0.01f);
  struct Case {
    float density;
    size_t cars;
  };
  // Density scales maxCars, here 10: 0.5 gives 5 and 1.5 gives 15, so 1 is no upper limit.
  // Negative counts as 0.
  for (const Case c : {Case{0.5f, 5}, Case{0, 0}, Case{1.5f, 15}, Case{-3, 0}}) {
    f.traffic.SetTrafficDensity(c.density);
    f.t.Seconds(10);  // added one at a time
    EXPECT_EQ(f.traffic.Cars().size(), c.cars) << c.density;
  }
}

TEST(TrafficSystem, HeadlessCarsFollowTheirLanesAndKeepTheirGaps) {
  TrafficFixture f;
  f.traffic.Initialize(f.player->GetTransform());
  // Keyed by id, which does not depend on a car's place in the list.
  std::map<uint32_t, float> start;
  for (const auto& car : f.traffic.Cars()) start[car.id] = car.distance;
  f.t.Seconds(10);
  const float length = f.traffic.Lanes()[0].Length();
  for (const auto& car : f.traffic.Cars()) {
    ASSERT_TRUE(start.count(car.id));
    float moved = car.distance - start[car.id];
    // A car that passed the loop's start has a smaller distance than before. One correction is
    // enough: 10 s at 50 km/h is about 139 m of a 1600 m loop.
    if (moved < 0) moved += length;
    EXPECT_GT(moved, 50.0f);   // about 14 m/s once up to the limit
    EXPECT_LT(moved, 150.0f);  // never above the limit
    EXPECT_LE(car.speed, 50 / 3.6f + 0.01f);
    EXPECT_LT(f.LaneError(car), 0.01f);
    EXPECT_FALSE(car.IsReal());
    for (const auto& other : f.traffic.Cars()) {
      if (other.id != car.id) {
        EXPECT_GT(Vector3::Distance(car.position, other.position), f.traffic.minGap * 0.9f);
      }
    }
  }
}

TEST(TrafficSystem, CarsTakeTheNextLaneAtALaneEnd) {
  TrafficFixture f;
  // Drops the fixture's loop, so that the two lanes below get the indices 0 and 1.
  f.traffic.ClearLanes();
  const int32_t second = 1;
  // Names its successor by index before that lane has been added, so the order of these two calls
  // matters.
  f.traffic.AddLane(TrafficLane({{0, 0, 0}, {0, 0, 60}}, 72, false, {second}));
  f.traffic.AddLane(TrafficLane({{0, 0, 60}, {300, 0, 60}}, 72));
  f.traffic.maxCars = 1;
  f.traffic.Initialize(f.player->GetTransform());
  ASSERT_EQ(f.traffic.Cars().size(), 1u);
  bool sawSecond = false;
  for (int i = 0; i < 50 * 30 && !sawSecond; ++i) {
    f.t.Step(1);
    // The list is checked first because the only car may be gone at this moment.
    sawSecond = !f.traffic.Cars().empty() && f.traffic.Cars()[0].lane == second;
  }
  EXPECT_TRUE(sawSecond);
}

TEST(TrafficSystem, ClearingARadiusRemovesTheCarsInsideIt) {
  TrafficFixture f;
  f.traffic.maxCars = 30;
  f.traffic.Initialize(f.player->GetTransform());
  const Vector3 point{-200, 0, 0};
  const float radius = 120;
  size_t inside = 0;
  for (const auto& car : f.traffic.Cars()) inside += Vector3::Distance(car.position, point) <= radius ? 1 : 0;
  // Without a car inside the circle the checks below would prove nothing.
  ASSERT_GT(inside, 0u);
  const size_t before = f.traffic.Cars().size();
  EXPECT_EQ(f.traffic.ClearTrafficWithinRadius(point, radius), static_cast<int32_t>(inside));
  EXPECT_EQ(f.traffic.Cars().size(), before - inside);
  for (const auto& car : f.traffic.Cars()) EXPECT_GT(Vector3::Distance(car.position, point), radius);
  // This radius covers the whole loop, so the call must count exactly the cars left over from the
  // first one.
  EXPECT_EQ(f.traffic.ClearTrafficWithinRadius(point, 100000), static_cast<int32_t>(before - inside));
  EXPECT_TRUE(f.traffic.Cars().empty());
}

TEST(TrafficSystem, NearThePlayerCarsAreRealVehiclesOnTheirLanes) {
  TrafficFixture f;
  f.traffic.headless = false;
  f.traffic.maxCars = 4;
  // The loop stays within 283 m of the player at the origin, so at 1000 m no car changes form or
  // leaves during the run.
  f.traffic.physicsRadius = 1000;
  f.traffic.spawnRadius = 1000;
  f.traffic.ClearLanes();
  // Real cars have to steer round the corners, which the square lane's right angles would not
  // allow without leaving it.
  f.traffic.AddLane(RoundedLoop());
  f.traffic.Initialize(f.player->GetTransform());
  f.t.Step(1);
  ASSERT_EQ(f.traffic.RealCarCount(), 4u);
  std::map<uint32_t, float> start;
  for (const auto& car : f.traffic.Cars()) start[car.id] = car.distance;
  const float length = f.traffic.Lanes()[0].Length();
  float worstError = 0;
  for (int i = 0; i < 50 * 30; ++i) {
    f.t.Step(1);
    // Keeps the worst error over 30 s, so a car that leaves its lane and comes back still fails.
    for (const auto& car : f.traffic.Cars()) worstError = std::max(worstError, f.LaneError(car));
  }
  EXPECT_LT(worstError, 2.0f);
  ASSERT_EQ(f.traffic.Cars().size(), 4u);
  for (const auto& car : f.traffic.Cars()) {
    ASSERT_TRUE(car.IsReal());
    auto* controller = car.object->GetComponent<VehicleController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_NE(car.object->GetComponent<TrafficDriver>(), nullptr);
    EXPECT_LT(controller->Speed(), 50 * 1.1f);
    float moved = car.distance - start[car.id];
    if (moved < 0) moved += length;
    EXPECT_GT(moved, 150.0f);  // round corners too
  }
  // Going headless turns them back into records, where they were.
  const Vector3 where = f.traffic.Cars()[0].position;
  f.traffic.headless = true;
  f.t.Step(2);
  EXPECT_EQ(f.traffic.RealCarCount(), 0u);
  // Two steps at 50 km/h cover about 0.6 m, so 3 m allows that movement but no new placement.
  EXPECT_LT(Vector3::Distance(f.traffic.Cars()[0].position, where), 3.0f);
  EXPECT_TRUE(f.t.world.FindObjectsOfType<TrafficDriver>().empty());
}

TEST(TrafficSystem, CarsSwitchFormWithDistanceAndLeaveBeyondTheRadius) {
  TrafficFixture f;
  f.traffic.headless = false;
  f.traffic.maxCars = 6;
  f.traffic.physicsRadius = 150;
  f.traffic.spawnRadius = 400;
  // Moved before Initialize, so the cars are placed around this point on the loop's west side.
  f.player->GetTransform().SetPosition({-200, 0, 0});
  f.traffic.Initialize(f.player->GetTransform());
  f.t.Step(1);
  for (const auto& car : f.traffic.Cars()) {
    const float d = Vector3::Distance(car.position, {-200, 0, 0});
    // Between 140 and 190 m either form is accepted; the switch lies around the physics radius of
    // 150.
    if (d < 140) {
      EXPECT_TRUE(car.IsReal()) << d;
    }
    if (d > 190) {
      EXPECT_FALSE(car.IsReal()) << d;
    }
  }
  // The player jumps far away: everything near the old spot goes.
  f.player->GetTransform().SetPosition({5000, 0, 5000});
  f.t.Step(2);
  // The lane is now far outside the 400 m spawn radius too, so no new cars replace the old ones.
  EXPECT_TRUE(f.traffic.Cars().empty());
  EXPECT_TRUE(f.t.world.FindObjectsOfType<VehicleController>().empty());
}

}  // namespace
}  // namespace Engine::test
