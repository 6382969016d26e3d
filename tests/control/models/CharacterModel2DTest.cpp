#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/physics/GameplayUtils.h"
#include "definitions/items/WeaponType.h"
#include "definitions/skills/BaseSkill.h"
#include "engine/core/World.h"
#include "entities/models/AnimatorCharacterModel2D.h"
#include "entities/models/CharacterModel2D.h"
#include "support/Character2DKit.h"
#include "support/NamedRecord.h"
#include "support/TestClock.h"

namespace {

using Engine::Vector2;
using TestSupport::Clips2D;
using Varkendel::ActionAnimation2D;
using Varkendel::AnimActionType;
using Varkendel::AnimatorActionAnimation2D;
using Varkendel::AnimatorCharacterAnimation2D;
using Varkendel::CharacterAnimation2D;
using Varkendel::DirectionType2D;
using Varkendel::ExtraMovementState;
using Varkendel::MovementState;

constexpr MovementState kWalking = MovementState::Forward | MovementState::IsGrounded;

std::string NameOf(const AnimationClip2D* clip) { return clip ? clip->Name() : "-"; }
std::string NameOf(const Engine::AnimationClipPtr& clip) { return clip ? clip->name : "-"; }

// The facing's place in TestSupport::FacingSuffixes().
size_t FacingIndex(DirectionType2D facing) {
  switch (facing) {
    case DirectionType2D::Up: return 1;
    case DirectionType2D::Left: return 2;
    case DirectionType2D::Right: return 3;
    case DirectionType2D::DownLeft: return 4;
    case DirectionType2D::DownRight: return 5;
    case DirectionType2D::UpLeft: return 6;
    case DirectionType2D::UpRight: return 7;
    default: return 0;
  }
}

// Both models, authored alike: every record full except the move and attack records, which have
// only the straight facings, so their diagonals fall back to down or up.
class CharacterModel2DTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock.Add(world);
    sprite = TestSupport::BuildSpriteModel(world, [&](Varkendel::CharacterModel2D& m) {
      m.idleAnimation2D = clips.Fill(CharacterAnimation2D{}, "Idle");
      m.moveAnimation2D = clips.Fill(CharacterAnimation2D{}, "Move", false);
      m.sprintAnimation2D = clips.Fill(CharacterAnimation2D{}, "Sprint");
      m.deadAnimation2D = clips.Fill(CharacterAnimation2D{}, "Dead", true, false);
      m.defaultAttackAnimation2D = clips.Fill(ActionAnimation2D{}, "Attack", false, false);
      m.defaultAttackAnimation2D.extraDuration = 0.2f;
      m.defaultSkillActivateAnimation2D = clips.Fill(ActionAnimation2D{}, "Activate");
    });
    animated = TestSupport::BuildAnimatorModel2D(world, [&](Varkendel::AnimatorCharacterModel2D& m) {
      m.idleAnimation2D = clips.Fill(AnimatorCharacterAnimation2D{}, "Idle");
      m.moveAnimation2D = clips.Fill(AnimatorCharacterAnimation2D{}, "Move", false);
      m.runAnimation2D = clips.Fill(AnimatorCharacterAnimation2D{}, "Sprint");
      m.deadAnimation2D = clips.Fill(AnimatorCharacterAnimation2D{}, "Dead");
      m.defaultAttackAnimation2D = clips.Fill(AnimatorActionAnimation2D{}, "Attack", false);
      m.defaultAttackAnimation2D.extraDuration = 0.2f;
    });
  }
  void Push(MovementState state, const Vector2& direction, ExtraMovementState extra = ExtraMovementState::None) {
    Engine::World::Scope scope(world);
    sprite.model->SetMovementState(state, extra, direction);
    animated.model->SetMovementState(state, extra, direction);
  }
  void StepSeconds(float seconds) { clock.StepSeconds(seconds); }

  Engine::World world;
  TestSupport::TestClock clock;
  Clips2D clips;
  TestSupport::SpriteModelRig sprite;
  TestSupport::AnimatorModel2DRig animated;
};

// The eight facings (and the zero vector) as one table: the facing, the clip each model plays for
// a walk that way, the sprint clip, and the attack clip the sprite model plays.
TEST_F(CharacterModel2DTest, EightFacingsChooseTheirClipsWithDiagonalFallbacks) {
  struct Row {
    const char* name;
    Vector2 direction;
  };
  const Row rows[] = {{"down", {0, -1}},    {"up", {0, 1}},          {"left", {-1, 0}},
                      {"right", {1, 0}},    {"down-left", {-1, -1}}, {"down-right", {1, -1}},
                      {"up-left", {-1, 1}}, {"up-right", {1, 1}},    {"zero", {0, 0}}};
  std::ostringstream table;
  for (const Row& row : rows) {
    Push(kWalking, row.direction);
    const DirectionType2D facing = sprite.model->Facing();
    const std::string walkSprite = NameOf(sprite.model->PlayingAnim());
    const std::string suffix = TestSupport::FacingSuffixes()[FacingIndex(facing)];
    const std::string walkAnimator = NameOf(animated.model->CacheAnimatorController()->Get("__Move" + suffix));
    Push(MovementState::Forward, row.direction, ExtraMovementState::IsSprinting);
    const std::string sprint = NameOf(sprite.model->PlayingAnim());
    const auto* attack = sprite.model->GetActionRecord(AnimActionType::AttackRightHand, 0);
    table << row.name << ": " << suffix << " walk " << walkSprite << " / " << walkAnimator << ", sprint " << sprint
          << ", attack " << NameOf(attack->GetClipByDirection(facing)) << "\n";
  }
  EXPECT_EQ(table.str(),
            "down: Down walk Move.Down / Move.Down, sprint Sprint.Down, attack Attack.Down\n"
            "up: Up walk Move.Up / Move.Up, sprint Sprint.Up, attack Attack.Up\n"
            "left: Left walk Move.Left / Move.Left, sprint Sprint.Left, attack Attack.Left\n"
            "right: Right walk Move.Right / Move.Right, sprint Sprint.Right, attack Attack.Right\n"
            "down-left: DownLeft walk Move.Down / Move.Down, sprint Sprint.DownLeft, attack Attack.Down\n"
            "down-right: DownRight walk Move.Down / Move.Down, sprint Sprint.DownRight, attack Attack.Down\n"
            "up-left: UpLeft walk Move.Up / Move.Up, sprint Sprint.UpLeft, attack Attack.Up\n"
            "up-right: UpRight walk Move.Up / Move.Up, sprint Sprint.UpRight, attack Attack.Up\n"
            "zero: Down walk Move.Down / Move.Down, sprint Sprint.Down, attack Attack.Down\n");
  // The state machine is told the walking direction and speed; standing leaves the direction be.
  Push(kWalking, {1, 1});
  EXPECT_FLOAT_EQ(animated.animator->GetFloat("DirectionX"), 1);
  EXPECT_FLOAT_EQ(animated.animator->GetFloat("MoveSpeed"), 1);
  Push(MovementState::IsGrounded, {-1, 0});
  EXPECT_FLOAT_EQ(animated.animator->GetFloat("DirectionX"), 1);
  EXPECT_FLOAT_EQ(animated.animator->GetFloat("MoveSpeed"), 0);
  EXPECT_EQ(NameOf(sprite.model->PlayingAnim()), "Idle.Left");
}

// A sprite attack pushed at once into a walk: the attack plays through the pushes, idle shows
// after the clip and for the pause after the action, and then the walk resumes.
TEST_F(CharacterModel2DTest, SpriteActionFollowedByAMovementPushHoldsUntilThePauseEnds) {
  Push(MovementState::IsGrounded, {1, 0});
  {
    Engine::World::Scope scope(world);
    sprite.model->PlayActionAnimation(AnimActionType::AttackRightHand, 0, 0, 1);
  }
  Push(kWalking, {1, 0});
  EXPECT_TRUE(sprite.model->PlayingAction());
  EXPECT_EQ(NameOf(sprite.model->PlayingAnim()), "Attack.Right") << "the push did not cut the attack";
  // The attack clip is 4 frames at 10 per second: 0.4 s; then 0.2 s extra; then 0.25 s pause.
  for (int i = 0; i < 18; ++i) {
    clock.Step();
    Push(kWalking, {1, 0});
  }
  EXPECT_EQ(NameOf(sprite.model->PlayingAnim()), "Attack.Right");
  StepSeconds(0.15f);
  Push(kWalking, {1, 0});
  EXPECT_EQ(NameOf(sprite.model->PlayingAnim()), "Idle.Right") << "idle after the clip";
  StepSeconds(0.2f);
  EXPECT_FALSE(sprite.model->PlayingAction());
  for (int i = 0; i < 6; ++i) {
    clock.Step();
    Push(kWalking, {1, 0});
  }
  EXPECT_EQ(NameOf(sprite.model->PlayingAnim()), "Idle.Right") << "a push within the pause keeps idle";
  for (int i = 0; i < 15; ++i) {
    clock.Step();
    Push(kWalking, {1, 0});
  }
  EXPECT_EQ(NameOf(sprite.model->PlayingAnim()), "Move.Right") << "the walk resumed";
}

// The state-machine model's action: its facing clips go into the action placeholders, the flag
// is up for the clip's length and down for the extra time; an action without a clip for the
// facing (no record for Generic) never raises it.
TEST_F(CharacterModel2DTest, AnimatorActionRaisesDoActionForTheClipAndMissingOnesEndAtOnce) {
  Push(MovementState::IsGrounded, {-1, -1});
  Engine::RoutineHandle handle;
  {
    Engine::World::Scope scope(world);
    handle = animated.model->PlayActionAnimation(AnimActionType::AttackRightHand, 0, 0, 2);
  }
  clock.Step();
  clock.Step();
  EXPECT_TRUE(animated.animator->GetBool("DoAction"));
  EXPECT_FLOAT_EQ(animated.animator->GetFloat("ActionSpeedMultiplier"), 2);
  EXPECT_EQ(NameOf(animated.model->CacheAnimatorController()->Get("__ActionDownLeft")), "Attack.Down");
  StepSeconds(0.25f);  // 0.4 s at double speed
  EXPECT_FALSE(animated.animator->GetBool("DoAction"));
  EXPECT_TRUE(animated.model->IsRoutineRunning(handle)) << "the extra time is still waited";
  StepSeconds(0.15f);
  EXPECT_FALSE(animated.model->IsRoutineRunning(handle));

  Engine::World::Scope scope(world);
  handle = animated.model->PlayActionAnimation(AnimActionType::Generic, 0, 0, 1);
  EXPECT_FALSE(animated.model->IsRoutineRunning(handle)) << "nothing to play: it ended at once";
  handle = animated.model->PlaySkillCastClip(0, 1);
  EXPECT_FALSE(animated.model->IsRoutineRunning(handle)) << "no cast clips at all";
  EXPECT_FALSE(animated.animator->GetBool("IsCastingSkill"));
}

// Timings: a weapon type with an entry uses that entry even where its record is empty (the look-
// up fails), one without uses the default; multi-hit rates give one time each.
TEST_F(CharacterModel2DTest, TimingsComeFromTheEntryOrTheDefault) {
  auto bow = TestSupport::Named<WeaponType>("Bow2D");
  auto fireball = TestSupport::Named<BaseSkill>("Fireball2D");
  Varkendel::WeaponAnimations2D bowAnims;
  bowAnims.weaponType = bow.get();
  bowAnims.rightHandAttackAnimation = clips.Fill(ActionAnimation2D{}, "BowShot");
  bowAnims.rightHandAttackAnimation.multiHitTriggerDurationRates = {0.25f, 0.5f, 0.75f};
  bowAnims.rightHandAttackAnimation.extraDuration = 0.1f;
  Varkendel::SkillAnimations2D fireAnims;
  fireAnims.skill = fireball.get();
  fireAnims.activateAnimationType = Varkendel::SkillActivateAnimationType::UseAttackAnimation;
  Engine::World world2;
  auto rig = TestSupport::BuildSpriteModel(world2, [&](Varkendel::CharacterModel2D& m) {
    m.defaultAttackAnimation2D = clips.Fill(ActionAnimation2D{}, "Attack");
    m.defaultAttackAnimation2D.triggerDurationRate = 0.5f;
    m.weaponAnimations2D = {bowAnims};
    m.skillAnimations2D = {fireAnims};
  });
  float speed = 0, total = 0;
  std::vector<float> triggers;
  int32_t index = 5;
  ASSERT_TRUE(rig.model->GetRandomRightHandAttackAnimation(bow->DataId(), index, speed, triggers, total));
  EXPECT_EQ(index, 0);
  EXPECT_EQ(triggers, (std::vector<float>{0.1f, 0.2f, 0.3f}));
  EXPECT_FLOAT_EQ(total, 0.5f);
  EXPECT_FALSE(rig.model->GetLeftHandAttackAnimation(bow->DataId(), 0, speed, triggers, total))
      << "the entry's empty left-hand record, not the default";
  EXPECT_EQ(triggers, (std::vector<float>{0.0f}));
  EXPECT_FLOAT_EQ(total, 0);
  ASSERT_TRUE(rig.model->GetLeftHandAttackAnimation(12345, 0, speed, triggers, total)) << "no entry: the default";
  EXPECT_EQ(triggers, (std::vector<float>{0.2f}));
  EXPECT_FLOAT_EQ(speed, 1);
  EXPECT_FALSE(rig.model->GetSkillActivateAnimation(fireball->DataId(), speed, triggers, total));
  EXPECT_EQ(rig.model->UseSkillActivateAnimationType(fireball->DataId()),
            Varkendel::SkillActivateAnimationType::UseAttackAnimation);
  EXPECT_EQ(rig.model->UseSkillActivateAnimationType(777), Varkendel::SkillActivateAnimationType::UseActivateAnimation);
  EXPECT_EQ(rig.model->GetActionRecord(AnimActionType::None, 0), nullptr);
}

// The frame player: replaying the clip that plays does not restart it; a clip that does not loop
// stops on its last frame; flips come from the clip; death plays the dead clip at every push.
TEST_F(CharacterModel2DTest, FramePlayerHoldsReplaysAndTheLastFrame) {
  Push(kWalking, {0, 1});
  StepSeconds(0.2f);
  const int32_t frame = sprite.model->CurrentFrame();
  EXPECT_GE(frame, 1);
  Push(kWalking, {0, 1});
  EXPECT_EQ(sprite.model->CurrentFrame(), frame) << "the same clip was not restarted";
  EXPECT_EQ(sprite.renderer->sprite, "Move.Up#" + std::to_string(frame));

  {
    Engine::World::Scope scope(world);
    sprite.model->SetIsDead(true);
  }
  Push(kWalking, {0, 1});
  EXPECT_EQ(NameOf(sprite.model->PlayingAnim()), "Dead.Up");
  StepSeconds(1.0f);
  EXPECT_FALSE(sprite.model->Playing());
  EXPECT_EQ(sprite.model->CurrentFrame(), 3);
  EXPECT_EQ(sprite.renderer->sprite, "Dead.Up#3") << "the last frame stays";
  Push(MovementState::IsGrounded, {1, 0});
  EXPECT_EQ(NameOf(sprite.model->PlayingAnim()), "Dead.Right");
  EXPECT_FLOAT_EQ(animated.animator->GetFloat("MoveSpeed"), 0);

  AnimationClip2D* mirrored = clips.Sprite("Mirrored");
  mirrored->flipX = true;
  Engine::World::Scope scope(world);
  sprite.model->Play(mirrored);
  EXPECT_TRUE(sprite.renderer->flipX);
  EXPECT_FALSE(sprite.renderer->flipY);
  sprite.model->Play(nullptr);
  EXPECT_EQ(sprite.model->PlayingAnim(), mirrored) << "no clip: what plays goes on";
}

}  // namespace
