// The presentation helpers on live characters of a host and a client: the death sound, the
// upper-body pitch and the alliance markers, as the client shows them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "entities/MonsterTestKit.h"
#include "entities/presentation/CharacterAllianceIndicator.h"
#include "entities/presentation/CharacterDeathSoundComponent.h"
#include "entities/presentation/CharacterPitchIK.h"
#include "support/FakePlayerController.h"

namespace {

using MonsterTest::BasePlayerCharacterEntity;
using MonsterTest::MonsterCharacterEntity;
using Varkendel::CharacterAllianceIndicator;
using Varkendel::CharacterDeathSoundComponent;
using Varkendel::CharacterPitchIK;

// Creates the object in the parent's own world, so the helper does not depend on which world is
// current.
Engine::GameObject* Child(Engine::GameObject& parent, const char* name) {
  Engine::GameObject* go = Engine::GameObject::Create(parent.GetWorld(), name);
  go->GetTransform().SetParent(&parent.GetTransform(), false);
  return go;
}

// The markers below a character: owning, ally, enemy, neutral, each hidden at first.
void AddMarkers(Engine::GameObject& character) {
  Engine::GameObject* holder = Child(character, "Markers");
  auto* indicator = holder->AddComponent<CharacterAllianceIndicator>();
  // Pairs the address of each indicator field with a name, so one loop can create the marker and
  // store it in the right field.
  for (auto [field, name] :
       {std::pair{&indicator->owningIndicator, "Owning"}, std::pair{&indicator->allyIndicator, "Ally"},
        std::pair{&indicator->enemyIndicator, "Enemy"}, std::pair{&indicator->neutralIndicator, "Neutral"}}) {
    Engine::GameObject* marker = Child(*holder, name);
    // Starting hidden means that a letter in Shown proves the indicator switched that marker on.
    marker->SetActive(false);
    *field = marker;
  }
}

// Changes are made to the host's characters and mostly checked on the client's copies, after
// enough frames for them to arrive.
class PresentationCharacterTest : public ::testing::Test {
 protected:
  MonsterTest::MonsterWorlds w;
  uint32_t wolfId = 0;
  uint32_t playerId = 0;
  MonsterCharacterEntity* wolf = nullptr;  // the host's
  BasePlayerCharacterEntity* player = nullptr;
  MonsterCharacterEntity* clientWolf = nullptr;
  BasePlayerCharacterEntity* clientPlayer = nullptr;
  // Stands for the local player on the client. The markers are judged from its character, so
  // clearing that character hides them.
  TestSupport::FakePlayerController* controller = nullptr;

  void SetUp() override {
    w.activity = false;
    // Both configure functions are set before Start and the spawns, so the wolves and players
    // under test come with these components.
    w.configureMonster = [](MonsterCharacterEntity& monster) {
      Engine::GameObject& go = monster.GetGameObject();
      auto* source = go.AddComponent<Engine::AudioSource>();
      auto* death = go.AddComponent<CharacterDeathSoundComponent>();
      death->audioSource = source;
      death->volume = 0.8f;
      // The clip lasts 0.5 seconds: longer than the three frames after which a test looks, shorter
      // than the 0.6 seconds it waits between rows.
      death->soundData.randomAudioClips = {Engine::MakeAudioClip("Howl", 0.5f)};
      go.AddComponent<Engine::Animator>();
      auto* pitch = go.AddComponent<CharacterPitchIK>();
      pitch->axis = CharacterPitchIK::Axis::X;
      // Allows 40 degrees either way, which in angles from 0 to 360 means 0 to 40 and 320 to 360.
      pitch->maxAngle = 40;
      pitch->pitchBone = &Child(go, "Chest")->GetTransform();
      AddMarkers(go);
    };
    w.configurePlayer = [](BasePlayerCharacterEntity& p) { AddMarkers(p.GetGameObject()); };
    ASSERT_TRUE(w.Start());
    wolf = w.SpawnMonster({0, 0, 0}, &wolfId);
    // The player stands 29 units from the wolf, just inside marker range; a later move of 2 units
    // is enough to leave it.
    player = w.SpawnPlayer({0, 0, 29}, w.worlds.ClientConnection(), "p1", &playerId);
    ASSERT_TRUE(wolf && player);
    clientWolf = w.worlds.client.Find<MonsterCharacterEntity>(wolfId);
    clientPlayer = w.worlds.client.Find<BasePlayerCharacterEntity>(playerId);
    ASSERT_TRUE(clientWolf && clientPlayer);
    // The controller belongs to the client, so it is registered and created with that world
    // current.
    Engine::World::Scope scope(w.worlds.client.world);
    TestSupport::FakePlayerController::Register();
    controller = Engine::GameObject::Create(w.worlds.client.world, "Controller")
                     ->AddComponent<TestSupport::FakePlayerController>();
    controller->SetPlayerCharacterEntity(clientPlayer);
  }
  // Runs at once and does not step the clock, so a caller must step it before looking at the
  // client.
  void OnHost(const std::function<void()>& fn) {
    Engine::World::Scope scope(w.worlds.host.world);
    fn();
  }
  static Engine::AudioSource* DeathSource(MonsterCharacterEntity* m) {
    return m->GetGameObject().GetComponent<Engine::AudioSource>();
  }
  static CharacterAllianceIndicator* Markers(Varkendel::CharacterEntity* c) {
    return c->GetGameObject().GetComponentInChildren<CharacterAllianceIndicator>(true);
  }
  // The markers shown, as one letter each (O, A, E, N) in that order.
  static std::string Shown(Varkendel::CharacterEntity* c) {
    // ActiveSelf reads the marker's own flag, whatever the state of its parents. Two letters at
    // once would mean that two relations are shown together.
    CharacterAllianceIndicator* m = Markers(c);
    std::string shown;
    if (m->owningIndicator->ActiveSelf()) shown += "O";
    if (m->allyIndicator->ActiveSelf()) shown += "A";
    if (m->enemyIndicator->ActiveSelf()) shown += "E";
    if (m->neutralIndicator->ActiveSelf()) shown += "N";
    return shown;
  }
};

TEST_F(PresentationCharacterTest, TheDeathSoundPlaysOncePerDeathAndNeverOnRespawn) {
  Engine::AudioSource* source = DeathSource(clientWolf);
  w.worlds.clock.StepFrames(3);
  EXPECT_FALSE(source->IsPlaying()) << "alive: nothing";
  struct Row {
    const char* what;
    int32_t hp;
    bool sounds;
  };
  // The rows build on each other and must keep their order: the second sets zero health on a wolf
  // already dead, the third revives it, and the last shows that a new death sounds again.
  for (const Row& row : std::vector<Row>{
           {"dies", 0, true}, {"stays dead", 0, false}, {"respawns", 100, false}, {"dies again", 0, true}}) {
    SCOPED_TRACE(row.what);
    OnHost([&] { wolf->SetCurrentHp(row.hp); });
    w.worlds.clock.StepFrames(3);
    EXPECT_EQ(source->IsPlaying(), row.sounds);
    if (row.sounds) {
      EXPECT_EQ(source->clip->name, "Howl");
      EXPECT_FLOAT_EQ(source->volume, 0.8f);
    }
    // The clip has ended by now, so a source found playing in the next row must have been started
    // by that row.
    w.worlds.clock.StepSeconds(0.6f);  // past the clip
  }
  // A character without a source or clips plays nothing and reports nothing.
  auto* bare = Engine::GameObject::Create(w.worlds.client.world, "Bare")->AddComponent<CharacterDeathSoundComponent>();
  bare->PlaySound();
}

// Angles run from 0 to 360, with those from 180 up counting as negative turns.
TEST(CharacterPitchClampTest, APitchBeyondTheMaximumAngleIsClampedEitherWay) {
  struct Row {
    float pitch, maxAngle, expected;
  };
  // With a limit of 40, 60 comes back as 40, while 200 and 300 come back as 320, which is 360 -
  // 40. The limits themselves pass unchanged, 180 falls to the negative side, and a limit of 0
  // means no clamping, so 200 stays 200.
  for (const Row& row : std::vector<Row>{{300, 40, 320},
                                         {200, 40, 320},
                                         {60, 40, 40},
                                         {330, 40, 330},
                                         {30, 40, 30},
                                         {320, 40, 320},
                                         {40, 40, 40},
                                         {180, 40, 320},
                                         {200, 0, 200}}) {
    SCOPED_TRACE(testing::Message() << row.pitch << " with " << row.maxAngle);
    EXPECT_FLOAT_EQ(CharacterPitchIK::ClampPitch(row.pitch, row.maxAngle), row.expected);
  }
}

TEST_F(PresentationCharacterTest, TheChestTakesTheClampedPitchAfterEachEvaluationWhileAlive) {
  auto* pitch = clientWolf->GetGameObject().GetComponent<CharacterPitchIK>();
  Engine::Transform& chest = pitch->pitchBone->GetTransform();
  auto* animator = clientWolf->GetGameObject().GetComponent<Engine::Animator>();
  // 300 is a turn of -60 degrees, beyond the wolf's limit of 40, so the client should end at -40,
  // written as 320.
  OnHost([&] { wolf->SetPitch(300); });
  // Gives the pitch time to reach the client and the rotation time to settle; the checks on it
  // accept half a degree of difference.
  w.worlds.clock.StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(pitch->tempPitch, 320) << "clamped to 360 - 40";
  // Axis X with the inverse pitch: a turn of 320 degrees about X.
  EXPECT_LT(Engine::Quaternion::Angle(pitch->pitchRotation, Engine::Quaternion::Euler(320, 0, 0)), 0.5f);
  EXPECT_EQ(chest.LocalRotation(), Engine::Quaternion::identity) << "nothing before the animator's pass";
  // Raises the animator's event by hand. The chest is written in answer to it, so the turn is
  // applied after the animation has posed the bone and is not overwritten by it.
  animator->advanced.Invoke(0);
  EXPECT_LT(Engine::Quaternion::Angle(chest.LocalRotation(), Engine::Quaternion::Euler(320, 0, 0)), 0.5f);

  // Resets the chest, because the turn left from the living wolf would otherwise hide whether the
  // dead one is still written to.
  chest.SetLocalRotation(Engine::Quaternion::identity);
  OnHost([&] { wolf->SetCurrentHp(0); });
  w.worlds.clock.StepFrames(3);
  animator->advanced.Invoke(0);
  EXPECT_EQ(chest.LocalRotation(), Engine::Quaternion::identity) << "a dead character's chest is left alone";

  // Without a bone the pass does nothing; without an animator the component switches off.
  pitch->pitchBone = nullptr;
  animator->advanced.Invoke(0);
  Engine::World::Scope scope(w.worlds.client.world);
  auto* lone = Engine::GameObject::Create(w.worlds.client.world, "Lone");
  // The object has a character but no animator, so the missing animator is what makes the
  // component switch itself off.
  lone->AddComponent<Varkendel::MonsterCharacterEntity>();
  auto* orphan = lone->AddComponent<CharacterPitchIK>();
  // One frame gives the new component its first chance to notice what is missing.
  w.worlds.clock.StepFrames(1);
  EXPECT_FALSE(orphan->Enabled());
}

TEST_F(PresentationCharacterTest, TheMarkersShowTheRelationWithinRangeAtTheRepeatRate) {
  w.worlds.clock.StepFrames(2);
  EXPECT_EQ(Shown(clientPlayer), "O") << "the client's own character";
  EXPECT_EQ(Shown(clientWolf), "E") << "a wild wolf 29 units away is an enemy";
  EXPECT_EQ(Shown(wolf), "") << "the host's copy: this host has no own player to show it to";

  // Moves the client's copy alone, as the markers are worked out from positions in the client's
  // world.
  clientWolf->GetTransform().SetPosition({0, 0, -2});  // 31 units away
  // Hiding takes a single frame, whereas showing a marker again has to wait for the repeat rate.
  w.worlds.clock.StepFrames(1);
  EXPECT_EQ(Shown(clientWolf), "");
  clientWolf->GetTransform().SetPosition({0, 0, 0});
  w.worlds.clock.StepFrames(1);
  EXPECT_EQ(Shown(clientWolf), "") << "back in range, within the repeat rate of the last look";
  // Long enough for the next look, which finds the wolf in range again.
  w.worlds.clock.StepSeconds(0.5f);
  EXPECT_EQ(Shown(clientWolf), "E");

  OnHost([&] { wolf->Summon(player, SummonType::Skill, 1); });
  // Back at 29 units from the player, so the range cannot be what decides the next result.
  clientWolf->GetTransform().SetPosition({0, 0, 0});
  // Covers both the summon's way to the client and the wait for the next look, after which the
  // enemy marker has given way to the ally one.
  w.worlds.clock.StepSeconds(0.6f);
  EXPECT_EQ(Shown(clientWolf), "A") << "a summon of the local player is an ally";

  Engine::World::Scope scope(w.worlds.client.world);
  // Takes the local character away while the wolf stays in range and an ally, so the marker can
  // vanish for this reason alone.
  controller->entity = nullptr;
  w.worlds.clock.StepFrames(1);
  EXPECT_EQ(Shown(clientWolf), "") << "no local character: nothing";
}

}  // namespace
