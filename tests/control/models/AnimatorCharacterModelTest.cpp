/*
 * Runs an animator-driven character model inside a small world and checks which parameters, clips,
 * sounds and weapon containers it ends up with. The fixture builds one model from hand-made clips
 * and rates, and the tests push movement or start actions, step the world and compare. Values read
 * through rig.Last are looked at after a step, while Flag asks the animator directly and can be
 * used right after a call. Many expected numbers follow from the clip lengths and rates chosen in
 * SetUp, so a change there has to be carried through to the tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "definitions/core/GameInstance.h"
#include "definitions/items/WeaponItem.h"
#include "definitions/items/WeaponType.h"
#include "definitions/skills/Skill.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/AnimatorModelKit.h"

namespace {

using Varkendel::ActionAnimation;
using Varkendel::AnimActionType;
using Varkendel::AnimationDurationType;
using Varkendel::ExtraMovementState;
using Varkendel::MovementState;

// Step length in seconds. Loop counts below are worked out from it, for example 1 + 14 steps =
// 0.75 s in the equip test, so changing it moves those checks to other moments.
constexpr float kFrame = 0.05f;

// Joins flags with a bitwise or, so a flag given twice stays set instead of carrying into the next
// bit as an arithmetic sum would.
MovementState operator+(MovementState a, MovementState b) { return a | b; }

// Its presence on the model's object is what counts: the death test adds it and expects the model
// to leave IsDead alone. The setter can therefore stay empty.
class RagdollStandIn : public Engine::Behaviour, public Varkendel::ICharacterRagdoll {
 public:
  void SetRagdollState(int32_t) override {}
};

// A 3D model whose default set has every rate it uses, a hurt, jump and equip clip, a rifle that
// needs aiming with its own build clip and a skill with a hands-only cast clip.
class AnimatorCharacterModelTest : public ::testing::Test {
 protected:
  Engine::World world;
  // Declared after world because members are built in order and the scope needs a finished world;
  // it is also destroyed before it.
  Engine::World::Scope scope{world};
  Varkendel::GameInstance* gameInstance = nullptr;
  // The fixture owns the clips and the model's animation sets receive raw pointers to them. The
  // second argument is the length that timings are computed from.
  std::unique_ptr<Engine::AnimationClipAsset> idle = TestSupport::MakeClipAsset("Idle", 2);
  std::unique_ptr<Engine::AnimationClipAsset> run = TestSupport::MakeClipAsset("Run", 1);
  std::unique_ptr<Engine::AnimationClipAsset> hurt = TestSupport::MakeClipAsset("Hurt", 0.5f);
  // Played at rate 3 this lasts 0.9 / 3 = 0.3 s, the jump duration checked further down.
  std::unique_ptr<Engine::AnimationClipAsset> jump = TestSupport::MakeClipAsset("Jump", 0.9f);
  std::unique_ptr<Engine::AnimationClipAsset> equip = TestSupport::MakeClipAsset("Equip", 1);
  std::unique_ptr<Engine::AnimationClipAsset> build = TestSupport::MakeClipAsset("Build", 1);
  std::unique_ptr<Engine::AnimationClipAsset> rifleBuild = TestSupport::MakeClipAsset("RifleBuild", 1);
  std::unique_ptr<Engine::AnimationClipAsset> rifleIdle = TestSupport::MakeClipAsset("RifleIdle", 1);
  std::unique_ptr<Engine::AnimationClipAsset> cast = TestSupport::MakeClipAsset("Cast", 1);
  std::unique_ptr<Engine::AnimationClipAsset> shoot = TestSupport::MakeClipAsset("Shoot", 1);
  std::unique_ptr<WeaponType> rifleType = std::make_unique<WeaponType>();
  std::unique_ptr<WeaponItem> rifle = std::make_unique<WeaponItem>();
  std::unique_ptr<Skill> spark = std::make_unique<Skill>();
  TestSupport::FakeCharacterSounds sounds;
  TestSupport::FakePhotoModeView photo;
  Engine::AudioClipPtr hurtSound = Engine::MakeAudioClip("Ouch", 0.3f);
  TestSupport::AnimatorModelRig rig;

  void SetUp() override {
    gameInstance = Engine::GameObject::Create(world, "GameInstance")->AddComponent<Varkendel::GameInstance>();
    world.RegisterSingle<Varkendel::ICharacterSoundClips>(&sounds);
    world.RegisterSingle<Varkendel::IPhotoModeView>(&photo);
    rifleType->SetName("RifleType");
    rifleType->needAimingIk = true;
    rifle->SetName("Rifle");
    rifle->weaponType = rifleType.get();
    spark->SetName("Spark");
    Varkendel::GameInstance::AddItems(std::vector<BaseItem*>{rifle.get(), gameInstance->defaultWeaponItem});
    TestSupport::AnimatorModelBuilder builder;
    builder.configure = [this](Varkendel::AnimatorCharacterModel& m) {
      // Without damping a single push reaches the target speed, which lets the movement table
      // compare exact values after one step. The easing test sets its own damping time.
      m.movementDampingTme = 0;
      m.hurtAudioClip = hurtSound;
      Varkendel::DefaultAnimations& d = m.defaultAnimations;
      d.idleClip = idle.get();
      d.moveClip = run.get();
      d.hurtClip = hurt.get();
      d.jumpClip = jump.get();
      d.equipClip = equip.get();
      d.buildClip = build.get();
      // The rates from here to hurtAnimSpeedRate all differ, so a check on one cannot pass because
      // the model picked another.
      d.idleAnimSpeedRate = 0.9f;
      d.moveAnimSpeedRate = 1.1f;
      d.sprintAnimSpeedRate = 1.3f;
      d.walkAnimSpeedRate = 0.7f;
      d.crouchIdleAnimSpeedRate = 0.6f;
      d.crouchMoveAnimSpeedRate = 0.8f;
      d.crawlMoveAnimSpeedRate = 0.4f;
      d.swimIdleAnimSpeedRate = 0.5f;
      d.swimMoveAnimSpeedRate = 0.25f;
      d.jumpAnimSpeedRate = 3;
      d.hurtAnimSpeedRate = 2;
      d.skillCastClip = cast.get();
      // The default cast covers all layers while the spark's own cast below covers the hands, so
      // the flags tell which of the two sets was used even though both share one clip.
      d.playSkillCastClipAllLayers = true;
      // Holds just a build clip, an idle clip and an idle rate. Whatever else is asked for while
      // the rifle is held has to come from the default set.
      Varkendel::WeaponAnimations rifleSet;
      rifleSet.weaponType = rifleType.get();
      rifleSet.buildClip = rifleBuild.get();
      rifleSet.idleClip = rifleIdle.get();
      rifleSet.idleAnimSpeedRate = 1.25f;
      m.weaponAnimations = {rifleSet};
      Varkendel::SkillAnimations sparkSet;
      sparkSet.skill = spark.get();
      sparkSet.castClip = cast.get();
      sparkSet.playCastClipHandsLayers = true;
      m.skillAnimations = {sparkSet};
    };
    rig = builder.Build(world);
    rig.manager->ActiveModel();
  }

  // Sets the multiplier before the state, then steps one frame so that the pushed values reach the
  // animator before a test reads them. Every call therefore also advances time by kFrame.
  void Push(MovementState state, ExtraMovementState extra = ExtraMovementState::None, float multiplier = 1) {
    rig.model->SetMoveAnimationSpeedMultiplier(multiplier);
    rig.model->SetMovementState(state, extra, {});
    world.Step(kFrame);
  }
  // Gives the same weapons object to the entity and to the model, so both agree on what is held.
  // The rifle's type needs aiming, which makes DoAiming observable.
  void HoldRifle() {
    auto weapons = std::make_shared<EquipWeapons>();
    weapons->rightHand = CharacterItem::Create(rifle->DataId(), 1);
    rig.entity->SetEquipWeapons(weapons);
    rig.model->SetEquipWeapons(weapons);
  }
  bool Flag(const char* name) const { return rig.animator->GetBool(name); }
};

TEST_F(AnimatorCharacterModelTest, MovementPushSetsSpeedsRatesAndPostures) {
  const MovementState grounded = MovementState::IsGrounded;
  struct Case {
    const char* what;
    MovementState state;
    ExtraMovementState extra;
    float multiplier;
    float moveSpeed, sideSpeed, rate;
    int32_t moveType;
    bool isGrounded;
  };
  // Speeds are signed: forward 1, backward -1, left -1, doubled by sprinting and halved by
  // walking. The rate is the posture's rate times the multiplier, so forward at 2 gives 1.1 * 2 =
  // 2.2, and swimming forward at 2 also takes the swim rate: 2 * 1.1 * 0.25 = 0.55. Going backward
  // keeps rate 1 whatever the multiplier, and crawling left gives 1 although a crawl rate of 0.4
  // is set. Being under water wins over the grounded flag.
  const std::vector<Case> cases = {
      {"idle", grounded, ExtraMovementState::None, 1, 0, 0, 0.9f, 0, true},
      {"forward", grounded + MovementState::Forward, ExtraMovementState::None, 2, 1, 0, 2.2f, 0, true},
      {"backward at any multiplier", grounded + MovementState::Backward, ExtraMovementState::None, 3, -1, 0, 1, 0,
       true},
      {"forward at multiplier 0 stands", grounded + MovementState::Forward, ExtraMovementState::None, 0, 0, 0, 0.9f, 0,
       true},
      {"sprint forward right", grounded + MovementState::Forward + MovementState::Right,
       ExtraMovementState::IsSprinting, 1, 2, 2, 1.3f, 0, true},
      {"walk forward", grounded + MovementState::Forward, ExtraMovementState::IsWalking, 1, 0.5f, 0, 0.7f, 0, true},
      {"crouch still uses the plain idle rate", grounded, ExtraMovementState::IsCrouching, 1, 0, 0, 0.9f, 1, true},
      {"crouch forward", grounded + MovementState::Forward, ExtraMovementState::IsCrouching, 1, 1, 0, 0.8f, 1, true},
      {"crawl left", grounded + MovementState::Left, ExtraMovementState::IsCrawling, 1, 0, -1, 1, 2, true},
      {"building", grounded, ExtraMovementState::IsBuilding, 1, 0, 0, 0.9f, 3, true},
      {"a combination counts as none", grounded + MovementState::Forward, static_cast<ExtraMovementState>(1 | 4), 1, 1,
       0, 1.1f, 0, true},
      {"swim still", grounded + MovementState::IsUnderWater, ExtraMovementState::None, 1, 0, 0, 0.5f, 0, false},
      {"swim forward", MovementState::IsUnderWater + MovementState::Forward, ExtraMovementState::None, 2, 1, 0,
       2 * 1.1f * 0.25f, 0, false},
      {"airborne", MovementState::Forward, ExtraMovementState::None, 1, 1, 0, 1.1f, 0, false},
  };
  // All rows run on the same model in order, so a row also shows that nothing lingers from the one
  // before: walking at 0.5 directly follows sprinting at 2.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Push(c.state, c.extra, c.multiplier);
    EXPECT_FLOAT_EQ(rig.Last("MoveSpeed"), c.moveSpeed);
    EXPECT_FLOAT_EQ(rig.Last("SideMoveSpeed"), c.sideSpeed);
    EXPECT_FLOAT_EQ(rig.Last("MoveSpeedMultiplier"), c.rate);
    EXPECT_EQ(rig.Last("MoveType"), c.moveType);
    EXPECT_EQ(rig.Last("IsGrounded"), c.isGrounded ? 1 : 0);
    // The expectation is taken from the pushed state itself, so the table needs no column for it.
    EXPECT_EQ(rig.Last("IsUnderWater"), Has(c.state, MovementState::IsUnderWater) ? 1 : 0);
    EXPECT_FLOAT_EQ(rig.Last("JumpSpeedMultiplier"), 3);
    EXPECT_FLOAT_EQ(rig.Last("HurtSpeedMultiplier"), 2);
    EXPECT_FLOAT_EQ(rig.Last("FallSpeedMultiplier"), 1) << "unset rates count as 1";
  }
  // Turning on the spot comes from the idle-turn flag, and just the matching side may be raised.
  Push(MovementState::IsGrounded + MovementState::IdleLeft);
  EXPECT_EQ(rig.Last("DoLeftTurn"), 1);
  EXPECT_EQ(rig.Last("DoRightTurn"), 0);
}

TEST_F(AnimatorCharacterModelTest, MoveSpeedEasesWithTheDampingTime) {
  rig.model->movementDampingTme = 0.1f;
  world.Step(kFrame);  // the push eases over the last frame's time
  // One 0.05 s frame against a damping time of 0.1 s must land strictly between standing and full
  // speed.
  Push(MovementState::IsGrounded + MovementState::Forward);
  const float first = rig.Last("MoveSpeed");
  EXPECT_GT(first, 0);
  EXPECT_LT(first, 1);
  // Twenty more frames make 1 s, ten damping times, which is enough to come within 0.01 of the
  // target.
  for (int i = 0; i < 20; ++i) Push(MovementState::IsGrounded + MovementState::Forward);
  EXPECT_NEAR(rig.Last("MoveSpeed"), 1, 0.01f);
}

TEST_F(AnimatorCharacterModelTest, WaterMountingAndDrivingHideTheWeaponContainersOnce) {
  HoldRifle();
  struct Case {
    MovementState state;
    ExtraMovementState extra;
    bool weaponsShown;
    bool aiming;
  };
  // Water takes away both the containers and aiming, whereas mounting and driving hide the
  // containers but leave DoAiming up. The step from mounting straight to driving checks that the
  // weapons stay hidden between two hiding states.
  const std::vector<Case> cases = {
      {MovementState::IsGrounded, ExtraMovementState::None, true, true},
      {MovementState::IsUnderWater, ExtraMovementState::None, false, false},
      {MovementState::IsGrounded, ExtraMovementState::None, true, true},
      {MovementState::IsGrounded, ExtraMovementState::IsMounting, false, true},
      {MovementState::IsGrounded, ExtraMovementState::IsDriving, false, true},
      {MovementState::IsGrounded, ExtraMovementState::None, true, true},
  };
  for (const Case& c : cases) {
    Push(c.state, c.extra);
    EXPECT_EQ(rig.weaponR->ActiveSelf(), c.weaponsShown) << static_cast<int>(c.extra);
    EXPECT_EQ(rig.weaponL->ActiveSelf(), c.weaponsShown);
    EXPECT_EQ(rig.Last("DoAiming"), c.aiming ? 1 : 0);
  }
  // Switched only on entering or leaving: a container switched by hand meanwhile stays.
  rig.weaponR->SetActive(false);
  // The same state as the table's last row, so nothing is entered or left and the model must not
  // touch the container.
  Push(MovementState::IsGrounded);
  EXPECT_FALSE(rig.weaponR->ActiveSelf());

  // The entity's mounting status is enough to end aiming: the push carries no mounting flag and
  // the rifle is still held.
  rig.entity->SetPlayerMountingStatus(3);
  Push(MovementState::IsGrounded);
  EXPECT_EQ(rig.Last("DoAiming"), 0) << "no aiming while boarding";
}

TEST_F(AnimatorCharacterModelTest, DeathClearsActionLayersAndIsLeftToARagdoll) {
  ActionAnimation swing;
  swing.clip = run.get();
  swing.playClipAllLayers = true;
  rig.model->defaultAnimations.rightHandAttackAnimations = {swing};
  // Raises the all-layers flag at once, which gives the death below something to clear.
  rig.model->PlayActionAnimation(AnimActionType::AttackRightHand, 0, 0, 1);
  EXPECT_TRUE(Flag("DoActionAllLayers"));
  rig.model->SetIsDead(true);
  // Forward is pushed on purpose: the speed must come out as 0 even though movement is asked for.
  Push(MovementState::IsGrounded + MovementState::Forward);
  EXPECT_FALSE(Flag("DoActionAllLayers"));
  EXPECT_EQ(rig.Last("IsDead"), 1);
  EXPECT_EQ(rig.Last("MoveSpeed"), 0) << "the dead do not walk";

  TestSupport::AnimatorModelBuilder builder;
  // The ragdoll is added to the model's own object while the rig is being configured.
  builder.configure = [](Varkendel::AnimatorCharacterModel& m) { m.GetGameObject().AddComponent<RagdollStandIn>(); };
  TestSupport::AnimatorModelRig withRagdoll = builder.Build(world);
  // Calls this second model directly, since Push drives the fixture's rig.
  withRagdoll.model->SetIsDead(true);
  withRagdoll.model->SetMovementState(MovementState::IsGrounded, ExtraMovementState::None, {});
  world.Step(kFrame);
  EXPECT_EQ(withRagdoll.Last("IsDead"), 0);
}

TEST_F(AnimatorCharacterModelTest, ActionRoutineClearsItsLayersAfterTheClipAndEndsAfterTheExtraTime) {
  ActionAnimation swing;
  swing.clip = shoot.get();
  // The fixed value of 0.5 s takes the place of the clip's own length of 1 s.
  swing.durationType = AnimationDurationType::ByFixValue;
  swing.fixDurationValue = 0.5f;
  swing.animSpeedRate = 2;
  swing.extraDuration = 0.2f;
  swing.playClipTopLayers = true;
  rig.model->defaultAnimations.rightHandAttackAnimations = {swing};
  Engine::Time::SetTimeScale(0.25f);  // real time governs the wait

  Engine::RoutineHandle routine = rig.model->PlayActionAnimation(AnimActionType::AttackRightHand, 0, 0, 1);
  EXPECT_TRUE(Flag("DoActionTopLayer"));
  EXPECT_FALSE(Flag("DoActionHandsLayer"));
  EXPECT_FLOAT_EQ(rig.animator->GetFloat("ActionSpeedMultiplier"), 2);
  EXPECT_TRUE(rig.model->IsIkDisabled());
  // The action's clip is put into the controller's "__Action" slot, so one state can play
  // whichever action was started.
  EXPECT_EQ(rig.model->CacheAnimatorController()->Get("__Action"), shoot->Clip());

  // 0.5 / 2 = 0.25 s of clip, then 0.2 / 2 = 0.1 s more.
  struct Step {
    float at;
    bool layer;
    bool running;
  };
  float elapsed = 0;
  // The layer drops at 0.25 s and the routine ends at 0.35 s, so the checks at 0.2, 0.3 and 0.4 s
  // fall on either side of both moments. Were scaled time used, a step would count 0.0125 s and
  // the layer would still be up at 0.3 s.
  for (const Step& s : {Step{0.2f, true, true}, Step{0.3f, false, true}, Step{0.4f, false, false}}) {
    // The small tolerance absorbs rounding in the summed frames, which could otherwise cost an
    // extra step and shift the check. The bound of 20 ends the loop in any case.
    for (int i = 0; i < 20 && elapsed + 1e-4f < s.at; ++i) {
      world.Step(kFrame);
      elapsed += kFrame;
    }
    EXPECT_EQ(Flag("DoActionTopLayer"), s.layer) << s.at;
    // Aiming is suspended for as long as the layer is up and returns before the extra time is
    // over.
    EXPECT_EQ(rig.model->IsIkDisabled(), s.layer) << s.at;
    EXPECT_EQ(rig.model->IsRoutineRunning(routine), s.running) << s.at;
  }
}

TEST_F(AnimatorCharacterModelTest, ANewActionStopsThePreviousAndStopsOnlyResetFlags) {
  rig.model->defaultAnimations.rightHandAttackAnimations = {ActionAnimation{}};
  rig.model->defaultAnimations.rightHandAttackAnimations[0].clip = shoot.get();
  rig.model->defaultAnimations.rightHandAttackAnimations[0].playClipHandsLayers = true;
  Engine::RoutineHandle first = rig.model->PlayActionAnimation(AnimActionType::AttackRightHand, 0, 0, 1);
  // Five seconds is far longer than this part of the test steps, so the cast cannot end by itself
  // before the checks on its routine.
  Engine::RoutineHandle second = rig.model->PlaySkillCastClip(spark->DataId(), 5);
  EXPECT_FALSE(rig.model->IsRoutineRunning(first));
  EXPECT_TRUE(rig.model->IsRoutineRunning(second));
  EXPECT_FALSE(Flag("DoActionHandsLayer"));
  EXPECT_TRUE(Flag("DoCastingSkillHandsLayer"));
  EXPECT_FALSE(Flag("DoCastingSkillTopLayer"));
  EXPECT_FALSE(rig.model->IsIkDisabled()) << "a hands-only cast keeps aiming";

  rig.model->StopSkillCastAnimation();
  EXPECT_FALSE(Flag("DoCastingSkillHandsLayer"));
  EXPECT_TRUE(rig.model->IsRoutineRunning(second)) << "stopping resets flags, not the routine";

  // A skill without its own cast clip uses the default one on all layers.
  rig.model->PlaySkillCastClip(999, 0.1f);
  // An all-layers cast raises the hands flag along with its own, and unlike the hands-only cast it
  // suspends aiming.
  EXPECT_TRUE(Flag("DoCastingSkillHandsLayer"));
  EXPECT_TRUE(Flag("DoCastingSkillAllLayers"));
  EXPECT_TRUE(rig.model->IsIkDisabled());
  // Three frames are 0.15 s, just past the 0.1 s cast.
  for (int i = 0; i < 3; ++i) world.Step(kFrame);
  EXPECT_FALSE(Flag("DoCastingSkillAllLayers"));
  EXPECT_FALSE(rig.model->IsIkDisabled());
}

TEST_F(AnimatorCharacterModelTest, PhotoModeAnimatesADriverOnRealTimeAndThenBack) {
  struct Case {
    bool photoShown;
    ExtraMovementState extra;
    Engine::AnimatorUpdateMode mode;
  };
  // Unscaled time needs both photo mode and driving. The rows take away one condition at a time
  // and expect the normal mode back each time.
  for (const Case& c : {Case{true, ExtraMovementState::IsDriving, Engine::AnimatorUpdateMode::UnscaledTime},
                        Case{false, ExtraMovementState::IsDriving, Engine::AnimatorUpdateMode::Normal},
                        Case{true, ExtraMovementState::IsDriving, Engine::AnimatorUpdateMode::UnscaledTime},
                        Case{true, ExtraMovementState::None, Engine::AnimatorUpdateMode::Normal}}) {
    photo.visible = c.photoShown;
    Push(MovementState::IsGrounded, c.extra);
    EXPECT_EQ(rig.animator->updateMode, c.mode);
  }
  // While time is stopped the driver keeps animating.
  photo.visible = true;
  Push(MovementState::IsGrounded, ExtraMovementState::IsDriving);
  Engine::Time::SetTimeScale(1e-6f);
  // Counting first proves that the sample read below was recorded by this step and not by an
  // earlier one.
  const size_t before = rig.recorder->Samples().size();
  world.Step(kFrame);
  ASSERT_GT(rig.recorder->Samples().size(), before);
  // On scaled time the delta would be 0.05 * 1e-6, so a full frame shows that the animator runs on
  // real time.
  EXPECT_FLOAT_EQ(rig.recorder->Samples().back().dt, kFrame);
}

TEST_F(AnimatorCharacterModelTest, WeaponClipsFallBackToTheDefaultSet) {
  // Taken once by reference: the lookups after each weapon change expect it to show the current
  // clips.
  const auto& overrides = rig.model->AnimationClipOverrides();
  EXPECT_EQ(overrides.at("__Build"), build->Clip());
  EXPECT_EQ(overrides.at("__Idle"), idle->Clip());
  EXPECT_EQ(overrides.count("__Fall"), 0u) << "no clip anywhere: the authored clip stays";

  HoldRifle();
  EXPECT_EQ(overrides.at("__Build"), rifleBuild->Clip());
  EXPECT_EQ(overrides.at("__Idle"), rifleIdle->Clip());
  EXPECT_EQ(overrides.at("__MoveForward"), run->Clip()) << "what the weapon set lacks comes from the defaults";
  EXPECT_FLOAT_EQ(rig.model->Rates().idle, 1.25f);
  // The rifle set leaves its move rate unset, so the default 1.1 stays in force beside the rifle's
  // own idle rate. Rates fall back one by one, as the clips do.
  EXPECT_FLOAT_EQ(rig.model->Rates().move, 1.1f);

  // An empty set of weapons, not null, brings back the default clips and rates, in the override
  // map as well as in the controller.
  rig.model->SetEquipWeapons(std::make_shared<EquipWeapons>());
  EXPECT_EQ(overrides.at("__Idle"), idle->Clip());
  EXPECT_EQ(rig.model->CacheAnimatorController()->Get("__Idle"), idle->Clip());
  EXPECT_FLOAT_EQ(rig.model->Rates().idle, 0.9f);
}

TEST_F(AnimatorCharacterModelTest, OneShotsTriggerNextFrameOnlyWithAClip) {
  EXPECT_FLOAT_EQ(rig.model->GetJumpAnimationDuration(), 0.3f);
  EXPECT_FLOAT_EQ(rig.model->GetJumpRunAnimationDuration(), 0) << "no jump-run clip";

  rig.model->PlayHitAnimation();
  EXPECT_FALSE(Flag("Hurt")) << "set a frame later";
  EXPECT_EQ(rig.audio->clip, hurtSound);
  world.Step(kFrame);
  EXPECT_TRUE(Flag("Hurt"));

  // Cleared so that a sound started by either of the next two calls would show.
  rig.audio->clip = nullptr;
  rig.model->PlayPickupAnimation();
  rig.model->PlayJumpRunAnimation();
  world.Step(kFrame);
  EXPECT_FALSE(Flag("Pickup"));
  EXPECT_FALSE(Flag("JumpRun"));
  EXPECT_EQ(rig.audio->clip, nullptr) << "without a clip not even the sound plays";

  rig.model->PlayBuildAnimation();
  // The sound is set within the call, a frame before the Build trigger goes up.
  EXPECT_EQ(rig.audio->clip, sounds.buildBlock);
  world.Step(kFrame);
  EXPECT_TRUE(Flag("Build"));

  rig.model->PlayCharacterSoundEffect(2);
  EXPECT_EQ(rig.audio->clip, sounds.rotateBlock);
  // No sound belongs to index 9, so the call must leave the previous clip in place.
  rig.model->PlayCharacterSoundEffect(9);
  EXPECT_EQ(rig.audio->clip, sounds.rotateBlock);
}

TEST_F(AnimatorCharacterModelTest, EquipHidesTheWeaponsForItsGameTimeAndSuspendsAiming) {
  rig.model->PlayEquipAnimation();
  EXPECT_TRUE(rig.model->IsIkDisabled());
  EXPECT_EQ(rig.audio->clip, sounds.equipUp);
  // The trigger goes up and the containers are hidden in the first frame after the call, and this
  // frame already counts towards the 0.75 s.
  world.Step(kFrame);
  EXPECT_TRUE(Flag("Equip"));
  EXPECT_FALSE(rig.weaponR->ActiveSelf());
  for (int i = 0; i < 14; ++i) world.Step(kFrame);  // 0.75 s of game time
  EXPECT_TRUE(rig.weaponR->ActiveSelf());
  EXPECT_TRUE(rig.model->IsIkDisabled());
  // Makes 22 frames or 1.1 s in all, past the 1 s equip clip. Aiming thus comes back later than
  // the weapons do.
  for (int i = 0; i < 7; ++i) world.Step(kFrame);
  EXPECT_FALSE(rig.model->IsIkDisabled());
}

TEST_F(AnimatorCharacterModelTest, DrivingPosesSetTheirParameters) {
  rig.model->SetIsDriving(true);
  rig.model->SetDriveState(4);
  // No movement push is needed: the step alone carries both driving values to the animator.
  world.Step(kFrame);
  EXPECT_EQ(rig.Last("IsDriving"), 1);
  EXPECT_EQ(rig.Last("DriveMoveType"), 4);
}

}  // namespace
