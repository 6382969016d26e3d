/*
 * Checks how a character model picks its action animations and works out their times. The first
 * test covers the arithmetic of a single ActionAnimation. ActionLookupTest then builds a model
 * with a default set, weapon sets and skill sets, and follows a look-up from the cached maps
 * through its fallbacks to the clip, rate, triggers and total. The last test covers the copy and
 * paste store, which works without a model. The fallback rules differ by kind of action, so each
 * is tested on its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "definitions/items/WeaponType.h"
#include "definitions/skills/Skill.h"
#include "engine/core/World.h"
#include "entities/models/CharacterModelDataManager.h"
#include "support/AnimatorModelKit.h"

namespace {

using Varkendel::ActionAnimation;
using Varkendel::AnimActionType;
using Varkendel::AnimationDurationType;
using Varkendel::SkillActivateAnimationType;

// Makes an animation timed by a fixed number of seconds and without a clip. The extra time comes
// on top, and the trigger rate is a share of the seconds alone.
ActionAnimation Fixed(float seconds, float extra, float triggerRate = 0.5f) {
  ActionAnimation a;
  a.durationType = AnimationDurationType::ByFixValue;
  a.fixDurationValue = seconds;
  a.extraDuration = extra;
  a.triggerDurationRate = triggerRate;
  return a;
}

// The total is the clip length plus the extra time, while triggers are shares of the clip length
// without the extra. In the first row 0.8 + 0.2 = 1.0, and the trigger is 0.8 x 0.5 = 0.4, not
// 0.5.
TEST(ActionAnimationTest, DurationsAndTriggersFollowTheDurationKind) {
  auto clip = TestSupport::MakeClipAsset("Swing", 1.2f);
  struct Case {
    const char* what;
    ActionAnimation animation;
    float clipLength;
    float total;
    std::vector<float> triggers;
  };
  // The duration kind is left at its default, which takes the length from the clip: 1.2 + 0.3 =
  // 1.5 in total, and the trigger at 1.2 x 0.25 = 0.3.
  ActionAnimation clipped;
  clipped.clip = clip.get();
  clipped.triggerDurationRate = 0.25f;
  clipped.extraDuration = 0.3f;
  // The same default kind without a clip has length 0, so only the extra 0.4 remains and the
  // trigger falls at 0.
  ActionAnimation noClip;
  noClip.extraDuration = 0.4f;
  noClip.triggerDurationRate = 0.5f;
  ActionAnimation multi = Fixed(2, 0);
  // A filled list replaces the single trigger rate. Over 2 seconds the rates give hits at 0.2, 1.0
  // and 1.5.
  multi.multiHitTriggerDurationRates = {0.1f, 0.5f, 0.75f};
  ActionAnimation unknownKind = Fixed(2, 0.5f);
  // A value outside the known kinds counts as length 0 and not as the fixed 2 seconds, so the
  // total is just the extra 0.5.
  unknownKind.durationType = static_cast<AnimationDurationType>(7);
  const std::vector<Case> cases = {
      {"fixed value, no clip", Fixed(0.8f, 0.2f, 0.5f), 0.8f, 1.0f, {0.4f}},
      {"clip length", clipped, 1.2f, 1.5f, {0.3f}},
      {"clip length without a clip", noClip, 0, 0.4f, {0}},
      {"empty multi-hit list", Fixed(1, 0, 0.6f), 1, 1, {0.6f}},
      {"three hits", multi, 2, 2, {0.2f, 1.0f, 1.5f}},
      {"unknown kind", unknownKind, 0, 0.5f, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FLOAT_EQ(c.animation.GetClipLength(), c.clipLength);
    EXPECT_FLOAT_EQ(c.animation.GetTotalDuration(), c.total);
    const std::vector<float> triggers = c.animation.GetTriggerDurations();
    // Must be an ASSERT: the loop below indexes the expected list by the size of the other one.
    ASSERT_EQ(triggers.size(), c.triggers.size());
    for (size_t i = 0; i < triggers.size(); ++i) EXPECT_FLOAT_EQ(triggers[i], c.triggers[i]);
  }
  // Fixed never sets the speed rate, so this reads the field's default. The getter turns 0 into 1.
  EXPECT_EQ(Fixed(1, 0).GetAnimSpeedRate(), 1.0f) << "0 means 1";
  EXPECT_EQ(Fixed(1, 0).GetRandomAudioClip(), nullptr);
}

// A model with a default set, a melee weapon type, a weapon type with an empty attack list, and
// two skills (one without its own activation clip).
class ActionLookupTest : public ::testing::Test {
 protected:
  Engine::World world;
  // Keeps the world in scope for the whole test, and is declared right after it so that it ends
  // before the world does.
  Engine::World::Scope scope{world};
  std::unique_ptr<Engine::AnimationClipAsset> walk = TestSupport::MakeClipAsset("Walk", 1);
  std::unique_ptr<Engine::AnimationClipAsset> sprint = TestSupport::MakeClipAsset("Sprint", 1);
  std::unique_ptr<Engine::AnimationClipAsset> back = TestSupport::MakeClipAsset("Back", 1);
  std::unique_ptr<Engine::AnimationClipAsset> slash = TestSupport::MakeClipAsset("Slash", 0.6f);
  std::unique_ptr<Engine::AnimationClipAsset> reload = TestSupport::MakeClipAsset("Reload", 2);
  std::unique_ptr<Engine::AnimationClipAsset> cast = TestSupport::MakeClipAsset("Cast", 1);
  std::unique_ptr<WeaponType> blade = std::make_unique<WeaponType>();
  std::unique_ptr<WeaponType> bare = std::make_unique<WeaponType>();
  std::unique_ptr<Skill> fireball = std::make_unique<Skill>();
  std::unique_ptr<Skill> heal = std::make_unique<Skill>();
  TestSupport::AnimatorModelRig rig;

  void SetUp() override {
    blade->SetName("Blade");
    bare->SetName("Bare");
    fireball->SetName("Fireball");
    heal->SetName("Heal");
    TestSupport::AnimatorModelBuilder builder;
    // Sets the model's lists while it is being built. They have to be complete before the first
    // look-up, since the maps are cached then.
    builder.configure = [this](Varkendel::AnimatorCharacterModel& m) {
      m.defaultAnimations.moveClip = walk.get();
      m.defaultAnimations.moveBackwardClip = back.get();
      // Two attacks of different length, so the total tells which index was taken: 1 second for
      // index 0 and 2 for index 1.
      m.defaultAnimations.rightHandAttackAnimations = {Fixed(1, 0), Fixed(2, 0)};
      m.defaultAnimations.rightHandReloadAnimation = Fixed(3, 0);
      m.defaultAnimations.skillActivateAnimation = Fixed(0.5f, 0.5f);
      m.defaultAnimations.skillActivateAnimation.clip = cast.get();
      Varkendel::WeaponAnimations melee;
      melee.weaponType = blade.get();
      ActionAnimation hit = Fixed(0, 0.1f, 0.5f);
      // Replaces the fixed kind that the helper set. The length is now that of the slash clip,
      // 0.6, and the fixed value of 0 plays no part.
      hit.durationType = AnimationDurationType::ByClipLength;
      hit.clip = slash.get();
      hit.animSpeedRate = 1.5f;
      hit.multiHitTriggerDurationRates = {0.25f, 0.5f};
      melee.rightHandAttackAnimations = {hit};
      melee.rightHandReloadAnimation.clip = reload.get();
      melee.rightHandReloadAnimation.extraDuration = 0.5f;
      melee.sprintClip = sprint.get();
      // An entry for a weapon type with nothing else set. It shows which look-ups stop at an
      // existing entry and which go on to the default set.
      Varkendel::WeaponAnimations empty;
      empty.weaponType = bare.get();
      // Has no weapon type and so no key to be stored under; the cache test counts on it being
      // left out.
      Varkendel::WeaponAnimations typeless;
      typeless.moveClip = walk.get();
      m.weaponAnimations = {melee, empty, typeless};
      Varkendel::SkillAnimations own;
      own.skill = fireball.get();
      own.activateAnimation = Fixed(1, 0);
      own.activateAnimation.clip = slash.get();
      // This skill has an entry but no activation clip. Its activation falls back to the default
      // set, while its type is still read from the entry.
      Varkendel::SkillAnimations borrowed;
      borrowed.skill = heal.get();
      borrowed.activateAnimationType = SkillActivateAnimationType::UseAttackAnimation;
      m.skillAnimations = {own, borrowed};
    };
    rig = builder.Build(world);
  }
};

TEST_F(ActionLookupTest, AttackTimingsAndTheirFallbacks) {
  Varkendel::AnimatorCharacterModel& m = *rig.model;
  float rate = 0;
  float total = 0;
  std::vector<float> triggers;

  ASSERT_TRUE(m.GetRightHandAttackAnimation(blade->DataId(), 0, rate, triggers, total));
  EXPECT_FLOAT_EQ(rate, 1.5f);
  // 0.6 of clip plus 0.1 extra. The speed rate of 1.5 is handed back on its own and does not
  // shorten the total.
  EXPECT_FLOAT_EQ(total, 0.7f);
  ASSERT_EQ(triggers.size(), 2u);
  // The second hit, 0.6 x 0.5; the list of rates is used and not the single rate.
  EXPECT_FLOAT_EQ(triggers[1], 0.3f);

  // An unknown weapon type uses the default attacks; an index past them fails.
  ASSERT_TRUE(m.GetRightHandAttackAnimation(12345, 1, rate, triggers, total));
  EXPECT_FLOAT_EQ(total, 2);
  // Index 2 is one past the two default attacks. The call returns false and does not wrap round or
  // clamp.
  EXPECT_FALSE(m.GetRightHandAttackAnimation(12345, 2, rate, triggers, total));

  // An empty attack list of a weapon type does not fall back.
  int32_t index = -1;
  EXPECT_FALSE(m.GetRandomRightHandAttackAnimation(bare.get(), index, rate, triggers, total));
  // The failed look-up still writes its outputs: index 0, rate 1, one trigger at 0 and total 0.
  // Values left from the call before must not remain.
  EXPECT_EQ(index, 0);
  EXPECT_EQ(rate, 1.0f);
  EXPECT_EQ(triggers, std::vector<float>{0});
  EXPECT_EQ(total, 0.0f);
  EXPECT_FALSE(m.GetLeftHandAttackAnimation(blade->DataId(), 0, rate, triggers, total)) << "no left-hand attacks";

  // Repeated because the index is drawn at random. Each draw has to succeed and stay within the
  // two default attacks.
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(m.GetRandomRightHandAttackAnimation(12345, index, rate, triggers, total));
    EXPECT_TRUE(index == 0 || index == 1);
  }
}

// Here the clip decides and not the entry: an entry without one goes to the default set, unlike an
// empty attack list, which fails.
TEST_F(ActionLookupTest, ReloadAndSkillAnimationsFallBackOnlyWithoutAClip) {
  Varkendel::AnimatorCharacterModel& m = *rig.model;
  float rate = 0;
  float total = 0;
  std::vector<float> triggers;
  EXPECT_TRUE(m.GetRightHandReloadAnimation(blade.get(), rate, triggers, total));
  // 2 seconds of the reload clip plus 0.5 extra. The default set would have given 3.
  EXPECT_FLOAT_EQ(total, 2.5f) << "the weapon type's own reload clip";
  EXPECT_TRUE(m.GetLeftHandReloadAnimation(blade.get(), rate, triggers, total));
  // The call returns true even though neither set has a clip, so a true result does not promise a
  // time above zero.
  EXPECT_FLOAT_EQ(total, 0) << "the default set has no left-hand reload";
  EXPECT_TRUE(m.GetRightHandReloadAnimation(bare.get(), rate, triggers, total));
  EXPECT_FLOAT_EQ(total, 3) << "no clip of its own: the default reload";

  EXPECT_TRUE(m.GetSkillActivateAnimation(fireball.get(), rate, triggers, total));
  EXPECT_FLOAT_EQ(total, 1);
  EXPECT_TRUE(m.GetSkillActivateAnimation(heal.get(), rate, triggers, total));
  EXPECT_FLOAT_EQ(total, 1) << "the default activation: 0.5 + 0.5";
  EXPECT_EQ(m.UseSkillActivateAnimationType(heal.get()), SkillActivateAnimationType::UseAttackAnimation)
      << "the entry's type counts even without its own clip";
  // An id that no entry has gives the plain activation type.
  EXPECT_EQ(m.UseSkillActivateAnimationType(777), SkillActivateAnimationType::UseActivateAnimation);

  struct Case {
    AnimActionType type;
    int32_t dataId;
    int32_t index;
    const Engine::AnimationClipAsset* clip;
  };
  // The skill row has no clip of its own and ends at the default cast clip. A type that is not
  // handled and an index past the list both give an animation without a clip and not an error.
  for (const Case& c : {Case{AnimActionType::AttackRightHand, blade->DataId(), 0, slash.get()},
                        Case{AnimActionType::SkillLeftHand, heal->DataId(), 0, cast.get()},
                        Case{AnimActionType::ReloadRightHand, blade->DataId(), 0, reload.get()},
                        Case{AnimActionType::Generic, blade->DataId(), 0, nullptr},
                        Case{AnimActionType::AttackRightHand, blade->DataId(), 5, nullptr}}) {
    EXPECT_EQ(m.GetActionAnimation(c.type, c.dataId, c.index).clip, c.clip) << static_cast<int>(c.type);
  }
}

// Filling runs inside one set and goes from the more general clip to the more special one. Clips
// with no such source stay null.
TEST_F(ActionLookupTest, MissingMovementClipsAreFilledFromTheSetsOwnClips) {
  const Varkendel::DefaultAnimations& d = rig.model->defaultAnimations;
  for (auto* filled : {d.moveForwardLeftClip, d.moveLeftClip, d.moveRightClip, d.sprintClip, d.sprintLeftClip,
                       d.sprintBackwardClip, d.walkForwardRightClip, d.crouchMoveClip, d.crawlMoveClip, d.swimMoveClip})
    EXPECT_EQ(filled, walk.get());
  EXPECT_EQ(d.moveBackwardClip, back.get()) << "a set clip is kept";
  EXPECT_EQ(d.moveBackwardLeftClip, back.get()) << "backward diagonals from backward";
  // Sprint backward was itself filled from the move clip, and this one takes it from there. That
  // is why it is the walk clip and not the backward clip, and why the order of filling matters.
  EXPECT_EQ(d.sprintBackwardRightClip, walk.get()) << "filled through the filled sprint backward";
  for (auto* empty : {d.buildingMoveClip, d.idleLeftClip, d.crouchIdleClip, d.jumpClip}) EXPECT_EQ(empty, nullptr);

  const Varkendel::WeaponAnimations& melee = rig.model->weaponAnimations[0];
  // A weapon set without a move clip keeps the gap, so the model can still tell that the weapon
  // has none of its own.
  EXPECT_EQ(melee.moveClip, nullptr);
  EXPECT_EQ(melee.sprintLeftClip, sprint.get()) << "a weapon set fills from its own sprint clip";
  EXPECT_EQ(melee.walkClip, nullptr) << "never from the default set";
}

TEST_F(ActionLookupTest, CachedMapsAreBuiltOncePerModelObjectAndTheLaterEntryWins) {
  Varkendel::AnimatorCharacterModel& m = *rig.model;
  const auto& first = m.GetAnims();
  // Compares addresses: the second call has to hand back the same cached object and not an equal
  // new one.
  EXPECT_EQ(&first, &m.GetAnims());
  // The model has three entries; the typeless one has no key, so two are left.
  EXPECT_EQ(first.CacheWeaponAnimations.size(), 2u) << "the entry without a weapon type is ignored";

  // Lists changed after the first look-up are not seen.
  Varkendel::WeaponAnimations late;
  late.weaponType = blade.get();
  m.weaponAnimations.push_back(late);
  // Had the maps been built again, the late entry would have won and the list would be empty. One
  // attack shows that the old map is in use.
  EXPECT_EQ(m.GetAnims().CacheWeaponAnimations.at(blade->DataId()).rightHandAttackAnimations.size(), 1u);

  // Another model object with two entries for one weapon type keeps the later.
  TestSupport::AnimatorModelBuilder builder;
  builder.configure = [this](Varkendel::AnimatorCharacterModel& other) {
    Varkendel::WeaponAnimations a;
    a.weaponType = blade.get();
    a.rightHandAttackAnimations = {Fixed(1, 0)};
    // The same weapon type again, with three attacks against one, so the size tells which entry
    // was kept.
    Varkendel::WeaponAnimations b;
    b.weaponType = blade.get();
    b.rightHandAttackAnimations = {Fixed(1, 0), Fixed(1, 0), Fixed(1, 0)};
    other.weaponAnimations = {a, b};
  };
  TestSupport::AnimatorModelRig other = builder.Build(world);
  EXPECT_NE(&other.model->GetAnims(), &m.GetAnims());
  EXPECT_EQ(other.model->GetRightHandAttackAnimations(blade.get()).size(), 3u);
}

// The copied data is held by the class and not by an object, so it outlives a single call. The
// first check needs a process in which no weapon entries have been copied before.
TEST(CharacterModelDataManagerTest, PastesCopiesAndNothingForAnEmptyList) {
  EXPECT_FALSE(Varkendel::CharacterModelDataManager::PasteWeaponAnimations().has_value());
  // Copying an empty list leaves nothing to paste, so a paste cannot wipe a model's animations
  // with an empty list.
  Varkendel::CharacterModelDataManager::CopyWeaponAnimations({});
  EXPECT_FALSE(Varkendel::CharacterModelDataManager::PasteWeaponAnimations().has_value());
  Varkendel::WeaponAnimations entry;
  entry.moveAnimSpeedRate = 2;
  Varkendel::CharacterModelDataManager::CopyWeaponAnimations({entry});
  auto pasted = Varkendel::CharacterModelDataManager::PasteWeaponAnimations();
  ASSERT_TRUE(pasted.has_value());
  EXPECT_EQ(pasted->at(0).moveAnimSpeedRate, 2);
  Varkendel::DefaultAnimations defaults;
  defaults.idleAnimSpeedRate = 3;
  Varkendel::CharacterModelDataManager::CopyDefaultAnimations(defaults);
  // Default sets are copied and pasted by calls of their own, apart from the weapon entries, and
  // give an empty optional when there is nothing to paste.
  const auto pastedDefaults = Varkendel::CharacterModelDataManager::PasteDefaultAnimations();
  ASSERT_TRUE(pastedDefaults.has_value());
  EXPECT_EQ(pastedDefaults->idleAnimSpeedRate, 3);
}

}  // namespace
