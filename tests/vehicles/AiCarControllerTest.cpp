#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/PrimitiveColliders.h"
#include "support/RaceTestWorld.h"
#include "systems/autopilot/AiCommands.h"
#include "systems/vehicles/VehicleHandler.h"

namespace GameAssets::Scripts::AutoPilot::test {
namespace {

using TestSupport::RaceTestWorld;

TEST(AiCommands, LookAheadGrowsWithSpeed) {
  const Data::AiData ai;
  struct Case {
    float speed, steering, braking;
  };
  const Case cases[] = {{0, 10, 10}, {30, 40, 100}, {10, 10 + 10.0f / 3, 20}};
  for (const Case& c : cases) {
    const float braking = AiCommands::BreakingDistance(ai, c.speed);
    EXPECT_FLOAT_EQ(AiCommands::SteeringLookAhead(ai, braking), c.steering) << c.speed;
    EXPECT_FLOAT_EQ(AiCommands::BrakingLookAhead(ai, braking), c.braking) << c.speed;
  }
  // Points every 10 m: from point 2 (20 m), 40 m ahead means beyond 60 m, so point 7; none
  // lies beyond the end.
  const std::vector<float> distances{0, 10, 20, 30, 40, 50, 60, 70, 80};
  EXPECT_EQ(AiCommands::FirstPointBeyond(distances, 2, 40), 7u);
  EXPECT_EQ(AiCommands::FirstPointBeyond(distances, 2, 39.9f), 6u);
  EXPECT_EQ(AiCommands::FirstPointBeyond(distances, 5, 40), distances.size());
}

TEST(AiCommands, SteeringFollowsTheAngleAboveTheThreshold) {
  const Data::AiData ai;
  struct Case {
    float angle, previous, command;
  };
  const Case cases[] = {{19, 0, 0.95f}, {-30, 0, -1.5f}, {0.005f, 0.4f, 0.4f}, {-0.02f, 0.4f, -0.001f}, {4, 0, 0.2f}};
  for (const Case& c : cases) {
    const float command = AiCommands::Steering(ai, c.angle, c.previous);
    EXPECT_NEAR(command, c.command, 1e-5) << c.angle;
    // What the car receives is clamped to 0.95, not 1.
    EXPECT_LE(std::fabs(std::clamp(command, -AiCommands::kMaxSteering, AiCommands::kMaxSteering)), 0.95f);
  }
}

TEST(AiCommands, DesiredSpeedCorneringExtremeBrakeAndCatchUp) {
  const Data::AiData ai;
  struct Case {
    float maxKmh, speed, angle;
    bool ahead;
    float desired, throttle, brake;
    bool extreme;
  };
  const Case cases[] = {
      {144, 25, 30, false, 20, 0, 0, false},  // 5 m/s over is not enough for full braking
      {144, 26, 30, false, 20, 0, 1, true},
      {144, 30, 10, false, 40, 1, 0, false},  // a gentle turn keeps the top speed
      {144, 10, 40, false, 40, 1, 0, false},  // slow cars ignore the cornering speed
      {144, 10, 0, true, 18, 1, 0, false},    // ahead of the player: 40 - 30 raised to the floor
      {144, 25, 0, true, 18, 0, 0, false},
      {36, 17, 0, false, 10, 1, 0.3f, false},  // over speed but slow: throttle, brake as it was
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.maxKmh << " " << c.speed << " " << c.angle << " " << c.ahead);
    AiCommands::SpeedInput in;
    in.maxSpeedKmh = c.maxKmh;
    in.carSpeed = c.speed;
    in.angleToTarget = c.angle;
    in.aheadOfPlayer = c.ahead;
    const AiCommands::SpeedCommand out = AiCommands::Speed(ai, in, 0.3f);
    EXPECT_NEAR(out.desiredSpeed, c.desired, 1e-4);
    EXPECT_EQ(out.throttle, c.throttle);
    EXPECT_EQ(out.brake, c.brake);
    EXPECT_EQ(out.extremeBreaking, c.extreme);
  }
}

TEST(AiCarController, SetUpOnTheNearestPointAndFinishingAtTheSecondToLast) {
  RaceTestWorld race(6);  // points at z 0..50; the finish is the point at 40
  AiCarController* near_last = race.Car({0, 0, 48});
  EXPECT_EQ(near_last->currentWaypoint, 5);
  AiCarController* tie = race.Car({0, 0, 15});
  EXPECT_EQ(tie->currentWaypoint, 1);  // equal distances: the lower index
  int ended = 0;
  near_last->OnRaceEnded.Add([&] { ++ended; });
  race.Frames(1);
  EXPECT_TRUE(near_last->endRace);  // at its first step
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(tie->endRace);
}

TEST(AiCarController, RaceDistanceCountsTheFrontOfTheCar) {
  RaceTestWorld race;
  AiCarController* car = race.Car({0, 0, 27});
  race.Frames(2);
  // Heading for the point at 30 m, 3 m short of it, front 2.25 m ahead of the centre.
  EXPECT_EQ(car->currentWaypoint, 3);
  EXPECT_NEAR(car->currentDistance, -(30 - 3 + 2.25f), 1e-4);
}

TEST(AiCarController, TheRaceDistanceGrowsSmoothlyAsTheCarPassesPoints) {
  RaceTestWorld race;  // points every 10 m
  AiCarController* car = race.Car({0, 0, 1});
  race.Frames(2);
  float previous = -car->currentDistance;
  // Carried 0.5 m a step past six points: the distance follows, with no leap at any point.
  for (int i = 0; i < 120; ++i) {
    Engine::Vector3 p = car->GetTransform().Position();
    p.z += 0.5f;
    car->GetTransform().SetPosition(p);
    race.Frames(1);
    const float covered = -car->currentDistance;
    // The distance is taken from the step before, so it follows the first move a step late.
    if (i > 0) {
      EXPECT_NEAR(covered - previous, 0.5f, 1e-3) << "at z " << p.z;
    }
    previous = covered;
  }
}

TEST(AiCarController, FinishOrderEqualsTheSort) {
  RaceTestWorld race(8);
  race.locations->vehicleEventStartCounter = 0;
  AiCarController* player = race.Car({0, 0, 5}, true);
  AiCarController* first = race.Car({0, 0, 25});
  AiCarController* second = race.Car({0, 0, 15});
  race.statistics->StartTheRace();
  race.Frames(2);
  // Carried along the line by hand, `second` one step after `first`.
  for (int i = 0; i < 200 && !(first->endRace && second->endRace && player->endRace); ++i) {
    for (AiCarController* c : {first, second, player}) {
      Engine::Vector3 p = c->GetTransform().Position();
      p.z += 1;
      c->GetTransform().SetPosition(p);
    }
    race.Frames(1);
  }
  ASSERT_TRUE(first->endRace && second->endRace && player->endRace);
  EXPECT_LT(first->totalTime, second->totalTime);
  EXPECT_EQ(first->racePosition, 1);
  EXPECT_EQ(second->racePosition, 2);
  EXPECT_EQ(player->racePosition, 3);
}

TEST(AiCarController, WrongWayIsRaisedOnceEachWayAndOnlyWithAListener) {
  RaceTestWorld race;
  AiCarController* watched = race.Car({0, 0, 55});
  AiCarController* silent = race.Car({3, 0, 55});
  std::vector<bool> seen;
  watched->OnWrongWay.Add([&](bool w) { seen.push_back(w); });
  for (AiCarController* c : {watched, silent}) c->GetTransform().SetRotation(Engine::Quaternion::Euler({0, 125, 0}));
  race.Frames(5);
  for (AiCarController* c : {watched, silent}) c->GetTransform().SetRotation(Engine::Quaternion::Euler({0, 115, 0}));
  race.Frames(5);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_FALSE(silent->lastWrongWay);
}

struct RespawnCase {
  RaceTestWorld race;
  AiCarController* car = race.Car({0, 0, 55});  // heading for the point at 60 m

  Engine::GameObject* Blocker(float z, int32_t layer) {
    Engine::GameObject* go = Engine::GameObject::Create(race.world, "blocker");
    go->GetTransform().SetPosition({0, 0.5f, z});
    go->AddComponent<Engine::BoxCollider>()->SetSize({2, 1, 4});
    go->SetLayer(layer);
    return go;
  }
};

TEST(AiCarController, ResetPutsTheCarAboveThePointBeforeOrOneFurtherBackWhenBlocked) {
  struct Case {
    int32_t blockerLayer;
    float expectZ;
  };
  const Case cases[] = {{0, 50}, {11, 40}, {7, 40}};  // no blocker on layer 0 matters
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blockerLayer);
    RespawnCase w;
    w.Blocker(50, c.blockerLayer);
    w.car->GetTransform().SetRotation(Engine::Quaternion::Euler({0, 90, 0}));
    w.car->RequestReset();
    w.race.Frames(1);
    if (c.blockerLayer != 0) {
      EXPECT_TRUE(w.car->doReset);  // put off
      EXPECT_EQ(w.car->resetWaypoint, 5);
      w.race.Frames(1);
    }
    EXPECT_FALSE(w.car->doReset);
    EXPECT_EQ(w.car->resetWaypoint, 0);
    const Engine::Vector3 at = w.car->GetTransform().Position();
    EXPECT_NEAR(at.z, c.expectZ, 1e-4);
    EXPECT_NEAR(at.y, 0.5f, 1e-4);
    EXPECT_NEAR(Engine::Vector3::Dot(w.car->GetTransform().Forward(), Engine::Vector3::forward), 1, 1e-4);
    EXPECT_EQ(w.car->currentWaypoint, 6);
  }
}

TEST(AiCarController, FinishedCarsBrakeAndAreNeverRespawned) {
  RaceTestWorld race(6);
  race.locations->vehicleEventStartCounter = 0;
  AiCarController* car = race.Car({0, 0, 48});
  auto* handler = car->GetGameObject().GetComponent<Vehicles::VehicleHandler>();
  race.Car({0, 0, 0}, true);
  race.statistics->StartTheRace();
  race.Frames(2);
  ASSERT_TRUE(car->endRace);
  car->GetTransform().SetPosition({0, -10, 48});  // fallen off
  race.Frames(200);                               // and standing still far beyond the stuck time
  EXPECT_NEAR(car->GetTransform().Position().y, -10, 1e-4);
  EXPECT_EQ(handler->aiInputs.brake, 1);
  EXPECT_EQ(handler->aiInputs.handbrake, 1);
  EXPECT_EQ(handler->aiInputs.steer, 0);
  EXPECT_EQ(handler->aiInputs.throttle, 0);
}

TEST(AiCarController, AStillAiCarIsRespawnedAfterTheStuckTime) {
  RaceTestWorld race;
  race.locations->vehicleEventStartCounter = 0;
  race.services.players.aiData.stuckTime = 1;
  race.Car({0, 0, 0}, true);
  AiCarController* car = race.Car({0, 0, 55});
  race.statistics->StartTheRace();
  race.Frames(45);  // 0.9 s: not yet more than the stuck time
  EXPECT_NEAR(car->GetTransform().Position().z, 55, 1e-4);
  race.Frames(10);
  EXPECT_NEAR(car->GetTransform().Position().z, 50, 1e-4);
  EXPECT_LT(car->stackTimer, 0.2f);
}

}  // namespace
}  // namespace GameAssets::Scripts::AutoPilot::test
