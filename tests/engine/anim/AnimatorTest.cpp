/*
 * Drives the Animator through a small two-layer character controller and checks states,
 * parameters, clips, clocks and root motion, then the ragdoll and the IK targets. MakeController
 * supplies the same graph to the animator tests, so its clip lengths and thresholds are the source
 * of the expected numbers. Parameters are set between world steps; a step evaluates the
 * transitions and advances the clips. The recorder in the scripted sequence keeps the history that
 * a look at the final state would miss.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/anim/AnimatorRecorder.h"
#include "engine/anim/LimbIk.h"
#include "engine/anim/LookAtIk.h"
#include "engine/anim/Ragdoll.h"
#include "engine/core/Engine.h"

namespace Engine {
namespace {

using Mode = AnimatorConditionMode;

// Idle <-> Move on "MoveSpeed"; any state -> Jump on the "Jump" trigger; Jump back to Idle
// when its clip has played; an upper layer with an "Action" state on "DoAction".
std::shared_ptr<AnimatorController> MakeController() {
  auto c = std::make_shared<AnimatorController>("Character");
  c->AddParameter("MoveSpeed", AnimatorParameterType::Float);
  // The default of 1 leaves the Move state at normal speed. Starting from 0 would stop its clip
  // and its root motion.
  c->AddParameter("MoveSpeedMultiplier", AnimatorParameterType::Float).defaultFloat = 1;
  // True by default, so a test can jump by setting the trigger alone.
  c->AddParameter("IsGrounded", AnimatorParameterType::Bool).defaultBool = true;
  c->AddParameter("MoveType", AnimatorParameterType::Int);
  c->AddParameter("Jump", AnimatorParameterType::Trigger);
  c->AddParameter("DoAction", AnimatorParameterType::Bool);
  c->AddClip(MakeAnimationClip("__Idle", 1, true));
  // The vector is root motion per second: 2 units forward, whatever the clip length of 0.8 s.
  c->AddClip(MakeAnimationClip("__MoveForward", 0.8f, true, {0, 0, 2}));
  c->AddClip(MakeAnimationClip("__Jump", 0.5f));
  c->AddClip(MakeAnimationClip("__Action", 1));
  AnimatorLayer& base = c->AddLayer("Base");
  base.AddState("Idle", "__Idle");
  base.AddState("Move", "__MoveForward").speedParameter = "MoveSpeedMultiplier";
  base.AddState("Jump", "__Jump");
  base.AddTransition("Idle", "Move", {{Mode::Greater, "MoveSpeed", 0.1f}});
  base.AddTransition("Move", "Idle", {{Mode::Less, "MoveSpeed", 0.1f}});
  // An empty source name stands for any state. Both conditions must hold, so the trigger alone
  // does not start a jump in the air.
  base.AddTransition("", "Jump", {{Mode::If, "Jump"}, {Mode::If, "IsGrounded"}});
  AnimatorTransition& back = base.AddTransition("Jump", "Idle");
  // Without conditions, the exit time alone decides. A value of 1 means one full pass of the clip,
  // 0.5 s for the jump.
  back.hasExitTime = true;
  back.exitTime = 1;
  AnimatorLayer& top = c->AddLayer("Top", 0.5f);
  // A state with no clip gives the upper layer somewhere to rest while no action plays.
  top.AddState("Empty", "");
  top.AddState("Action", "__Action");
  top.AddTransition("Empty", "Action", {{Mode::If, "DoAction"}});
  top.AddTransition("Action", "Empty", {{Mode::IfNot, "DoAction"}});
  return c;
}

// Pushes a movement every frame, with the damped speed the character model uses.
struct MovementPush : Behaviour {
  Animator* animator = nullptr;
  float target = 0;
  // The damp time is 0.1 s, so the parameter approaches the target over several frames. It needs a
  // call in every frame to keep moving.
  void Update() override { animator->SetFloat("MoveSpeed", target, 0.1f, GetWorld().GetTime().deltaTime); }
};

class AnimatorFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* go = GameObject::Create(world, "Model");
    animator = go->AddComponent<Animator>();
    controller = MakeController();
    animator->SetController(controller);
    push = go->AddComponent<MovementPush>();
    push->animator = animator;
  }
  // Declared first and so destroyed last. The animator and push pointers below refer to components
  // the world holds.
  World world;
  std::shared_ptr<AnimatorController> controller;
  Animator* animator = nullptr;
  MovementPush* push = nullptr;
};

TEST_F(AnimatorFixture, ScriptedSequenceWithDampedFloatAndTrigger) {
  // Created before the first step, so that it takes a sample in each frame and the sample count
  // can equal the frame count at the end.
  AnimatorRecorder rec(*animator);
  const float dt = 0.02f;
  world.StepFrames(3, dt);
  EXPECT_EQ(animator->CurrentStateName(0), "Idle");

  push->target = 1;  // the damped speed passes 0.1 after a few frames, not at once
  world.Step(dt);
  EXPECT_GT(animator->GetFloat("MoveSpeed"), 0.0f);
  EXPECT_LT(animator->GetFloat("MoveSpeed"), 0.1f);
  EXPECT_EQ(animator->CurrentStateName(0), "Idle");
  world.StepFrames(10, dt);
  EXPECT_EQ(animator->CurrentStateName(0), "Move");
  const float speed = animator->GetFloat("MoveSpeed");
  // Eleven frames, 0.22 s, after the target changed, the speed is well on its way but has not
  // arrived.
  EXPECT_GT(speed, 0.5f);
  EXPECT_LT(speed, 1.0f);
  world.StepFrames(100, dt);
  EXPECT_NEAR(animator->GetFloat("MoveSpeed"), 1.0f, 1e-3f);

  animator->SetTrigger("Jump");
  world.Step(dt);
  EXPECT_EQ(animator->CurrentStateName(0), "Jump");
  EXPECT_FALSE(animator->IsTriggerSet("Jump"));  // taken by the transition
  const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Jump"));
  EXPECT_TRUE(info.IsName("Base.Jump"));
  EXPECT_FLOAT_EQ(info.length, 0.5f);
  // The step that takes the transition also advances the new state: 0.02 s of a 0.5 s clip gives
  // 0.04.
  EXPECT_NEAR(info.normalizedTime, dt / 0.5f, 1e-5f);

  // 25 frames of 0.02 s make the 0.5 s the clip lasts. The target is still 1, so Idle is just
  // passed through on the way to Move.
  world.StepFrames(25, dt);  // the jump clip plays out, then Idle, and the speed sends it on to Move
  push->target = 0;
  world.StepFrames(60, dt);
  EXPECT_EQ(animator->CurrentStateName(0), "Idle");
  // The path lists the states entered, so the Idle at the start is missing and the short Idle
  // between Jump and Move is present.
  EXPECT_EQ(rec.StatePath(0), (std::vector<std::string>{"Move", "Jump", "Idle", "Move", "Idle"}));
  ASSERT_FALSE(rec.Samples().empty());
  EXPECT_EQ(rec.Samples().size(), static_cast<size_t>(world.GetTime().frameCount));
  // A bool is recorded as a number, so the default of true appears as 1.
  EXPECT_EQ(rec.Samples().front().values.at("IsGrounded"), 1.0f);
}

// A trigger is used up when a transition takes it, not when it is merely looked at. While
// IsGrounded is false the jump cannot start and the trigger stays set.
TEST_F(AnimatorFixture, TriggerWaitsUntilATransitionTakesIt) {
  animator->SetBool("IsGrounded", false);
  animator->SetTrigger("Jump");
  world.StepFrames(5, 0.02f);
  EXPECT_EQ(animator->CurrentStateName(0), "Idle");
  EXPECT_TRUE(animator->IsTriggerSet("Jump"));
  // Cleared before the ground returns; otherwise the waiting trigger would start a late jump in
  // the next step.
  animator->ResetTrigger("Jump");
  animator->SetBool("IsGrounded", true);
  world.Step(0.02f);
  EXPECT_EQ(animator->CurrentStateName(0), "Idle");
}

TEST_F(AnimatorFixture, OverrideTableSwapsThePlaceholdersClip) {
  auto table = std::make_shared<AnimatorOverrideController>(controller);
  animator->SetInteger("MoveType", 2);
  animator->SetController(table);  // same controller underneath: state and parameters stay
  EXPECT_EQ(animator->GetInteger("MoveType"), 2);
  EXPECT_EQ(animator->RuntimeController(), table.get());
  EXPECT_EQ(animator->CurrentClip(0)->name, "__Idle");
  // The override takes effect at once, without a step, because the clip is looked up through the
  // table when it is asked for.
  table->Set("__Idle", MakeAnimationClip("SwordIdle", 2, true));
  EXPECT_EQ(animator->CurrentClip(0)->name, "SwordIdle");
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 2.0f);
  world.StepFrames(10, 0.1f);
  // Ten frames of 0.1 s are 1 s, half of the 2 s override clip. Measured against the original 1 s
  // clip this would be 1.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
  // Setting null removes the override and brings the placeholder's own clip back.
  table->Set("__Idle", nullptr);
  EXPECT_EQ(animator->CurrentClip(0)->name, "__Idle");
  EXPECT_EQ(table->Get("__Jump"), nullptr);
}

// Covers the second layer, a timed cross-fade and a jump to a given place in a state. An unknown
// state name is refused with false.
TEST_F(AnimatorFixture, LayersPlayAndCrossFade) {
  animator->SetBool("DoAction", true);
  world.Step(0.02f);
  EXPECT_EQ(animator->CurrentStateName(1), "Action");
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.5f);
  EXPECT_FALSE(animator->Play("Nowhere"));
  // The fade lasts 0.09 s. Four frames of 0.02 s reach 0.08, so it is still running, and the fifth
  // passes the end.
  EXPECT_TRUE(animator->CrossFadeInFixedTime("Jump", 0.09f));
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Jump"));
  world.StepFrames(4, 0.02f);
  EXPECT_TRUE(animator->IsInTransition(0));
  world.Step(0.02f);
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_EQ(animator->CurrentStateName(0), "Jump");
  // The last argument is a normalized start time, so Move begins a quarter of the way through its
  // clip.
  EXPECT_TRUE(animator->Play("Move", 0, 0.25f));
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
}

struct UpdateModeCase {
  AnimatorUpdateMode mode;
  float timeScale;
  float expectedSeconds;  // of animation after 10 frames of 0.05 s real time
};

class AnimatorUpdateModes : public ::testing::TestWithParam<UpdateModeCase> {};

// The idle clip lasts 1 s, so its normalized time equals the seconds of animation played and can
// be compared with expectedSeconds directly.
TEST_P(AnimatorUpdateModes, EachModeRunsOnItsClock) {
  World world;
  auto* a = GameObject::Create(world, "M")->AddComponent<Animator>();
  a->SetController(MakeController());
  a->updateMode = GetParam().mode;
  world.GetTime().timeScale = GetParam().timeScale;
  world.StepFrames(10, 0.05f);
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, GetParam().expectedSeconds, 1e-4f);  // idle lasts 1 s
}

// Ten frames of 0.05 s are 0.5 s of real time. Scale 0 stops the normal clock but not the unscaled
// one. The physics clock advances in whole steps of 0.02 s: at scale 0.9 the 0.45 s hold 22 steps,
// 0.44 s, and at scale 0.5 the 0.25 s hold 12 steps, 0.24 s.
INSTANTIATE_TEST_SUITE_P(Cases, AnimatorUpdateModes,
                         ::testing::Values(UpdateModeCase{AnimatorUpdateMode::Normal, 1, 0.5f},
                                           UpdateModeCase{AnimatorUpdateMode::Normal, 0, 0},
                                           UpdateModeCase{AnimatorUpdateMode::UnscaledTime, 0, 0.5f},
                                           UpdateModeCase{AnimatorUpdateMode::AnimatePhysics, 0.9f,
                                                          0.44f},  // 22 whole steps
                                           UpdateModeCase{AnimatorUpdateMode::AnimatePhysics, 0.5f, 0.24f}));

TEST(Animator, RootMotionMovesTheObjectOnlyWhenApplied) {
  World world;
  GameObject* go = GameObject::Create(world, "M");
  auto* a = go->AddComponent<Animator>();
  a->SetController(MakeController());
  // Without this speed the transition back to Idle would fire, as its condition is a speed below
  // 0.1, and the root motion would end.
  a->SetFloat("MoveSpeed", 1);
  a->Play("Move");
  world.StepFrames(10, 0.1f);
  EXPECT_EQ(go->GetTransform().Position(), Vector3::zero);
  // The movement is still worked out for each frame, 2 units per second times 0.1 s, even while it
  // is not applied to the object.
  EXPECT_NEAR(a->DeltaPosition().z, 0.2f, 1e-5f);
  a->applyRootMotion = true;
  world.StepFrames(10, 0.1f);
  // Counts just the second set of ten frames: 1 s at 2 units per second. The movement from before
  // the switch is not made up for.
  EXPECT_NEAR(go->GetTransform().Position().z, 2.0f, 1e-4f);
}

// Two writes to the same unknown name give one warning, so a script that sets it in each frame
// does not flood the log. Reading it gives 0.
TEST(Animator, UnknownParametersAreReportedOnceAndIgnored) {
  World world;
  auto* a = GameObject::Create(world, "M")->AddComponent<Animator>();
  a->SetController(MakeController());
  LogCapture capture;
  a->SetFloat("Nope", 1);
  a->SetFloat("Nope", 2);
  EXPECT_EQ(a->GetFloat("Nope"), 0.0f);
  EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(a->HasParameter("MoveType"));
}

TEST(RagdollAndIk, KeepTheirStates) {
  World world;
  GameObject* go = GameObject::Create(world, "Body");
  auto* ragdoll = go->AddComponent<Ragdoll>();
  std::vector<RagdollState> seen;
  ragdoll->stateChanged.Add([&](RagdollState s) { seen.push_back(s); });
  ragdoll->SetDead(true);
  // Repeating the current state must not raise the event again, so the list below holds one Dead.
  ragdoll->SetDead(true);
  ragdoll->SetState(RagdollState::Alive);
  EXPECT_EQ(seen, (std::vector<RagdollState>{RagdollState::Dead, RagdollState::Alive}));

  GameObject* target = GameObject::Create(world, "Target");
  target->GetTransform().SetPosition({1, 2, 3});
  auto* look = go->AddComponent<LookAtIk>();
  look->target = &target->GetTransform();
  // The weight is limited to 1 at the top, so 3 is stored as 1.
  look->SetWeight(3);
  EXPECT_EQ(look->Weight(), 1.0f);
  EXPECT_EQ(look->LookPoint(), Vector3(1, 2, 3));
  auto* limbs = go->AddComponent<LimbIk>();
  limbs->SetTarget(LimbEffector::RightHand, &target->GetTransform(), 0.5f);
  // A limb can follow a transform, as the right hand does, or hold a fixed point, as the foot does
  // here.
  limbs->SetTarget(LimbEffector::LeftFoot, Vector3{0, -1, 0});
  EXPECT_TRUE(limbs->IsActive(LimbEffector::RightHand));
  EXPECT_FALSE(limbs->IsActive(LimbEffector::LeftHand));
  EXPECT_EQ(limbs->TargetPosition(LimbEffector::LeftFoot), Vector3(0, -1, 0));
  // Destroyed while the look component still refers to its transform, to check that the component
  // notices.
  world.DestroyImmediate(target);
  EXPECT_EQ(look->LookPoint(), look->targetPoint);  // a gone target falls back to the point
  limbs->Release(LimbEffector::RightHand);
  EXPECT_FALSE(limbs->IsActive(LimbEffector::RightHand));
}

}  // namespace
}  // namespace Engine
