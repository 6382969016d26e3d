/*
 * Follows pooled objects through their life: PoolSystem copies a template, hands the copies out
 * through GetInstance and takes them back through PushBack. A pool belongs to one template in one
 * world, and QueuedCount gives the number of instances waiting in it, or -1 where the template has
 * no pool. An instance remembers its template, which is how a push back finds the right pool. The
 * tests also cover refused and repeated push backs, destroyed instances, and delayed push backs
 * that run on the world's time.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "base/physics/ControlComponentKinds.h"
#include "base/pools/PoolDescriptor.h"
#include "base/pools/PoolSystem.h"
#include "engine/assets/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Varkendel {
namespace {

using Engine::GameObject;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Quaternion;
using Engine::Vector3;

// A pooled object that counts what the pool asks of it.
class CountingEffect : public PoolDescriptor {
 public:
  // Grows only when a push back reaches the hook, so a refused or repeated one shows as an
  // unchanged count.
  int32_t pushBackHooks = 0;
  int32_t enables = 0;
  void OnEnable() override { ++enables; }

  template <class V>
  void Fields(V& v) {
    // The counters are left out of the visited fields: they are run-time tallies and not authored
    // data like poolSize.
    PoolDescriptor::Fields(v);
  }

 protected:
  void OnPushBack() override { ++pushBackHooks; }
};

// Another pooled kind, to ask for the wrong one.
class OtherEffect : public PoolDescriptor {};

void RegisterTestKinds() {
  RegisterControlComponentKinds();
  // The fixture's constructor runs for each test, but these two kinds need registering only once
  // in the process.
  static std::once_flag once;
  std::call_once(once, [] {
    Engine::Content::RegisterComponent<CountingEffect>("CountingEffect");
    Engine::Content::RegisterComponent<OtherEffect>("OtherEffect");
  });
}

class PoolSystemTest : public ::testing::Test {
 protected:
  PoolSystemTest() { RegisterTestKinds(); }
  // The destructor's body runs before the members are destroyed, so the world and its scope are
  // still there when the pools are cleared.
  ~PoolSystemTest() override { PoolSystem::Clear(); }

  // A template kept inactive, as the content store keeps its prototypes.
  CountingEffect* MakeTemplate(int32_t poolSize, const std::string& name = "Spark") {
    GameObject* go = GameObject::Create(world, name);
    // Made inactive before the component is added, so that adding it does not enable the template.
    go->SetActive(false);
    auto* effect = go->AddComponent<CountingEffect>();
    effect->poolSize = poolSize;
    // One counter serves all templates of a test, so a test that makes several resets it in
    // between.
    effect->onInitPrefab.Add([this] { ++initPrefabEvents; });
    return effect;
  }
  CountingEffect* Take(CountingEffect* prefab) { return PoolSystem::GetInstance(prefab); }

  Engine::World world;
  Engine::World::Scope scope{world};
  int32_t initPrefabEvents = 0;
};

TEST_F(PoolSystemTest, InitPoolMakesPoolSizeInactiveInstancesOnce) {
  for (int32_t size : {0, 1, 3}) {
    CountingEffect* prefab = MakeTemplate(size);
    initPrefabEvents = 0;
    PoolSystem::InitPool(prefab);
    // The second call must neither raise the event again nor add instances: a size of 3 stays 3
    // and does not become 6.
    PoolSystem::InitPool(prefab);
    EXPECT_EQ(initPrefabEvents, 1) << size;
    EXPECT_EQ(PoolSystem::QueuedCount(prefab), size);
    std::set<CountingEffect*> taken;
    for (int32_t i = 0; i < size; ++i) {
      CountingEffect* instance = Take(prefab);
      ASSERT_NE(instance, nullptr);
      EXPECT_NE(instance, prefab);
      EXPECT_EQ(instance->ObjectPrefab(), prefab);
      // The template has no template of its own. That null is what makes a push back of the
      // template itself be refused.
      EXPECT_EQ(instance->ObjectPrefab()->ObjectPrefab(), nullptr);
      // The set drops repeats, so its size at the end shows that the pool gave out distinct
      // instances.
      taken.insert(instance);
    }
    EXPECT_EQ(taken.size(), static_cast<size_t>(size));
    EXPECT_EQ(PoolSystem::QueuedCount(prefab), 0);
  }
}

TEST_F(PoolSystemTest, GetInstancePlacesActivatesAndStartsTheInstance) {
  CountingEffect* prefab = MakeTemplate(1);
  int32_t gets = 0;
  prefab->onGetInstance.Add([&] { ++gets; });
  const Vector3 at{1, 2, 3};
  const Quaternion turn = Quaternion::Euler(0, 90, 0);
  CountingEffect* instance = PoolSystem::GetInstance(prefab, at, turn);
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(initPrefabEvents, 1);  // the pool was made on first use
  EXPECT_TRUE(instance->GetGameObject().ActiveSelf());
  // The instance waits inactive in the pool, so being handed out is its one activation.
  EXPECT_EQ(instance->enables, 1);
  EXPECT_NEAR(Vector3::Distance(instance->GetTransform().Position(), at), 0, 1e-5f);
  EXPECT_NEAR(Quaternion::Angle(instance->GetTransform().Rotation(), turn), 0, 1e-3f);
  EXPECT_EQ(instance->poolSize, 1);  // authored fields are copied
  EXPECT_EQ(gets, 0);                // listeners of the template stay on the template
  EXPECT_FALSE(prefab->GetGameObject().ActiveSelf());

  // Added after the first hand-out, so only the second one is counted.
  instance->onGetInstance.Add([&] { ++gets; });
  instance->PushBack();
  EXPECT_FALSE(instance->GetGameObject().ActiveSelf());
  EXPECT_EQ(instance->pushBackHooks, 1);
  // Through the interface pointer the wanted kind cannot be deduced and has to be named.
  CountingEffect* again = PoolSystem::GetInstance<CountingEffect>(static_cast<IPoolDescriptor*>(prefab));
  ASSERT_EQ(again, instance);
  EXPECT_EQ(gets, 1);
  // Taken without a position, the instance is put at zero and does not keep (1, 2, 3) from its
  // earlier use.
  EXPECT_NEAR(Vector3::Distance(again->GetTransform().Position(), Vector3::zero), 0, 1e-5f);
}

TEST_F(PoolSystemTest, AnotherKindIsNullButTakenOut) {
  CountingEffect* prefab = MakeTemplate(1);
  // The instance leaves the queue before its kind is known to the caller, so the count falls from
  // 1 to 0 although the result is null.
  EXPECT_EQ(PoolSystem::GetInstance<OtherEffect>(static_cast<IPoolDescriptor*>(prefab)), nullptr);
  EXPECT_EQ(PoolSystem::QueuedCount(prefab), 0);
  // The queue is empty by now, so this call makes a new instance, which comes back active.
  IPoolDescriptor* any = PoolSystem::GetInstance(static_cast<IPoolDescriptor*>(prefab));
  ASSERT_NE(any, nullptr);
  EXPECT_TRUE(any->PoolObject()->ActiveSelf());
}

TEST_F(PoolSystemTest, HandsOutTheLongestWaitingInstance) {
  CountingEffect* prefab = MakeTemplate(3);
  CountingEffect* a = Take(prefab);
  CountingEffect* b = Take(prefab);
  CountingEffect* c = Take(prefab);
  // The order of return, b, a, c, differs from the order of taking. A stack would hand out c, a,
  // b, and a pool going by creation order a, b, c.
  b->PushBack();
  a->PushBack();
  c->PushBack();
  EXPECT_EQ(Take(prefab), b);
  EXPECT_EQ(Take(prefab), a);
  EXPECT_EQ(Take(prefab), c);
}

TEST_F(PoolSystemTest, GrowsPastPoolSizeAndKeepsTheExtraInstances) {
  CountingEffect* prefab = MakeTemplate(2);
  std::vector<CountingEffect*> first;
  // Two instances come from the filled pool and three are made on demand.
  for (int i = 0; i < 5; ++i) first.push_back(Take(prefab));
  EXPECT_EQ(std::set<CountingEffect*>(first.begin(), first.end()).size(), 5u);
  for (CountingEffect* e : first) e->PushBack();
  // poolSize sets how many are made at the start and is no upper limit: all five stay.
  EXPECT_EQ(PoolSystem::QueuedCount(prefab), 5);
  for (CountingEffect* e : first) EXPECT_EQ(Take(prefab), e);
  EXPECT_NE(Take(prefab), nullptr);  // a sixth is made on demand
}

TEST_F(PoolSystemTest, EmptyPoolMakesNewInstancesUntilSomeComeBack) {
  CountingEffect* prefab = MakeTemplate(0);
  CountingEffect* a = Take(prefab);
  CountingEffect* b = Take(prefab);
  ASSERT_NE(a, nullptr);
  // With nothing queued, two takes in a row must make two different objects.
  EXPECT_NE(a, b);
  a->PushBack();
  EXPECT_EQ(Take(prefab), a);
}

// A second push back, by the object itself or straight to the pool, would hand it to two users.
TEST_F(PoolSystemTest, PushedBackTwiceIsQueuedOnce) {
  // Both routes are tried: the object's own push back and the direct call to the pool.
  for (bool throughThePool : {false, true}) {
    CountingEffect* prefab = MakeTemplate(0);
    CountingEffect* a = Take(prefab);
    a->PushBack();
    // Capturing starts after the first, valid push back, so the one warning counted belongs to the
    // second.
    LogCapture log;
    if (throughThePool) PoolSystem::PushBack(a);
    else a->PushBack();
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(
        LogLevel::Warning, "[PoolSystem] Cannot push back (Spark (GameObject)). The instance is already in its pool"));
    EXPECT_EQ(PoolSystem::QueuedCount(prefab), 1);
    EXPECT_EQ(a->pushBackHooks, 1);
    EXPECT_EQ(Take(prefab), a);
    // Were the instance queued twice, this second take would return it again while it is already
    // in use.
    EXPECT_NE(Take(prefab), a);
  }
}

TEST_F(PoolSystemTest, RefusedPushBacksWarnAndLeaveTheObjectActive) {
  struct Case {
    const char* name;
    bool clearFirst;
    bool onTemplate;  // push back something with no template of its own
    std::string warning;
  };
  const std::vector<Case> cases = {
      {"no prefab", false, true, "[PoolSystem] Cannot push back (Spark (GameObject)). The instance's prefab is empty"},
      {"after clear", true, false,
       "[PoolSystem] Cannot push back (Spark (GameObject)). The instance's prefab does not initailized yet."},
  };
  for (const Case& c : cases) {
    CountingEffect* prefab = MakeTemplate(1);
    CountingEffect* target = Take(prefab);
    if (c.onTemplate) {
      target = prefab;
      // The template is inactive by default, so it is switched on first; otherwise the check that
      // a refused object stays active could not hold.
      prefab->GetGameObject().SetActive(true);
    }
    // Removes the pool while the instance is in use. The instance still knows its template, but
    // that template no longer has a pool.
    if (c.clearFirst) PoolSystem::Clear();
    LogCapture log;
    PoolSystem::PushBack(target);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning)) << c.name;
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << c.name;
    EXPECT_TRUE(target->GetGameObject().ActiveSelf()) << c.name;
  }
}

TEST_F(PoolSystemTest, WarningNamesNothingWhenThereIsNoObject) {
  // A pooled class implementing the interface itself, with no scene object.
  struct Detached : IPoolDescriptor {
    IPoolDescriptor* ObjectPrefab() const override { return nullptr; }
    void SetObjectPrefab(IPoolDescriptor*) override {}
    // Nothing to name: the warning below must leave its parentheses empty instead of reading a
    // name through this null.
    Engine::GameObject* PoolObject() const override { return nullptr; }
    Engine::Transform* PoolTransform() const override { return nullptr; }
    int32_t PoolSize() const override { return 0; }
    void InitPrefab() override {}
    void OnGetInstance() override {}
  } detached;
  LogCapture log;
  PoolSystem::PushBack(&detached);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[PoolSystem] Cannot push back (). The instance's prefab is empty"));
}

TEST_F(PoolSystemTest, ClearDestroysQueuedInstancesOnlyAndAPoolCanComeBack) {
  CountingEffect* prefab = MakeTemplate(2);
  CountingEffect* inUse = Take(prefab);
  // A Ref reads as null once its object is destroyed, whereas a raw pointer would be left
  // dangling.
  Engine::Ref<CountingEffect> queued = Take(prefab);
  queued->PushBack();
  PoolSystem::Clear();
  EXPECT_EQ(PoolSystem::QueuedCount(prefab), -1);
  // The queued instance is looked at after a step, by which time its destruction has taken effect.
  world.Step(0.02f);
  EXPECT_TRUE(queued.IsNull());
  Engine::Ref<CountingEffect> stillHere = inUse;
  ASSERT_FALSE(stillHere.IsNull());

  // The new pool starts with two instances. The one still in use finds it through the same
  // template and joins them, which makes three.
  PoolSystem::InitPool(prefab);
  LogCapture log;
  inUse->PushBack();
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
  EXPECT_FALSE(inUse->GetGameObject().ActiveSelf());
  EXPECT_EQ(PoolSystem::QueuedCount(prefab), 3);
}

TEST_F(PoolSystemTest, NullTemplateIsIgnored) {
  PoolSystem::InitPool(nullptr);
  // The cast picks the overload that takes the interface; the next call goes through the one for a
  // concrete kind with a position and rotation.
  EXPECT_EQ(PoolSystem::GetInstance<CountingEffect>(static_cast<IPoolDescriptor*>(nullptr)), nullptr);
  EXPECT_EQ(PoolSystem::GetInstance(static_cast<CountingEffect*>(nullptr), Vector3::one, Quaternion::identity),
            nullptr);
  PoolSystem::PushBack(nullptr);
  // Null has no pool, so it gives the same -1 as an unknown template.
  EXPECT_EQ(PoolSystem::QueuedCount(nullptr), -1);
}

TEST_F(PoolSystemTest, InstancesDestroyedWhileQueuedAreNeverHandedOut) {
  CountingEffect* prefab = MakeTemplate(2);
  CountingEffect* a = Take(prefab);
  CountingEffect* b = Take(prefab);
  a->PushBack();
  b->PushBack();
  // a was pushed back first and is next in line, so the following take would return it if
  // destroyed entries were not skipped.
  Engine::Destroy(&a->GetGameObject());
  world.Step(0.02f);
  EXPECT_EQ(Take(prefab), b);
  // The queue is used up: a is gone and b is in use, so a new instance has to be made.
  CountingEffect* fresh = Take(prefab);
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(fresh->GetGameObject().IsDestroyed());
}

TEST_F(PoolSystemTest, DelayedPushBackFollowsGameTime) {
  struct Case {
    float timeScale;
    float delay;
    float realBefore;  // real seconds stepped that stay short of the delay
    float realAfter;   // real seconds stepped that pass it
  };
  // The delay counts in game seconds. At scale 0.5 a delay of 1 takes 2 real seconds: 1.8 real
  // seconds give 0.9, still short, and 0.4 more bring it to 1.1. The last case shows that a delay
  // of 0 leaves the object active when the call returns and ends its use in the next step.
  for (const Case& c : {Case{1, 1, 0.9f, 0.2f}, Case{0.5f, 1, 1.8f, 0.4f}, Case{1, 0, 0, 0.02f}}) {
    world.GetTime().timeScale = c.timeScale;
    CountingEffect* prefab = MakeTemplate(1);
    CountingEffect* instance = Take(prefab);
    instance->PushBack(c.delay);
    world.StepSeconds(c.realBefore, 0.02f);
    EXPECT_TRUE(instance->GetGameObject().ActiveSelf()) << c.timeScale << " " << c.delay;
    world.StepSeconds(c.realAfter, 0.02f);
    EXPECT_FALSE(instance->GetGameObject().ActiveSelf()) << c.timeScale << " " << c.delay;
    EXPECT_EQ(instance->pushBackHooks, 1);
    EXPECT_EQ(PoolSystem::QueuedCount(prefab), 1);
  }
}

TEST_F(PoolSystemTest, AnEarlierPushBackDropsThePendingDelayedOne) {
  CountingEffect* prefab = MakeTemplate(1);
  CountingEffect* instance = Take(prefab);
  // Due at 1.0 s. The immediate push back comes at 0.2 s, and the 1.5 s stepped afterwards run
  // past the old due time during the next use.
  instance->PushBack(1.0f);
  world.StepSeconds(0.2f, 0.02f);
  instance->PushBack();
  ASSERT_EQ(Take(prefab), instance);  // in its next use
  world.StepSeconds(1.5f, 0.02f);
  EXPECT_TRUE(instance->GetGameObject().ActiveSelf());
  // A second hook call would mean that the old timer had fired.
  EXPECT_EQ(instance->pushBackHooks, 1);
}

// A timer from an earlier use stays dropped whatever way that use ended.
TEST_F(PoolSystemTest, AStaleDelayedPushBackNeverEndsTheNextUse) {
  CountingEffect* prefab = MakeTemplate(1);
  CountingEffect* instance = Take(prefab);
  instance->PushBack(1.0f);
  world.StepSeconds(0.2f, 0.02f);
  PoolSystem::PushBack(instance);  // straight to the pool, past the object's own push back
  ASSERT_EQ(Take(prefab), instance);
  world.StepSeconds(1.5f, 0.02f);
  EXPECT_TRUE(instance->GetGameObject().ActiveSelf());
  // The instance is still out, so nothing waits in the pool.
  EXPECT_EQ(PoolSystem::QueuedCount(prefab), 0);
}

TEST_F(PoolSystemTest, RebuildMakesFreshPoolsOfTheGivenTemplatesOnly) {
  CountingEffect* kept = MakeTemplate(2, "Kept");
  CountingEffect* dropped = MakeTemplate(1, "Dropped");
  // This pool exists before the rebuild, so the -1 below shows that it was removed and not merely
  // never made.
  PoolSystem::InitPool(dropped);
  CountingEffect* inUse = Take(kept);
  // The null entry is skipped. The kept template gets its full two instances again, even though
  // one of the old ones is still out.
  PoolSystem::Rebuild(std::vector<IPoolDescriptor*>{kept, nullptr});
  EXPECT_EQ(PoolSystem::QueuedCount(kept), 2);
  EXPECT_EQ(PoolSystem::QueuedCount(dropped), -1);
  EXPECT_NE(Take(kept), inUse);  // an instance out of the old pool is not among the new ones
}

TEST_F(PoolSystemTest, EachWorldHasItsOwnPools) {
  CountingEffect* prefab = MakeTemplate(2);
  PoolSystem::InitPool(prefab);
  {
    // While this scope lasts the other world is the current one, and the same template has no pool
    // there. When the block ends the first world is current again with its pool untouched.
    Engine::World other;
    Engine::World::Scope otherScope{other};
    EXPECT_EQ(PoolSystem::QueuedCount(prefab), -1);
  }
  EXPECT_EQ(PoolSystem::QueuedCount(prefab), 2);
}

}  // namespace
}  // namespace Varkendel
