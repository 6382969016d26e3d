/*
 * Checks what a character model shows when weapons, armour, buffs, visibility and launch effects
 * are pushed into it. The tests share the CharacterModelTest fixture: they push state through
 * calls such as SetEquipWeapons, SetEquipItems or SetBuffs, then compare the model's caches with
 * the objects under its containers. Pushes replace earlier state, so several tests push twice and
 * compare object pointers to tell a kept copy from a new one. Some checks step the world first,
 * and others read the result straight after the push.
 */
#include <gtest/gtest.h>

#include "base/pools/PoolSystem.h"
#include "control/models/CharacterModelFixture.h"
#include "engine/core/Log.h"
#include "engine/physics/PrimitiveColliders.h"
#include "entities/models/EquipmentContainerSetter.h"
#include "kinds/models/EffectContainerSetter.h"

namespace ModelTesting {
namespace {

using Varkendel::BaseCharacterModel;

// Pushes the sword at level 1, then twice at level 4. The second push must keep the same object
// and report one level change; the third must report none.
TEST_F(CharacterModelTest, SameWeaponAtANewLevelKeepsItsModelAndRelevelsOnce) {
  model->SetEquipWeapons(Hands(Item(*sword, 1)));
  Engine::GameObject* first = Shown(BaseCharacterModel::kRightHand, "RightHand");
  ASSERT_NE(first, nullptr);
  auto* entity = first->GetComponent<CountingEquipment>();
  ASSERT_NE(entity, nullptr);
  EXPECT_EQ(model->GetRightHandEquipmentEntity(), entity);
  EXPECT_EQ(first->Layer(), 9) << "attached models go on the character layer";
  EXPECT_FALSE(bareRight->ActiveSelf()) << "the default model hides while something is attached";
  // The baseline is read after the attach, so the test does not depend on how many level changes
  // attaching causes by itself.
  const int32_t changesAfterAttach = entity->levelChanges;

  model->SetEquipWeapons(Hands(Item(*sword, 4)));
  EXPECT_EQ(Shown(BaseCharacterModel::kRightHand, "RightHand"), first);
  EXPECT_EQ(entity->levelChanges, changesAfterAttach + 1);
  model->SetEquipWeapons(Hands(Item(*sword, 4)));
  EXPECT_EQ(entity->levelChanges, changesAfterAttach + 1) << "the same level changes nothing";
  // The hidden bare hand still counts as a child, so a sword made anew for level 4 would raise
  // this to 3 if the old copy stayed.
  EXPECT_EQ(ChildCount(rightPoint), 2) << "the bare hand and one sword";
}

// The sword template has looks for levels 10, 1 and 5, stored in that order. Level 4 must pick 1,
// level 7 must pick 5, level 10 matches exactly, and level 0 lies below them all and gets none.
// Taking the last stored entry that fits would also give 5 at level 10, which is wrong.
TEST_F(CharacterModelTest, LevelLooksFollowTheHighestEntryNotAboveTheLevel) {
  struct Case {
    int16_t level;
    const char* glowOn;  // null: no glow, default materials
  };
  // The levels go down as well as up on one model, so each case must also switch off the glow left
  // by the case before.
  for (const Case& c : {Case{4, "Glow1"}, Case{10, "Glow10"}, Case{0, nullptr}, Case{7, "Glow5"}}) {
    SCOPED_TRACE(c.level);
    model->SetEquipWeapons(Hands(Item(*sword, c.level)));
    auto* entity = dynamic_cast<Varkendel::EquipmentEntity*>(model->GetRightHandEquipmentEntity());
    ASSERT_NE(entity, nullptr);
    for (Engine::Transform* child : entity->GetTransform().Children()) {
      const std::string name = child->GetGameObject().Name();
      // The null test comes first because comparing a std::string with a null pointer is
      // undefined. For level 0 it makes the expected value false for every glow.
      EXPECT_EQ(child->GetGameObject().ActiveSelf(), c.glowOn && name == c.glowOn) << name;
    }
    EXPECT_EQ(entity->IsFoundEffect(), c.glowOn != nullptr);
  }
}

// Unequips one hand while a shield and a cap stay on, then removes the cap while the shield stays.
// Comparing pointers shows that the untouched positions kept their copies and were not rebuilt.
TEST_F(CharacterModelTest, EmptyingTheRightHandLeavesTheLeftHandAndArmour) {
  model->SetEquipItems({Item(*cap)});
  model->SetEquipWeapons(Hands(Item(*sword), Item(*shield)));
  Engine::GameObject* shieldCopy = Shown(BaseCharacterModel::kLeftHand, "LeftHand");
  Engine::GameObject* capCopy = Shown("HEAD", "Head");
  // Both copies must exist here; otherwise the later equality checks could pass by comparing null
  // with null.
  ASSERT_NE(shieldCopy, nullptr);
  ASSERT_NE(capCopy, nullptr);

  // Item() is called again for the shield, so keeping its copy has to rest on the item's data and
  // level, not on the earlier call's result.
  model->SetEquipWeapons(Hands(nullptr, Item(*shield)));
  // The step comes before the child count so that a removal carried out during the frame has
  // happened by then. BareHand is then the one child left.
  world.Step(1.0f / 60);
  EXPECT_EQ(model->CacheModels().count(BaseCharacterModel::kRightHand), 0u);
  EXPECT_EQ(model->ItemIds().count(BaseCharacterModel::kRightHand), 0u);
  EXPECT_TRUE(bareRight->ActiveSelf()) << "the default model shows again";
  EXPECT_EQ(ChildCount(rightPoint), 1) << "the sword copy is gone";
  EXPECT_EQ(model->GetRightHandEquipmentEntity(), nullptr);
  EXPECT_EQ(Shown(BaseCharacterModel::kLeftHand, "LeftHand"), shieldCopy);
  EXPECT_EQ(Shown("HEAD", "Head"), capCopy);

  // Armour pushes never touch the hands.
  model->SetEquipItems({});
  world.Step(1.0f / 60);
  EXPECT_EQ(model->CacheModels().count("HEAD"), 0u);
  EXPECT_EQ(Shown(BaseCharacterModel::kLeftHand, "LeftHand"), shieldCopy);
}

// The helmet makes no copy: its entry selects index 1 of the objects already placed at the head,
// so headPieces[1] goes on and headPieces[0] stays off.
TEST_F(CharacterModelTest, PrePlacedObjectsHideTheDefaultModelUntilThePositionGoes) {
  model->SetEquipItems({Item(*helmet)});
  EXPECT_TRUE(headPieces[1]->ActiveSelf());
  EXPECT_FALSE(headPieces[0]->ActiveSelf());
  EXPECT_FALSE(bareHead->ActiveSelf());
  ASSERT_EQ(model->CacheModels().count("HEAD"), 1u);
  // The key is counted because Shown() returns null both for a missing entry and for an entry that
  // holds no object.
  EXPECT_EQ(model->CacheModels().at("HEAD").count("Head"), 1u) << "recorded with no created object";

  // A later armour of the same position replaces it: its copy is made, pre-placed objects go off.
  model->SetEquipItems({Item(*helmet), Item(*cap)});
  // Helmet and cap both use position HEAD. The cap comes later in the list, so it owns the
  // position: the helmet's piece goes off and the recorded id is the cap's.
  EXPECT_FALSE(headPieces[1]->ActiveSelf());
  EXPECT_NE(Shown("HEAD", "Head"), nullptr);
  EXPECT_EQ(model->ItemIds().at("HEAD"), cap->DataId());

  model->SetEquipItems({});
  EXPECT_TRUE(bareHead->ActiveSelf());
  for (Engine::GameObject* piece : headPieces) EXPECT_FALSE(piece->ActiveSelf());
}

// An item whose model entries all fail must still be recorded as equipped, with an empty set of
// shown models and no warning.
TEST_F(CharacterModelTest, MissingSocketsAndTemplatesAreSkippedSilentlyButTheItemIsRecorded) {
  Engine::LogCapture log;
  auto lost = Named<WeaponItem>("LostSword");
  lost->weaponType = swordType.get();
  // Each entry fails in its own way: an empty socket name, a socket no container has, a container
  // without a transform, a null template, and index 7 where the head has two pre-placed objects.
  lost->equipmentModels = {{"", false, swordModel, 0},
                           {"Nowhere", false, swordModel, 0},
                           {"Unplaced", false, swordModel, 0},
                           {"RightHand", false, nullptr, 0},
                           {"Head", true, nullptr, 7}};
  Varkendel::GameInstance::AddItems(std::vector<BaseItem*>{lost.get()});

  model->SetEquipWeapons(Hands(Item(*lost)));
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
  EXPECT_EQ(model->ItemIds().at(BaseCharacterModel::kRightHand), lost->DataId());
  // at() throws when the position is absent, so this needs an entry that exists and is empty, not
  // a missing one.
  EXPECT_TRUE(model->CacheModels().at(BaseCharacterModel::kRightHand).empty());
  EXPECT_EQ(model->GetRightHandEquipmentEntity(), nullptr);
  EXPECT_EQ(ChildCount(rightPoint), 1);
}

// Two entries of one item name the same socket with different templates. The first must win, and
// the clash must be logged, unlike the silent skips for missing sockets.
TEST_F(CharacterModelTest, AContainerNamedTwiceKeepsTheFirstModelAndWarns) {
  Engine::LogCapture log;
  rifle->equipmentModels = {{"RightHand", false, rifleModel, 0}, {"RightHand", false, swordModel, 0}};
  model->SetEquipWeapons(Hands(Item(*rifle)));
  Engine::GameObject* shown = Shown(BaseCharacterModel::kRightHand, "RightHand");
  ASSERT_NE(shown, nullptr);
  // The sword template carries CountingEquipment and the rifle template a plain EquipmentEntity,
  // so a null result here tells which of the two was attached.
  EXPECT_EQ(shown->GetComponent<CountingEquipment>(), nullptr) << "the rifle stays, the sword is skipped";
  EXPECT_EQ(ChildCount(rightPoint), 2);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "\"RightHand\" twice"));
}

// Holds the same rifle in both hands. Its main list names RightHand and its off-hand list names
// LeftHand, so using the main list for the left hand would leave nothing at the LeftHand socket
// and fail the assert.
TEST_F(CharacterModelTest, CopiesLoseTheirCollidersAndOffHandWeaponsUseTheirOffHandModels) {
  // The collider is added before the push because the copies are made from this template during
  // SetEquipWeapons.
  rifleModel->AddComponent<Engine::BoxCollider>();
  model->SetEquipWeapons(Hands(Item(*rifle), Item(*rifle)));
  Engine::GameObject* right = Shown(BaseCharacterModel::kRightHand, "RightHand");
  Engine::GameObject* left = Shown(BaseCharacterModel::kLeftHand, "LeftHand");
  ASSERT_NE(right, nullptr);
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(right->GetComponent<Engine::Collider>(), nullptr);
  EXPECT_NE(rifleModel->GetComponent<Engine::Collider>(), nullptr) << "the template keeps its collider";
  EXPECT_EQ(model->GetLeftHandEquipmentEntity(), left->GetComponent<Varkendel::BaseEquipmentEntity>());
}

// Gives the attached sword copy, not its template, a placed effect, a pooled effect and a sound,
// then checks which action types set them off.
TEST_F(CharacterModelTest, LaunchEffectsPlayOnlyForAttacksOfAnActiveHand) {
  model->SetEquipWeapons(Hands(Item(*sword), Item(*shield)));
  Engine::GameObject* launchTemplate = Template("Flash");
  auto* flash = launchTemplate->AddComponent<Varkendel::GameEffect>();
  auto* entity = model->GetRightHandEquipmentEntity();
  ASSERT_NE(entity, nullptr);
  Engine::GameObject* placed = Child(entity->GetGameObject(), "Muzzle");
  auto* muzzle = placed->AddComponent<Varkendel::GameEffect>();
  // The placed effect starts switched off, so its active flag shows whether it was played.
  placed->SetActive(false);
  entity->weaponLaunchEffects = {muzzle};
  entity->poolingWeaponLaunchEffects = {{&entity->GetTransform(), flash}};
  entity->weaponLaunchSoundEffects = {Engine::MakeAudioClip("Shot", 0.1f)};

  // None, a right-hand skill, a right-hand reload and a left-hand attack must all leave the
  // sword's effects alone; the attack has to match the hand.
  for (auto type : {Varkendel::AnimActionType::None, Varkendel::AnimActionType::SkillRightHand,
                    Varkendel::AnimActionType::ReloadRightHand, Varkendel::AnimActionType::AttackLeftHand}) {
    model->PlayWeaponLaunchEffect(type);
    EXPECT_FALSE(placed->ActiveSelf()) << static_cast<int>(type);
  }
  // A count of -1 is expected while the effect has no pool. After the attack the test asks for 0
  // or more, so it does not depend on how many instances wait in the queue.
  EXPECT_EQ(Varkendel::PoolSystem::QueuedCount(flash), -1) << "nothing pooled yet";
  model->PlayWeaponLaunchEffect(Varkendel::AnimActionType::AttackRightHand);
  EXPECT_TRUE(placed->ActiveSelf());
  EXPECT_GE(Varkendel::PoolSystem::QueuedCount(flash), 0) << "a pooled instance was taken";

  // The placed effect is switched off again first; left on from the previous attack, it would hide
  // whether the inactive sword played it.
  placed->SetActive(false);
  entity->GetGameObject().SetActive(false);
  model->PlayWeaponLaunchEffect(Varkendel::AnimActionType::AttackRightHand);
  EXPECT_FALSE(placed->ActiveSelf()) << "an inactive equipment object plays nothing";
}

// Follows one buff through start, repeat and removal, using the instance pointer to show that the
// repeat starts nothing new.
TEST_F(CharacterModelTest, BuffEffectsStartOnceAndEndWithTheBuff) {
  auto buff = CharacterBuff::Create(BuffType::SkillBuff, haste->DataId(), 1);
  model->SetBuffs({buff});
  ASSERT_EQ(model->CacheEffects().count(buff->GetKey()), 1u);
  ASSERT_EQ(model->CacheEffects().at(buff->GetKey()).size(), 1u);
  Varkendel::GameEffect* running = model->CacheEffects().at(buff->GetKey())[0].Get();
  ASSERT_NE(running, nullptr);
  // The aura names socket Chest, and the fixture's effect container of that name points at
  // auraPoint, so that is the transform to follow.
  EXPECT_EQ(running->FollowingTarget(), &auraPoint->GetTransform());
  EXPECT_EQ(running->GetGameObject().Layer(), 9);

  model->SetBuffs({buff});
  EXPECT_EQ(model->CacheEffects().at(buff->GetKey())[0].Get(), running) << "a kept buff keeps its instance";
  // A negative destroyTime means no end has been set. Removing the buff must raise it to 0 or
  // more, which is read below before any world step.
  EXPECT_LT(running->destroyTime, 0);

  model->SetBuffs({});
  EXPECT_EQ(model->CacheEffects().count(buff->GetKey()), 0u);
  EXPECT_GE(running->destroyTime, 0) << "told to end";

  auto plain = Named<Skill>("Plain");
  Varkendel::GameInstance::AddSkills(std::vector<BaseSkill*>{plain.get()});
  model->SetBuffs({CharacterBuff::Create(BuffType::SkillBuff, plain->DataId(), 1)});
  // The whole map must be empty, so the removed buff's entry must be gone and the plain skill must
  // not leave an entry with an empty list.
  EXPECT_TRUE(model->CacheEffects().empty()) << "a buff without effects gets no entry";
}

// Fps turns off the listed renderers and leaves the cape on, Invisible turns off both, and Visible
// brings both back.
TEST_F(CharacterModelTest, VisibleStateHidesTheGroupsItNames) {
  Engine::GameObject* cape = Child(model->GetGameObject(), "Cape");
  Engine::GameObject* head = Child(model->GetGameObject(), "HeadMesh");
  auto* headRenderer = head->AddComponent<Engine::Renderer>();
  model->hiddingObjects = {cape};
  model->fpsHiddingRenderers = {headRenderer};
  struct Case {
    Varkendel::EVisibleState state;
    bool capeOn;
    bool headOff;
  };
  // Each case differs from the one before it, because setting an unchanged state applies nothing.
  for (const Case& c :
       {Case{Varkendel::EVisibleState::Fps, true, true}, Case{Varkendel::EVisibleState::Invisible, false, true},
        Case{Varkendel::EVisibleState::Visible, true, false}}) {
    model->SetVisibleState(c.state);
    EXPECT_EQ(cape->ActiveSelf(), c.capeOn);
    EXPECT_EQ(headRenderer->forceRenderingOff, c.headOff);
  }
  // An unchanged state applies nothing: what was changed by hand stays.
  cape->SetActive(false);
  model->SetVisibleState(Varkendel::EVisibleState::Visible);
  EXPECT_FALSE(cape->ActiveSelf());
}

TEST_F(CharacterModelTest, RegistrationHelpersNameThePointAfterItsObjectAndWarnWithoutAModel) {
  auto* effectSetter = auraPoint->AddComponent<Varkendel::EffectContainerSetter>();
  effectSetter->ApplyToCharacterModel(model);
  // The fixture already registers a Chest entry with this transform, so applying the setter must
  // leave one entry, not two.
  ASSERT_EQ(model->effectContainers.size(), 1u) << "the entry for this point is replaced";
  EXPECT_EQ(model->effectContainers[0].effectSocket, "Chest");

  Engine::GameObject* back = Child(model->GetGameObject(), "Back");
  auto* equipmentSetter = back->AddComponent<Varkendel::EquipmentContainerSetter>();
  equipmentSetter->defaultModel = bareHead;
  equipmentSetter->ApplyToCharacterModel(model);
  // The fixture sets up four equipment containers, and Back is the fifth, appended at the end.
  ASSERT_EQ(model->equipmentContainers.size(), 5u);
  EXPECT_EQ(model->equipmentContainers.back().equipSocket, "Back");
  EXPECT_EQ(model->equipmentContainers.back().defaultModel, bareHead);

  Engine::LogCapture log;
  // The effect setter goes first because the check on Entries()[0] expects its tag, made of the
  // object name and the setter's type.
  effectSetter->ApplyToCharacterModel(nullptr);
  equipmentSetter->ApplyToCharacterModel(nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Cannot find game entity model"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Cannot find character model"));
  EXPECT_EQ(log.Entries()[0].tag, "Chest (EffectContainerSetter)");
}

}  // namespace
}  // namespace ModelTesting
