/*
 * Builds small keyed tracks and a two-state animator figure, and checks that the poser turns and
 * moves bones as the current clip says. Sampling is tested alone first, on bare tracks. The
 * fixture then drives the whole path: a float parameter switches the state, stepping the world
 * advances the state's time, and the poser writes the sampled pose to the bones. Bones must return
 * to their rest pose once the state's clip has no track for them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPoser.h"
#include "engine/core/Engine.h"

namespace Engine {
namespace {

// One full swing in a second: pitch -30 at 0, 30 at 0.5 and back to -30 at 1, so the loop closes
// without a jump.
BoneTrack Swing(const std::string& bone) {
  BoneTrack t;
  t.bone = bone;
  t.times = {0, 0.5f, 1};
  t.angles = {{-30, 0, 0}, {30, 0, 0}, {-30, 0, 0}};
  return t;
}

TEST(ClipPoserSample, EasesBetweenKeysAndHoldsOutsideThem) {
  const BoneTrack leg = Swing("Leg");
  struct Case {
    float seconds;
    float pitch;
  };
  // Times before the first key or after the last hold that key, so -1 and 2 both give -30. At 0.25
  // and 0.75 the sample is halfway between -30 and 30, which is 0 for linear and symmetric easing
  // alike.
  for (const Case c : {Case{-1, -30}, Case{0, -30}, Case{0.25f, 0}, Case{0.5f, 30}, Case{0.75f, 0}, Case{2, -30}}) {
    SCOPED_TRACE(c.seconds);
    EXPECT_LT(Quaternion::Angle(ClipPoser::Sample(leg, c.seconds), Quaternion::Euler(c.pitch, 0, 0)), 0.5f);
  }
  BoneTrack bare;
  EXPECT_EQ(ClipPoser::Sample(bare, 0.3f), Quaternion::identity) << "a track without keys leaves no turn";
  BoneTrack hips = Swing("Hips");
  hips.offsets = {{0, 0, 0}, {0, -1, 0}};  // fewer offsets than times: the keys both have
  // 0.25 is halfway between the keys at 0 and 0.5, hence -0.5. The key at 1 has no offset, so 0.9
  // holds the last usable one, -1.
  EXPECT_LT(Vector3::Distance(ClipPoser::SampleOffset(hips, 0.25f), {0, -0.5f, 0}), 1e-4f);
  EXPECT_LT(Vector3::Distance(ClipPoser::SampleOffset(hips, 0.9f), {0, -1, 0}), 1e-4f);
}

// Idle (no tracks) <-> Walk (the leg swings, the hips drop) on "MoveSpeed".
class ClipPoserFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* model = GameObject::Create(world, "Model");
    hips = &GameObject::Create(world, "Hips")->GetTransform();
    hips->SetParent(&model->GetTransform(), false);
    hips->SetLocalPosition({0, 1, 0});
    leg = &GameObject::Create(world, "Leg")->GetTransform();
    leg->SetParent(hips, false);
    // A rest turn other than identity shows that the clip's angles replace it, whereas offsets add
    // to the rest position: 1 - 0.5 = 0.5.
    leg->SetLocalRotation(Quaternion::Euler(0, 0, 10));
    auto c = std::make_shared<AnimatorController>("Figure");
    c->AddParameter("MoveSpeed", AnimatorParameterType::Float);
    c->AddClip(MakeAnimationClip("Idle", 1, true));
    // No object answers to "Hips/Missing"; the tracks beside it must still be applied.
    AnimationClip walk{"Walk", 1, true, {}, {Swing("Hips/Leg"), Swing("Hips/Missing")}};
    BoneTrack drop;
    drop.bone = "Hips";
    // A single key holds for the whole clip.
    drop.times = {0};
    drop.angles = {{0, 0, 0}};
    drop.offsets = {{0, -0.5f, 0}};
    walk.tracks.push_back(drop);
    c->AddClip(std::make_shared<const AnimationClip>(walk));
    AnimatorLayer& base = c->AddLayer("Base");
    base.AddState("Idle", "Idle");
    base.AddState("Walk", "Walk");
    base.AddTransition("Idle", "Walk", {{AnimatorConditionMode::Greater, "MoveSpeed", 0.1f}});
    base.AddTransition("Walk", "Idle", {{AnimatorConditionMode::Less, "MoveSpeed", 0.1f}});
    animator = model->AddComponent<Animator>();
    animator->SetController(c);
    poser = model->AddComponent<ClipPoser>();
  }
  World world;
  Animator* animator = nullptr;
  ClipPoser* poser = nullptr;
  Transform* hips = nullptr;
  Transform* leg = nullptr;
};

TEST_F(ClipPoserFixture, TheWalkSwingsTheLegAndIdleGivesItsRestBack) {
  const Quaternion rest = leg->LocalRotation();
  world.StepFrames(5, 0.02f);
  EXPECT_EQ(leg->LocalRotation(), rest) << "idle has no tracks: the bind pose stays";

  animator->SetFloat("MoveSpeed", 1);
  world.StepFrames(2, 0.02f);
  ASSERT_EQ(animator->CurrentStateName(0), "Walk");
  ASSERT_NE(poser->PosedClip(), nullptr);
  EXPECT_EQ(poser->PosedClip()->name, "Walk");
  float least = 360, most = 0;
  // 50 frames of 0.02 s make one second, a full cycle of the clip.
  for (int i = 0; i < 50; ++i) {
    world.StepFrames(1, 0.02f);
    // Normalized time keeps counting over loops, so only its fraction is used: 1.3 becomes 0.3.
    // The clip lasts one second, so that fraction is also its time in seconds.
    const float seconds = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    const float off =
        Quaternion::Angle(leg->LocalRotation(), ClipPoser::Sample(Swing(""), seconds - std::floor(seconds)));
    most = std::max(most, off);
    const float pitch = Quaternion::Angle(leg->LocalRotation(), Quaternion::identity);
    least = std::min(least, pitch);
  }
  EXPECT_LT(most, 0.5f) << "the leg follows the clip at the state's time";
  EXPECT_LT(least, 12.0f) << "the leg passes upright in the middle of its swing";
  EXPECT_NEAR(hips->LocalPosition().y, 0.5f, 1e-4f) << "the hips drop by the clip's offset";

  animator->SetFloat("MoveSpeed", 0);
  world.StepFrames(2, 0.02f);
  ASSERT_EQ(animator->CurrentStateName(0), "Idle");
  // Compared exactly: the stored rest is put back, not approached.
  EXPECT_EQ(leg->LocalRotation(), rest);
  EXPECT_EQ(hips->LocalPosition(), Vector3(0, 1, 0));
}

}  // namespace
}  // namespace Engine
