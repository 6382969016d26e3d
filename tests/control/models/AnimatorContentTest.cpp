/*
 * Loads the game's built content without graphics and checks that the animator controller and
 * character models in it fit what the model code asks for. One test compares the controller's
 * parameters, states and clips with the names the code uses; the others load models and compare
 * attack, reload and skill timings with fixed numbers. The expected values mirror the authored
 * content, so retiming a clip there means updating them here.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/HeadlessGameStart.h"
#include "definitions/items/WeaponType.h"
#include "definitions/skills/BaseSkill.h"
#include "engine/anim/AnimationAssets.h"
#include "engine/assets/ContentStore.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/scene/Resources.h"
#include "entities/models/AnimatorCharacterModel.h"
#include "entities/models/AnimatorPlaceholders.h"
#include "support/AnimatorModelKit.h"

namespace {

class AnimatorContentTest : public ::testing::Test {
 protected:
  Engine::World world;
  Engine::World::Scope scope{world};
  void SetUp() override {
    // Each test loads the content into its own world. A report that is not clean is a fatal
    // failure in SetUp, so the test body is then skipped and does not fail on missing assets.
    const Engine::ContentReport report =
        GameAssets::Scripts::Data::HeadlessGameStart::LoadContent(world, Engine::BuildContentDir());
    ASSERT_TRUE(report.Clean()) << report.ToString();
  }
  Engine::ContentStore& Store() { return world.Service<Engine::ContentStore>(); }
};

TEST_F(AnimatorContentTest, TheStateMachineOffersEveryParameterAndPlaceholderWithHeadlessLengths) {
  auto* asset = Store().Find<Engine::AnimatorControllerAsset>("AvatarAnimator");
  ASSERT_NE(asset, nullptr);
  const auto controller = asset->Controller();
  ASSERT_NE(controller, nullptr);
  // Checked in one direction: a parameter that is absent or has another type fails, while extra
  // ones in the controller are accepted.
  for (const Engine::AnimatorParameter& wanted : TestSupport::CharacterAnimatorParameters()) {
    bool found = false;
    for (const Engine::AnimatorParameter& p : controller->Parameters())
      if (p.name == wanted.name) {
        found = true;
        EXPECT_EQ(p.type, wanted.type) << p.name;
      }
    EXPECT_TRUE(found) << wanted.name;
  }
  // A set, because several states may play the same motion; the count below is then 1 or 0 and
  // means played or not played.
  std::set<std::string> motions;
  for (const Engine::AnimatorLayer& layer : controller->Layers())
    for (const Engine::AnimatorState& state : layer.states) motions.insert(state.motion);
  // These two names are added by hand to the ones listed by AnimatorPlaceholders, so the action
  // and cast slots are checked as well.
  std::vector<std::string> placeholders{"__Action", "__CastSkill"};
  for (const Varkendel::AnimatorPlaceholder& p : Varkendel::AnimatorPlaceholders()) placeholders.push_back(p.name);
  for (const std::string& name : placeholders) {
    EXPECT_EQ(motions.count(name), 1u) << name << " is played by no state";
    Engine::AnimationClipPtr clip = controller->FindClip(name);
    ASSERT_NE(clip, nullptr) << name << " has no authored clip";
    // A headless clip still needs a length, because action durations are worked out from it.
    EXPECT_GT(clip->length, 0) << name;
  }
}

TEST_F(AnimatorContentTest, TheAvatarModelTimesMeleeMagazineAndSkillActions) {
  auto* prototype = Engine::Resources::Load<Varkendel::AnimatorCharacterModel>(world, "AvatarModel");
  ASSERT_NE(prototype, nullptr);
  // Works on an activated copy, so the loaded prototype stays as it was.
  Engine::GameObject* copy = Engine::Instantiate(prototype->GetGameObject());
  copy->SetActive(true);
  auto* model = copy->GetComponent<Varkendel::AnimatorCharacterModel>();
  ASSERT_NE(model, nullptr);
  ASSERT_NE(model->CacheAnimatorController(), nullptr);
  EXPECT_NE(model->animator, nullptr);
  // The animator must run the very controller the model caches, or clips the model swaps in would
  // not be the ones played.
  EXPECT_EQ(model->animator->RuntimeController(), model->CacheAnimatorController().get());

  auto* sword = Store().Find<WeaponType>("Sword");
  auto* rifle = Store().Find<WeaponType>("Rifle");
  auto* fireball = Store().Find<BaseSkill>("Fireball");
  auto* heal = Store().Find<BaseSkill>("Heal");
  ASSERT_TRUE(sword && rifle && fireball && heal);
  // Filled in by the calls below and overwritten by each one, so the checks have to follow their
  // own call directly.
  float rate = 0;
  float total = 0;
  std::vector<float> triggers;
  // The index counts from 0, so 1 is the second slash.
  ASSERT_TRUE(model->GetRightHandAttackAnimation(sword->DataId(), 1, rate, triggers, total));
  EXPECT_EQ(triggers.size(), 2u) << "the second slash hits twice";
  EXPECT_FLOAT_EQ(total, 1.25f);
  ASSERT_TRUE(model->GetRightHandAttackAnimation(rifle->DataId(), 0, rate, triggers, total));
  EXPECT_FLOAT_EQ(total, 0.2f);
  // The reload lookup takes the weapon type itself, where the attack lookups take its DataId.
  ASSERT_TRUE(model->GetRightHandReloadAnimation(rifle, rate, triggers, total));
  EXPECT_FLOAT_EQ(total, 2.3f);
  ASSERT_TRUE(model->GetSkillActivateAnimation(fireball, rate, triggers, total));
  EXPECT_FLOAT_EQ(total, 0.8f);
  ASSERT_TRUE(model->GetSkillActivateAnimation(heal, rate, triggers, total));
  EXPECT_FLOAT_EQ(total, 0.8f) << "Heal activates with the default animation";
  EXPECT_EQ(model->GetAnims().CacheWeaponAnimations.size(), 2u);
  EXPECT_EQ(model->GetAnims().CacheSkillAnimations.size(), 2u);
  EXPECT_GT(model->GetJumpAnimationDuration(), 0);
}

// A wolf's model times its bite by its own clip: whatever it attacks with, the default attack is
// the 0.6 s bite that hits halfway, and a skill activates with the same bite.
TEST_F(AnimatorContentTest, TheWolfModelBitesWithItsOwnClip) {
  // Both monsters must give the same results. The prototypes are queried directly, without making
  // a copy.
  for (const char* name : {"WolfMonster", "NavWolfMonster"}) {
    SCOPED_TRACE(name);
    auto* prototype = Engine::Resources::Load<Varkendel::AnimatorCharacterModel>(world, name);
    ASSERT_NE(prototype, nullptr);
    auto* model = prototype->GetGameObject().GetComponent<Varkendel::AnimatorCharacterModel>();
    ASSERT_NE(model, nullptr);
    float rate = 0;
    float total = 0;
    // Starts at an impossible index, so the 0 expected below shows that the call really wrote its
    // choice.
    int32_t index = -1;
    std::vector<float> triggers;
    ASSERT_TRUE(model->GetRandomRightHandAttackAnimation(0, index, rate, triggers, total));
    EXPECT_EQ(index, 0);
    EXPECT_FLOAT_EQ(total, 0.6f);
    // A fatal check, since the next line reads the first element.
    ASSERT_EQ(triggers.size(), 1u);
    EXPECT_FLOAT_EQ(triggers[0], 0.3f);
    ASSERT_TRUE(model->GetSkillActivateAnimation(0, rate, triggers, total));
    EXPECT_FLOAT_EQ(total, 0.6f);
    const auto& d = model->defaultAnimations;
    // Makes sure the clips exist before the lines below follow their pointers.
    ASSERT_TRUE(d.idleClip && d.walkClip && d.moveClip && d.hurtClip && d.deadClip);
    EXPECT_EQ(d.idleClip->Clip()->name, "Wolf_Idle");
    EXPECT_EQ(d.deadClip->Clip()->name, "Wolf_Dead");
    EXPECT_FALSE(d.deadClip->Clip()->loop) << "the wolf stays down";
  }
}

}  // namespace
