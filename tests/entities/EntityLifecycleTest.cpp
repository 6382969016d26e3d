/*
 * Records the order in which an entity, its components, hooks and subscribers are called from
 * creation to destruction, and compares it with expected lists. A host and a client world run in
 * one process, each with its own log, so the same sequence can be checked on both. Where only a
 * later stretch matters, the log is cleared first, because earlier calls write to it too. Two
 * further tests cover objects shown by ownership and the id derived from the template's name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TextHash.h"
#include "entities/EntityTestTypes.h"
#include "support/HostClientWorlds.h"

namespace {

using EntityTest::ComponentA;
using EntityTest::ComponentB;
using EntityTest::OrderLog;
using EntityTest::TestEntity;

// The entity is added before its components, yet the components' lines come first in the expected
// lists, so call order between them does not follow the order of adding. The flag makes the entity
// switch off B while it wakes.
TestSupport::EntityTemplate LoggedTemplate() {
  return TestSupport::EntityTemplate{"Logged", [](Engine::GameObject& go) {
                                       go.AddComponent<TestEntity>()->disableSecondComponentOnAwake = true;
                                       go.AddComponent<ComponentA>();
                                       go.AddComponent<ComponentB>();
                                     }};
}

class EntityLifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestEntity::RegisterHooks();
    // The expected lists hold exactly one set of fixed update lines per frame, so a different
    // frame length would break the comparisons.
    worlds.clock.frameSeconds = 0.02f;  // one physics step per frame
    // Each world gets its own log, so the lines of the two peers stay apart although both run the
    // same code.
    worlds.host.world.RegisterSingle(&hostLog);
    worlds.client.world.RegisterSingle(&clientLog);
    ASSERT_TRUE(worlds.Start());
  }

  // Subscribers that log, added on both peers as soon as the entity exists there.
  static void Subscribe(TestEntity& e) {
    e.onSetup.Add([&e] { EntityTest::Note(e, "onSetup"); });
    e.onStart.Add([&e] { EntityTest::Note(e, "onStart"); });
    e.onUpdate.Add([&e] { EntityTest::Note(e, e.updatedThisFrame ? "onUpdate after the entity" : "onUpdate early"); });
    e.onLateUpdate.Add([&e] { EntityTest::Note(e, "onLateUpdate"); });
    e.onFixedUpdate.Add([&e] { EntityTest::Note(e, "onFixedUpdate"); });
  }

  // Declared before the worlds and so destroyed after them: entities that go down with their world
  // can still write to the logs.
  OrderLog hostLog, clientLog;
  TestSupport::HostClientWorlds worlds{{LoggedTemplate()}};
};

const std::vector<std::string> kCreation = {
    // Each component is woken and enabled, in the object's order, before the entity's own hook.
    "A.EntityAwake", "A.Enable", "B.EntityAwake", "B.Enable",
    // The entity's hook disables B before the first frame.
    "Entity.EntityAwake", "B.Disable", "Hook.Awake"};
const std::vector<std::string> kFirstFrame = {
    // B, disabled before the first frame, never starts.
    "A.EntityStart", "Entity.EntityStart", "onStart"};
// One whole frame: fixed update, update, then late update. Within each, the entity follows its
// components and the subscribers follow the entity. The mounting step falls between update and
// late update.
const std::vector<std::string> kFrameWithoutB = {
    "A.EntityFixedUpdate",      "Entity.EntityFixedUpdate", "onFixedUpdate",  //
    "A.EntityUpdate",           "Entity.EntityUpdate",      "onUpdate after the entity",
    "Entity.UpdateCarMounting",  //
    "A.EntityLateUpdate",       "Entity.EntityLateUpdate",  "onLateUpdate"};

std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST_F(EntityLifecycleTest, AClientOwnedEntityRunsTheSameOrderOnBothPeers) {
  // The client's copy is made by its template as the spawn arrives; subscribe there at once.
  worlds.client.manager->onObjectSetUp.Add([](Engine::NetworkIdentity& id) {
    if (auto* e = id.GetGameObject().GetComponent<TestEntity>()) Subscribe(*e);
  });
  Engine::GameObject* go = LoggedTemplate().Build(worlds.host.world);
  auto* hostEntity = go->GetComponent<TestEntity>();
  // The object is built but not yet spawned, so the whole creation sequence has run without the
  // network and without a frame.
  EXPECT_EQ(hostLog.lines, kCreation);
  Subscribe(*hostEntity);
  {
    Engine::World::Scope scope(worlds.host.world);
    ASSERT_TRUE(worlds.host.manager->Spawn(*go, worlds.ClientConnection()));
  }
  // On the spawning peer creation comes before the network set-up.
  EXPECT_EQ(hostLog.lines, Concat({kCreation, {"onSetup"}}));
  const uint32_t id = hostEntity->ObjectId();
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return worlds.client.Find<TestEntity>(id) != nullptr; }));
  auto* clientEntity = worlds.client.Find<TestEntity>(id);
  EXPECT_TRUE(clientEntity->IsOwnerClient());
  EXPECT_FALSE(hostEntity->IsOwnerClient());
  // Unlike the host's log, this one has no onSetup line, and no frame has run for the copy yet.
  EXPECT_EQ(clientLog.lines, kCreation);

  hostLog.lines.clear();
  clientLog.lines.clear();
  worlds.clock.StepFrames(2);
  // The client's copy had not had its first frame when the logs were cleared, so its start lines
  // come before the two frames. The host's entity had already started while StepUntil was running,
  // which leaves only the two frames.
  EXPECT_EQ(clientLog.lines, Concat({kFirstFrame, kFrameWithoutB, kFrameWithoutB}));
  EXPECT_EQ(hostLog.lines, Concat({kFrameWithoutB, kFrameWithoutB}));
}

TEST_F(EntityLifecycleTest, AComponentEnabledLaterRunsEveryFrameButNeverStarts) {
  auto* entity = worlds.Spawn<TestEntity>(LoggedTemplate(), Engine::kNoConnection);
  ASSERT_NE(entity, nullptr);
  // Gets the first frame, the one in which starting happens, out of the way while B is still
  // disabled. Nothing subscribes in this test, so no subscriber lines are expected.
  worlds.clock.Step();
  auto* b = entity->GetGameObject().GetComponent<ComponentB>();
  hostLog.lines.clear();
  b->SetComponentEnabled(true);
  b->SetComponentEnabled(true);  // the same value: no second notice
  worlds.clock.Step();
  // B takes its place between A and the entity, and there is no B.EntityStart line although B has
  // never been started.
  const std::vector<std::string> expected = {"B.Enable",  //
                                             "A.EntityFixedUpdate",
                                             "B.EntityFixedUpdate",
                                             "Entity.EntityFixedUpdate",  //
                                             "A.EntityUpdate",
                                             "B.EntityUpdate",
                                             "Entity.EntityUpdate",       //
                                             "Entity.UpdateCarMounting",  //
                                             "A.EntityLateUpdate",
                                             "B.EntityLateUpdate",
                                             "Entity.EntityLateUpdate"};
  EXPECT_EQ(hostLog.lines, expected);
  hostLog.lines.clear();
  b->SetComponentEnabled(false);
  b->SetComponentEnabled(false);
  // Read without a step in between: the notice is given inside SetComponentEnabled, and the
  // repeated call adds none.
  EXPECT_EQ(hostLog.lines, std::vector<std::string>{"B.Disable"});
}

TEST_F(EntityLifecycleTest, DestructionTellsEveryComponentEnabledOrNotThenTheEntityAndTheHook) {
  auto* entity = worlds.Spawn<TestEntity>(LoggedTemplate(), Engine::kNoConnection);
  ASSERT_NE(entity, nullptr);
  hostLog.lines.clear();
  {
    Engine::World::Scope scope(worlds.host.world);
    // B is disabled at this point and is told all the same. No Disable lines are expected, so a
    // component that lets go of things only when disabled would miss its destruction.
    worlds.host.world.DestroyImmediate(&entity->GetGameObject());
  }
  const std::vector<std::string> expected = {"A.EntityOnDestroy", "B.EntityOnDestroy", "Entity.EntityOnDestroy",
                                             "Hook.OnDestroy"};
  EXPECT_EQ(hostLog.lines, expected);
}

TEST_F(EntityLifecycleTest, OwnerObjectsShowOnlyOnTheOwnerAndNonOwnerObjectsEverywhereElse) {
  TestSupport::EntityTemplate withObjects{"WithObjects", [](Engine::GameObject& go) {
                                            auto* e = go.AddComponent<TestEntity>();
                                            // Created in the world of the object being built,
                                            // because the template runs on both peers and each
                                            // copy needs children of its own.
                                            auto* owner = Engine::GameObject::Create(go.GetWorld(), "Owner");
                                            auto* other = Engine::GameObject::Create(go.GetWorld(), "Other");
                                            owner->GetTransform().SetParent(&go.GetTransform());
                                            other->GetTransform().SetParent(&go.GetTransform());
                                            e->ownerObjects = {nullptr, owner};  // empty entries are skipped
                                            e->nonOwnerObjects = {other};
                                          }};
  worlds.Register(withObjects);
  uint32_t id = 0;
  auto* hostEntity = worlds.Spawn<TestEntity>(withObjects, worlds.ClientConnection(), &id);
  ASSERT_NE(hostEntity, nullptr);
  auto* clientEntity = worlds.client.Find<TestEntity>(id);
  // Index 1, since entry 0 is the null one. The client owns the entity, so the host counts as a
  // non-owner here.
  EXPECT_FALSE(hostEntity->ownerObjects[1]->ActiveSelf());
  EXPECT_TRUE(hostEntity->nonOwnerObjects[0]->ActiveSelf());
  EXPECT_TRUE(clientEntity->ownerObjects[1]->ActiveSelf());
  EXPECT_FALSE(clientEntity->nonOwnerObjects[0]->ActiveSelf());
}

TEST_F(EntityLifecycleTest, EntityIdIsTheTemplatesHashForEveryInstanceAndCannotBeSet) {
  auto* a1 = LoggedTemplate().Build(worlds.host.world)->GetComponent<TestEntity>();
  auto* a2 = LoggedTemplate().Build(worlds.host.world)->GetComponent<TestEntity>();
  auto* b = EntityTest::MoverTemplate("Other").Build(worlds.host.world)->GetComponent<TestEntity>();
  EXPECT_EQ(a1->EntityId(), a2->EntityId());
  // The id is worked out from the template's name, so instances built separately agree on it
  // without being told.
  EXPECT_EQ(a1->EntityId(), Engine::TextHash32("Logged"));
  EXPECT_NE(a1->EntityId(), b->EntityId());
  a1->SetEntityId(7);
  // The 7 was ignored; otherwise a1 would no longer match a2.
  EXPECT_EQ(a1->EntityId(), a2->EntityId());
}

}  // namespace
