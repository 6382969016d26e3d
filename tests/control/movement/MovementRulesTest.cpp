#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/math/Quaternion.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "entities/movers/ObstacleDetector.h"
#include "entities/movers/ObstacleSensor.h"
#include "entities/movers/RigidBodyEntityMovement.h"
#include "support/EntityTemplates.h"
#include "support/MovementCharacter.h"
#include "support/OfflineMovementWorld.h"

namespace {

using Engine::Vector3;
using TestSupport::MovementTestCharacter;
using TestSupport::OfflineMovementWorld;
using Varkendel::ApplyJumpForceMode;
using Varkendel::ExtraMovementState;
using Varkendel::MovementState;
using Varkendel::RigidBodyEntityMovement;

constexpr float kDt = OfflineMovementWorld::kFrame;

Vector3 Flat(const Vector3& v) { return {v.x, 0, v.z}; }

// One single-player world with a character the host's player owns, standing on the plane.
class MovementRulesTest : public ::testing::Test {
 protected:
  // Without a place given, each character gets a lane of its own, clear of the earlier ones.
  MovementTestCharacter* Make(TestSupport::MoverOptions options = {}, const Vector3& at = {0, 0, 0}) {
    const Vector3 place = at == Vector3::zero ? Vector3{static_cast<float>(made_) * 4.0f - 60.0f, 0, -40.0f} : at;
    ++made_;
    character = world.Spawn<MovementTestCharacter>(TestSupport::MovementCharacterTemplate("Rules", options), place,
                                                   !options.monster);
    mover = character ? character->GetGameObject().GetComponent<RigidBodyEntityMovement>() : nullptr;
    world.Step(30);  // lands on the plane from the placement's lift
    return character;
  }
  Vector3 Position() const { return character->GetTransform().Position(); }
  // Steps with the same key input every frame.
  void Hold(const Vector3& direction, MovementState flags, int frames) {
    for (int i = 0; i < frames; ++i) {
      {
        Engine::World::Scope scope(world.World());
        character->KeyMovement(direction, flags);
      }
      world.Step();
    }
  }
  float HorizontalSpeedOver(int frames, const Vector3& direction) {
    Hold(direction, MovementState::Forward, 10);  // past the first frame's start
    const Vector3 from = Flat(Position());
    Hold(direction, MovementState::Forward, frames);
    return Vector3::Distance(from, Flat(Position())) / (static_cast<float>(frames) * kDt);
  }
  TestSupport::RecordingModel* Model() const {
    return character->GetGameObject().GetComponent<TestSupport::RecordingModel>();
  }

  OfflineMovementWorld world;
  MovementTestCharacter* character = nullptr;
  RigidBodyEntityMovement* mover = nullptr;

 private:
  int made_ = 0;
};

// Speed along the input from the entity's move speed, cut by backwardMoveSpeedRate only beyond
// 120 degrees from the facing (the character faces +z).
TEST_F(MovementRulesTest, SpeedFollowsPostureAndDirection) {
  struct Case {
    const char* name;
    ExtraMovementState extra;
    float degreesFromFacing;
    float expected;
  };
  const Case cases[] = {
      {"run ahead", ExtraMovementState::None, 0, 5.0f},
      {"sprint ahead", ExtraMovementState::IsSprinting, 0, 8.0f},
      {"walk ahead", ExtraMovementState::IsWalking, 0, 2.0f},
      {"crouch to the side", ExtraMovementState::IsCrouching, 90, 1.5f},
      {"just inside 120 degrees", ExtraMovementState::None, 119, 5.0f},
      {"just beyond 120 degrees", ExtraMovementState::None, 121, 3.75f},
      {"straight back", ExtraMovementState::None, 180, 3.75f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(Make(), nullptr);
    {
      Engine::World::Scope scope(world.World());
      character->SetExtraMovement(c.extra);
    }
    const float radians = c.degreesFromFacing * Engine::Mathf::Deg2Rad;
    // The input is not normalised by the caller: the step does it.
    const Vector3 direction{std::sin(radians) * 3, 0, std::cos(radians) * 3};
    EXPECT_NEAR(HorizontalSpeedOver(20, direction), c.expected, 0.05f);
  }
}

// A jump: which animation, whether the character is held in place until the force applies, and
// when the upward speed comes, per jump force mode and model.
TEST_F(MovementRulesTest, JumpsPlayTheirAnimationAndApplyTheirForce) {
  struct Case {
    const char* name;
    ExtraMovementState extra;
    ApplyJumpForceMode mode;
    bool withModel;
    const char* animation;
    int framesBeforeRise;
    bool heldInPlace;
  };
  const Case cases[] = {
      {"running jump at once", ExtraMovementState::None, ApplyJumpForceMode::ApplyImmediately, true, "JumpRun", 0,
       false},
      {"standing jump at once", ExtraMovementState::IsWalking, ApplyJumpForceMode::ApplyImmediately, true, "Jump", 0,
       false},
      {"standing jump after a fixed wait", ExtraMovementState::IsWalking, ApplyJumpForceMode::ApplyAfterFixedDuration,
       true, "Jump", 12, true},
      {"after the clip without a jump model", ExtraMovementState::None, ApplyJumpForceMode::ApplyAfterJumpDuration,
       false, "", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestSupport::MoverOptions options;
    options.withModel = c.withModel;
    options.configureMover = [&](RigidBodyEntityMovement& m) {
      m.applyJumpForceMode = c.mode;
      m.applyJumpForceFixedDuration = 0.2f;
    };
    ASSERT_NE(Make(options), nullptr);
    {
      Engine::World::Scope scope(world.World());
      character->SetExtraMovement(c.extra);
    }
    Hold({0, 0, 1}, MovementState::Forward, 5);
    const Vector3 before = Position();
    Hold({0, 0, 1}, MovementState::Forward | MovementState::IsJump, 1);
    int framesBeforeRise = 0;
    while (mover->TempVerticalVelocity() <= 0 && framesBeforeRise < 60) {
      Hold({0, 0, 1}, MovementState::Forward, 1);
      ++framesBeforeRise;
    }
    EXPECT_NEAR(framesBeforeRise, c.framesBeforeRise, 1);
    EXPECT_NEAR(mover->TempVerticalVelocity(), std::sqrt(2 * mover->jumpHeight * mover->gravity), 0.5f);
    if (c.heldInPlace) {
      EXPECT_NEAR(Flat(Position()).z, before.z, 0.1f) << "a standing jump waits in place";
    }
    if (c.withModel) {
      ASSERT_FALSE(Model()->calls.empty());
      EXPECT_EQ(Model()->calls.back(), c.animation);
    }
    // The flag drops once the capsule has left the ground, and comes back on landing.
    Hold({0, 0, 1}, MovementState::Forward, 1);
    EXPECT_FALSE(Has(character->GetMovementState(), MovementState::IsGrounded));
    Hold({}, MovementState::None, 120);
    EXPECT_TRUE(Has(character->GetMovementState(), MovementState::IsGrounded));
    EXPECT_NEAR(Position().y, 0, 0.2f);
  }
}

// A jump asked for in the air or under water is dropped, not kept for later.
TEST_F(MovementRulesTest, JumpRequestsThatCannotStartAreDropped) {
  ASSERT_NE(Make({}, {30, 0, 0}), nullptr);  // in the pool
  ASSERT_TRUE(mover->isUnderWater);
  Hold({}, MovementState::IsJump, 3);
  EXPECT_LE(mover->TempVerticalVelocity(), 0);
  EXPECT_FALSE(mover->ApplyingJumpForce());

  ASSERT_NE(Make({}, {0, 10, 0}), nullptr);  // falling
  Hold({}, MovementState::IsJump, 3);
  EXPECT_LT(mover->TempVerticalVelocity(), 0) << "still falling";
  world.StepUntil([&] { return mover->CapsuleController()->IsGrounded(); }, 300);
  Hold({}, MovementState::None, 3);
  EXPECT_EQ(mover->TempVerticalVelocity(), 0) << "no late jump on landing";
}

// Falling from high up: the fall speed reaches maxFallVelocity exactly and never passes it;
// landing zeroes it.
TEST_F(MovementRulesTest, FallSpeedIsCappedAndLandingStopsIt) {
  TestSupport::MoverOptions options;
  options.configureMover = [](RigidBodyEntityMovement& m) { m.maxFallVelocity = 12; };
  ASSERT_NE(Make(options, {0, 60, 0}), nullptr);
  float slowest = 0;
  bool reachedLimit = false;
  world.StepUntil([&] { return mover->CapsuleController()->IsGrounded(); }, 600,
                  [&] {
                    slowest = std::min(slowest, mover->TempVerticalVelocity());
                    reachedLimit = reachedLimit || mover->TempVerticalVelocity() == -12.0f;
                  });
  EXPECT_TRUE(reachedLimit);
  EXPECT_GE(slowest, -12.0f);
  world.Step(2);
  EXPECT_EQ(mover->TempVerticalVelocity(), 0);
  EXPECT_NEAR(Position().y, 0, 0.2f);
}

// Point-click arrival: the last step ends on the target; a target at the world origin is none;
// a target inside the stopping distance is dropped and one full step is still taken.
TEST_F(MovementRulesTest, PointClickArrivesExactlyOrNotAtAll) {
  // A stopping distance below one frame's step, so the last cut step is the one that arrives.
  TestSupport::MoverOptions options;
  options.configureMover = [](RigidBodyEntityMovement& m) { m.stoppingDistance = 0.01f; };
  ASSERT_NE(Make(options, {0, 0, 2}), nullptr);
  const Vector3 target{0.9f, 0, 5.33f};
  {
    Engine::World::Scope scope(world.World());
    character->PointClickMovement(Position(), target);
  }
  ASSERT_TRUE(world.StepUntil([&] { return !mover->HasPointClickTarget(); }, 120));
  EXPECT_NEAR(Position().x, target.x, 1e-3f);
  EXPECT_NEAR(Position().z, target.z, 1e-3f);

  const Vector3 rest = Position();
  {
    Engine::World::Scope scope(world.World());
    character->PointClickMovement(Position(), Vector3::zero);
  }
  EXPECT_FALSE(mover->HasPointClickTarget()) << "the origin means no target";
  world.Step(10);
  EXPECT_LT(Vector3::Distance(Flat(Position()), Flat(rest)), 1e-3f);

  {
    Engine::World::Scope scope(world.World());
    character->PointClickMovement(Position(), rest + Vector3{0.005f, 0, 0});
  }
  world.Step(1);
  EXPECT_FALSE(mover->HasPointClickTarget());
  EXPECT_NEAR(Position().x - rest.x, 5.0f * kDt, 1e-3f) << "one full step along the way";

  // Key input cancels a point-click walk.
  {
    Engine::World::Scope scope(world.World());
    character->PointClickMovement(Position(), {10, 0, 10});
  }
  Hold({1, 0, 0}, MovementState::Forward, 1);
  EXPECT_FALSE(mover->HasPointClickTarget());
}

// Under water with auto-surfacing: above the band the swimmer rises at 0.2 of its speed and stops
// exactly at the rest height; inside the band it keeps its own vertical input.
TEST_F(MovementRulesTest, SwimmersSurfaceToTheRestHeight) {
  TestSupport::MoverOptions options;
  options.configureMover = [](RigidBodyEntityMovement& m) { m.autoSwimToSurface = true; };
  ASSERT_NE(Make(options, {30, 0, 0}), nullptr);
  ASSERT_TRUE(mover->isUnderWater);
  const float rest = TestSupport::MovementGround::kWaterSurface - mover->underWaterThreshold * 2.0f;
  const float y0 = Position().y;
  Hold({}, MovementState::None, 30);
  EXPECT_NEAR((Position().y - y0) / (30 * kDt), 0.2f * 5.0f, 0.05f) << "rising at a fifth of the speed";
  Hold({}, MovementState::None, 200);
  EXPECT_NEAR(Position().y, rest, 1e-3f);
  Hold({}, MovementState::None, 30);
  EXPECT_NEAR(Position().y, rest, 1e-3f) << "stays at rest";
  EXPECT_TRUE(Has(character->GetMovementState(), MovementState::IsUnderWater));

  // Within the band (surface between y + 0.65 and y + 0.75) the input's vertical part stands.
  options.configureMover = [](RigidBodyEntityMovement& m) {
    m.autoSwimToSurface = true;
    m.underWaterThreshold = 0.3f;
  };
  const float bandY = TestSupport::MovementGround::kWaterSurface - 0.7f;
  ASSERT_NE(Make(options, {30, bandY - RigidBodyEntityMovement::GROUND_BUFFER, 0}), nullptr);
  ASSERT_TRUE(mover->isUnderWater);
  const float y1 = Position().y;
  Hold({}, MovementState::None, 10);
  EXPECT_NEAR(Position().y, y1, 1e-3f) << "no vertical input, no vertical move";
}

// Leaving the water ends swimming; a character without auto-surfacing swims by its input alone.
TEST_F(MovementRulesTest, WaterFlagsFollowTheVolume) {
  ASSERT_NE(Make({}, {18, 0, 0}), nullptr);
  EXPECT_FALSE(mover->touchWater);
  Hold({1, 0, 0}, MovementState::Forward, 40);
  EXPECT_TRUE(mover->touchWater);
  EXPECT_TRUE(mover->isUnderWater);
  EXPECT_NEAR(mover->heightOfWater, TestSupport::MovementGround::kWaterSurface, 1e-3f);
  Hold({-1, 0, 0}, MovementState::Forward, 60);
  EXPECT_FALSE(mover->touchWater);
  EXPECT_FALSE(mover->isUnderWater);
  EXPECT_FALSE(Has(character->GetMovementState(), MovementState::IsUnderWater));
}

// Input while the character may not move is dropped, and a frame without permission cancels any
// move already under way.
TEST_F(MovementRulesTest, CannotMoveDropsInputAndStops) {
  ASSERT_NE(Make(), nullptr);
  character->canMove = false;
  const Vector3 start = Position();
  Hold({0, 0, 1}, MovementState::Forward | MovementState::IsJump, 20);
  {
    Engine::World::Scope scope(world.World());
    character->PointClickMovement(Position(), {5, 0, 5});
  }
  world.Step(20);
  EXPECT_LT(Vector3::Distance(Position(), start), 1e-3f);
  EXPECT_FALSE(mover->HasPointClickTarget());
  EXPECT_EQ(mover->TempMovementState(), MovementState::IsGrounded);
}

// A server-simulated character without input (a monster) reports the ground and water flags of
// each step alone: they drop as soon as they stop applying, while it keeps moving.
TEST_F(MovementRulesTest, MonsterFlagsFollowItsState) {
  TestSupport::MoverOptions options;
  options.monster = true;
  ASSERT_NE(Make(options, {17, 0, 0}), nullptr);
  ASSERT_TRUE(mover->IsAiCharacter());
  bool sawUnderWater = false;
  for (int i = 0; i < 200; ++i) {
    const float x = Position().x;
    Hold({x < 26 && !sawUnderWater ? 1.0f : -1.0f, 0, 0}, MovementState::Forward, 1);
    const MovementState state = character->GetMovementState();
    sawUnderWater = sawUnderWater || mover->isUnderWater;
    EXPECT_EQ(Has(state, MovementState::IsUnderWater), mover->isUnderWater) << "frame " << i;
    EXPECT_EQ(Has(state, MovementState::IsGrounded), mover->CapsuleController()->IsGrounded()) << "frame " << i;
    EXPECT_TRUE(Has(state, MovementState::Forward));
  }
  EXPECT_TRUE(sawUnderWater);
  EXPECT_FALSE(mover->isUnderWater) << "walked out again";

  // Lifted into the air while moving, it loses the ground flag within the airborne delay.
  {
    Engine::World::Scope scope(world.World());
    character->Teleport(Position() + Vector3{0, 5, 0});
  }
  Hold({1, 0, 0}, MovementState::Forward, 2);
  EXPECT_FALSE(Has(character->GetMovementState(), MovementState::IsGrounded));
  // Standing still it reports only what applies.
  Hold({}, MovementState::None, 1);
  world.StepUntil([&] { return mover->CapsuleController()->IsGrounded(); }, 300);
  world.Step(3);
  EXPECT_EQ(character->GetMovementState(), MovementState::IsGrounded);
}

// The ragdoll, the IK and the detector are optional: each missing one switches off its feature
// alone, and movement goes on.
TEST_F(MovementRulesTest, MissingPartsDisableOnlyTheirFeature) {
  struct Case {
    const char* name;
    bool ragdoll, ik;
    Vector3 velocity, direction;
    bool thrown;
    size_t ragdollStates;
  };
  const Case cases[] = {
      {"no ragdoll", false, true, {10, 0, 0}, {1, 0, 0}, false, 0},
      {"no IK", true, false, {10, 0, 0}, {1, 0, 0}, false, 0},
      {"killed at rest", true, true, {}, {1, 0, 0}, false, 1},
      {"killed by a car", true, true, {10, 0, 0}, {1, 0, 0}, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestSupport::MoverOptions options;
    options.withRagdoll = c.ragdoll;
    options.withIk = c.ik;
    ASSERT_NE(Make(options), nullptr);
    {
      Engine::World::Scope scope(world.World());
      mover->SetRagdollDeath(true, c.velocity, c.direction);
    }
    EXPECT_EQ(mover->stopMovement, c.thrown);
    EXPECT_EQ(mover->Body()->IsKinematic(), !c.thrown);
    if (auto* ragdoll = character->GetGameObject().GetComponent<TestSupport::FakeCharacterRagdoll>()) {
      EXPECT_EQ(ragdoll->states.size(), c.ragdollStates);
    }
    if (c.thrown) {
      Engine::World::Scope scope(world.World());
      mover->SetRagdollDeath(false, {}, {});
      EXPECT_FALSE(mover->stopMovement);
      EXPECT_TRUE(mover->Body()->IsKinematic());
    }
    // Without an obstacle detector or an animator the walk still goes on.
    EXPECT_GT(HorizontalSpeedOver(10, {0, 0, 1}), 4.0f);
  }
}

// Facing: the server-side rule that a point-click walk owns the facing, the easing toward the
// wanted yaw, and the yaw-only look rotation.
TEST_F(MovementRulesTest, LookRotationEasesAndYieldsToPointClick) {
  ASSERT_NE(Make(), nullptr);
  {
    Engine::World::Scope scope(world.World());
    character->SetLookRotation(Engine::Quaternion::Euler(0, 90, 0));
  }
  EXPECT_NEAR(mover->WantedYaw(), 90, 1e-3f);
  world.Step(1);
  EXPECT_NEAR(character->GetTransform().EulerAngles().y, 90 * kDt * RigidBodyEntityMovement::RotationSmooth, 0.01f);
  world.Step(120);
  EXPECT_NEAR(character->GetTransform().EulerAngles().y, 90, 0.01f);
  EXPECT_NEAR(Engine::Quaternion::Angle(character->GetLookRotation(), Engine::Quaternion::Euler(0, 90, 0)), 0, 0.01f);

  {
    Engine::World::Scope scope(world.World());
    character->PointClickMovement(Position(), Position() + Vector3{0, 0, 8});
    character->SetLookRotation(Engine::Quaternion::Euler(0, 270, 0));
  }
  EXPECT_NEAR(mover->WantedYaw(), 90, 1e-3f) << "ignored while walking to a target";
  world.Step(1);
  EXPECT_NEAR(mover->WantedYaw(), 0, 1e-3f) << "facing the target";
}

// With the front sensor blocked, a point-click walk heads for the first free sensor's marker;
// once the way ahead is clear it heads for the target again.
TEST_F(MovementRulesTest, PointClickSteersRoundABlockedFront) {
  TestSupport::MoverOptions options;
  options.extra = [](Engine::GameObject& go) {
    Engine::GameObject* root = Engine::GameObject::Create(go.GetWorld(), "ObstacleDetector");
    root->GetTransform().SetParent(&go.GetTransform(), false);
    root->AddComponent<Varkendel::ObstacleDetector>();
    for (int i = 0; i < Varkendel::ObstacleDetector::kSensorCount; ++i) {
      Engine::GameObject* s = Engine::GameObject::Create(go.GetWorld(), Varkendel::ObstacleDetector::SensorName(i));
      s->GetTransform().SetParent(&root->GetTransform(), false);
      s->GetTransform().SetLocalPosition({0, 1, 0});
      Engine::GameObject* marker = Engine::GameObject::Create(go.GetWorld(), Varkendel::ObstacleSensor::kMarkerName);
      marker->GetTransform().SetParent(&s->GetTransform(), false);
      // L01 points ahead and to the left; the others straight ahead.
      marker->GetTransform().SetLocalPosition(i == 1 ? Vector3{-1, 0, 1} : Vector3{0, 0, 1});
      s->AddComponent<Varkendel::ObstacleSensor>();
    }
  };
  ASSERT_NE(Make(options), nullptr);
  auto* detector = character->GetGameObject().GetComponentInChildren<Varkendel::ObstacleDetector>();
  ASSERT_NE(detector, nullptr);
  ASSERT_EQ(mover->obstacleDetector, detector);
  detector->Sensor(0)->detected = true;
  {
    Engine::World::Scope scope(world.World());
    character->PointClickMovement(Position(), Position() + Vector3{0, 0, 20});
  }
  world.Step(1);
  EXPECT_NEAR(mover->WantedYaw(), 315, 0.5f) << "toward L01's marker";
  detector->Sensor(0)->detected = false;
  world.Step(1);
  EXPECT_NEAR(mover->WantedYaw(), 0, 0.5f) << "toward the target";
}

// Indoors while a roof on the player manager's indoor layers is within 20 units overhead; without
// the manager's masks nothing counts as a roof.
TEST_F(MovementRulesTest, IndoorRayLooksForARoof) {
  constexpr int32_t kRoofLayer = 9;
  {
    Engine::World::Scope scope(world.World());
    Engine::GameObject* roof = Engine::GameObject::Create(world.World(), "Roof");
    roof->SetLayer(kRoofLayer);
    roof->GetTransform().SetPosition({0, 6, 60});
    roof->AddComponent<Engine::BoxCollider>()->SetSize({10, 0.5f, 10});
  }
  ASSERT_NE(Make({}, {0, 0, 60}), nullptr);
  EXPECT_FALSE(mover->isIndoors) << "no masks";

  {
    Engine::World::Scope scope(world.World());
    Engine::GameObject::Create(world.World(), "PlayerManager")
        ->AddComponent<TestSupport::FakeMovementMasks>()
        ->indoorMask = Engine::LayerMasks::Of(kRoofLayer);
  }
  world.Step();
  EXPECT_TRUE(mover->isIndoors);
  Hold({1, 0, 0}, MovementState::Forward, 90);
  EXPECT_FALSE(mover->isIndoors) << "walked out from under it";
}

// The ground ray finds the plane below, and nothing beyond its length.
TEST_F(MovementRulesTest, FindGroundedPositionLandsOnTheGround) {
  ASSERT_NE(Make(), nullptr);
  Vector3 result;
  Engine::World::Scope scope(world.World());
  EXPECT_TRUE(character->FindGroundedPosition({3, 10, 4}, 20, result));
  EXPECT_NEAR(result.y, 0, 1e-3f);
  EXPECT_NEAR(result.x, 3, 1e-3f);
  EXPECT_FALSE(character->FindGroundedPosition({3, 10, 4}, 5, result));
  EXPECT_EQ(result, (Vector3{3, 10, 4}));
}

}  // namespace
