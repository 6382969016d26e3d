/*
 * Checks the world and what lives in it: singles and services, time, dispatch, scenes, random
 * draws, events and the transform hierarchy. Awake runs inside AddComponent, while updates,
 * dispatched calls and the removal asked for by Destroy wait for Step, so it matters on which side
 * of a step a check stands. Static helpers such as Manager::Instance and Random work on the
 * current world, which a step or a World::Scope selects.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace Engine {
namespace {

// The shape every game manager has: a static Instance that resolves through the current world.
struct Manager : Behaviour {
  static Manager* Instance() { return World::Current().Single<Manager>(); }
  int value = 0;
  bool duplicate = false;
  void Awake() override {
    // The first manager to wake takes the place. A later one is refused and asks for its own
    // removal, but stays readable until the next step.
    if (!GetWorld().RegisterSingle(this)) {
      duplicate = true;
      Destroy(&GetGameObject());
    }
  }
  // Runs for a refused duplicate too; unregistering an object that does not hold the place changes
  // nothing, so the first manager keeps it.
  void OnDestroy() override { GetWorld().UnregisterSingle(this); }
};

TEST(World, TwoWorldsKeepTheirOwnInstances) {
  World host;
  World client;
  Manager* a = GameObject::Create(host, "m")->AddComponent<Manager>();
  Manager* b = GameObject::Create(client, "m")->AddComponent<Manager>();
  a->value = 1;
  b->value = 2;

  struct Probe : Behaviour {
    int seen = 0;
    // Names no world, so the value seen tells which world was current during the step.
    void Update() override { seen = Manager::Instance()->value; }
  };
  Probe* pa = GameObject::Create(host, "p")->AddComponent<Probe>();
  Probe* pb = GameObject::Create(client, "p")->AddComponent<Probe>();
  host.Step(0.01f);
  client.Step(0.01f);
  EXPECT_EQ(pa->seen, 1);
  EXPECT_EQ(pb->seen, 2);
  {
    // Outside a step, the scope makes the client's manager the one found.
    World::Scope scope(client);
    EXPECT_EQ(Manager::Instance(), b);
  }
  EXPECT_EQ(host.GetTime().frameCount, 1);
  EXPECT_EQ(client.GetTime().frameCount, 1);
}

TEST(World, SecondInstanceDestroysItself) {
  World world;
  Manager* first = GameObject::Create(world, "first")->AddComponent<Manager>();
  Manager* second = GameObject::Create(world, "second")->AddComponent<Manager>();
  EXPECT_TRUE(second->duplicate);
  world.Step(0.01f);
  EXPECT_EQ(world.Find("second"), nullptr);
  EXPECT_EQ(Manager::Instance(), first);
}

// Services that note their teardown: each must no longer find itself, nor the ones gone before.
struct TeardownLog {
  std::vector<std::string> lines;
};
// N makes each instantiation a type of its own and is the number it logs; StepOrder is its place
// in the step.
template <int N, int StepOrder>
struct NotingService : WorldService {
  World& world;
  TeardownLog* log = nullptr;
  explicit NotingService(World& w) : world(w) {}
  int Order() const override { return StepOrder; }
  ~NotingService() override {
    // Stays silent unless a test has attached a log.
    if (!log) return;
    // Looks itself up during its own destruction: the world must already have dropped the entry,
    // or the lookup would hand out a half-destroyed service.
    log->lines.push_back(std::to_string(N) + (world.FindService<NotingService>() ? " sees itself" : "") +
                         (world.FindService<NotingService<1, 5>>() ? " sees 1" : ""));
  }
};

TEST(World, ServicesAndSinglesAreKeptPerTypeAndServicesGoInReverseStepOrder) {
  using One = NotingService<1, 5>;  // made first, steps last
  using Two = NotingService<2, 0>;
  EXPECT_EQ(TypeIdOf<const One>(), TypeIdOf<One>());
  EXPECT_NE(TypeIdOf<One>(), TypeIdOf<Two>());
  // Declared before the block because the services write to it while the world is being destroyed.
  TeardownLog log;
  {
    World world;
    EXPECT_EQ(world.FindService<One>(), nullptr);
    auto& one = world.Service<One>();
    auto& two = world.Service<Two>();
    // A second request gives the service already made.
    EXPECT_EQ(&world.Service<One>(), &one);
    EXPECT_EQ(world.FindService<Two>(), &two);
    one.log = two.log = &log;

    int a = 0, b = 0;
    EXPECT_TRUE(world.RegisterSingle(&a));
    EXPECT_FALSE(world.RegisterSingle(&b));
    // Registering the holder again succeeds; only a different object is refused.
    EXPECT_TRUE(world.RegisterSingle(&a));
    EXPECT_EQ(world.Single<int>(), &a);
    EXPECT_EQ(world.Single<long>(), nullptr);
    world.UnregisterSingle(&b);  // not the registered one: no change
    EXPECT_EQ(world.Single<int>(), &a);
    world.UnregisterSingle(&a);
    EXPECT_EQ(world.Single<int>(), nullptr);
    EXPECT_TRUE(world.RegisterSingle(&b));
  }
  // Steps run Two (0) before One (5), so teardown takes One first. Reverse order of creation would
  // have given 2, 1.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"1", "2"}));
}

TEST(World, FixedStepsFollowScaledTime) {
  World world;
  struct Counter : Behaviour {
    int fixed = 0;
    float lastDelta = 0;
    void FixedUpdate() override {
      ++fixed;
      lastDelta = Time::DeltaTime();
    }
  };
  Counter* c = GameObject::Create(world, "c")->AddComponent<Counter>();
  world.Step(0.1f);
  // 0.1 s holds five fixed steps of 0.02 s.
  EXPECT_EQ(c->fixed, 5);
  // Inside FixedUpdate, DeltaTime gives the fixed step and not the 0.1 s of the frame.
  EXPECT_FLOAT_EQ(c->lastDelta, 0.02f);
  world.GetTime().timeScale = 0.5f;
  world.Step(0.1f);
  // Half speed turns 0.1 s into 0.05 s: two more fixed steps, with 0.01 s left over.
  EXPECT_EQ(c->fixed, 7);
  EXPECT_NEAR(world.GetTime().time, 0.15, 1e-6);
  EXPECT_NEAR(world.GetTime().unscaledTime, 0.2, 1e-6);
}

TEST(World, DispatchRunsBetweenFramesInOrder) {
  World world;
  std::vector<int> order;
  world.Dispatch([&] { order.push_back(1); });
  world.Dispatch([&] {
    order.push_back(2);
    world.Dispatch([&] { order.push_back(3); });  // waits for the next frame
  });
  world.Step(0.01f);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  world.Step(0.01f);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(World, ObjectsKeptAcrossSceneClose) {
  World world;
  Scene& level = world.CreateScene("Level");
  // New objects go into the active scene, so this must come before they are created.
  world.SetActiveScene(level);
  GameObject* kept = GameObject::Create(world, "kept");
  GameObject* child = GameObject::Create(world, "child");
  child->GetTransform().SetParent(&kept->GetTransform());
  GameObject::Create(world, "lost");
  // Called on the parent alone; the child has to move with it.
  world.DontDestroyOnLoad(*kept);
  world.CloseScene(level);
  EXPECT_NE(world.Find("kept"), nullptr);
  EXPECT_NE(world.Find("child"), nullptr);
  EXPECT_EQ(world.Find("lost"), nullptr);
  EXPECT_EQ(kept->GetScene(), &world.PersistentScene());
  EXPECT_EQ(child->GetScene(), &world.PersistentScene());
}

TEST(World, ScriptedRandomRecordsDraws) {
  World world;
  auto scripted = std::make_unique<ScriptedRandom>(std::vector<float>{0.25f, 1.0f});
  // SetRandom takes ownership, so this plain pointer is valid only while the world keeps the
  // source.
  ScriptedRandom* r = scripted.get();
  world.SetRandom(std::move(scripted));
  World::Scope scope(world);
  EXPECT_FLOAT_EQ(Random::Value(), 0.25f);
  // A scripted 1.0 maps to 10 + 1.0 * (20 - 10) = 20: the upper end of a float range can be drawn.
  EXPECT_FLOAT_EQ(Random::Range(10.0f, 20.0f), 20.0f);
  ASSERT_EQ(r->Draws().size(), 2u);
  EXPECT_EQ(r->Draws()[1].kind, ScriptedRandom::DrawKind::FloatRange);
}

TEST(World, RandomValueCoversItsRangeAndCryptoBytesAreNonZero) {
  RandomSource source(7);
  // Each starts at the opposite end, so the first draws replace both.
  float lo = 1, hi = 0;
  for (int i = 0; i < 20000; ++i) {
    const float v = source.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  // The fixed seed makes the outcome the same on each run. For even draws, the chance that 20,000
  // of them all miss the lowest thousandth is about 2 in a billion.
  EXPECT_LT(lo, 0.001f);
  EXPECT_GT(hi, 0.999f);
  EXPECT_EQ(source.Range(5, 5), 5);
  // Starts as zeros, so a byte left unwritten fails the check below.
  std::array<uint8_t, 256> bytes{};
  CryptoRandom::NonZeroBytes(bytes);
  for (uint8_t b : bytes) EXPECT_NE(b, 0);
}

// The draws of a seed are part of what saves and replays rely on: they stay these, bit for bit,
// and a copy of a source goes on with the same draws.
TEST(World, RandomSourceDrawsAreFixedForASeed) {
  // The fields stand in the order they are drawn. Each draw moves the source on, so adding,
  // dropping or moving one in the loop below changes the values expected after it.
  struct Case {
    uint32_t seed;
    std::array<float, 4> values;
    std::array<int32_t, 4> ints;
    int32_t wide;
    std::array<float, 2> floats;
    float reseededValue;
    int32_t reseededInt;
  };
  // Hex floats state the exact bits, which is why plain equality is used on them.
  const Case cases[] = {
      {5489u,
       {0x1.a12378p-1f, 0x1.1574f2p-3f, 0x1.cfc3f6p-1f, 0x1.ab864p-1f},
       {-747, 937, 826, -558},
       568478649,
       {-0x1.92c824p+0f, 0x1.596b98p+1f},
       0x1.0c157ap-1f,
       66},
      {20261226u,
       {0x1.0816bcp-1f, 0x1.7ed032p-4f, 0x1.5f9b72p-4f, 0x1.337bf4p-1f},
       {-327, -967, 406, 107},
       95600506,
       {0x1.8f028p+2f, -0x1.1cf8ecp-1f},
       0x1.f94d96p-1f,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    RandomSource source(c.seed);
    for (float v : c.values) EXPECT_EQ(source.Value(), v);
    // Copied after four draws. The source then goes on first, so a copy that shared its state
    // would not repeat the same integers.
    RandomSource copy(source);
    for (int32_t v : c.ints) EXPECT_EQ(source.Range(-1000, 1000), v);
    for (int32_t v : c.ints) EXPECT_EQ(copy.Range(-1000, 1000), v);
    // The widest span, 2^32 - 1, does not fit in a signed 32-bit integer.
    EXPECT_EQ(source.Range(INT32_MIN, INT32_MAX), c.wide);
    // The upper bound of an integer range is left out, so 3 is the only possible draw.
    EXPECT_EQ(source.Range(3, 4), 3);
    for (float v : c.floats) EXPECT_EQ(source.Range(-2.5f, 7.0f), v);
    source.Seed(c.seed + 1);
    EXPECT_EQ(source.Value(), c.reseededValue);
    EXPECT_EQ(source.Range(0, 100), c.reseededInt);
  }
  RandomSource byDefault;
  EXPECT_EQ(byDefault.Value(), cases[0].values[0]);
}

TEST(Events, ListenersRunInOrderAndMayRemoveThemselves) {
  Event<int> e;
  std::vector<int> seen;
  // Declared ahead so the listener can capture it by reference; Add fills it in before Invoke
  // reads it.
  Event<int>::Handle second = 0;
  e.Add([&](int v) { seen.push_back(v); });
  second = e.Add([&](int v) {
    seen.push_back(v * 10);
    // Removes the listener while it is running; the one after it must still be called in the same
    // round.
    e.Remove(second);
  });
  e.Add([&](int v) { seen.push_back(v * 100); });
  e.Invoke(1);
  e.Invoke(2);
  EXPECT_EQ(seen, (std::vector<int>{1, 10, 100, 2, 200}));
  EXPECT_EQ(e.Count(), 2u);
}

TEST(Transforms, HierarchyPoseAndSetParent) {
  World world;
  GameObject* parent = GameObject::Create(world, "p");
  GameObject* child = GameObject::Create(world, "c");
  Transform& pt = parent->GetTransform();
  Transform& ct = child->GetTransform();
  pt.SetPosition({10, 0, 0});
  pt.SetRotation(Quaternion::Euler(0, 90, 0));
  pt.SetLocalScale({2, 2, 2});
  ct.SetPosition({10, 0, 5});
  ct.SetParent(&pt);  // keeps the world pose
  EXPECT_TRUE((ct.Position() - Vector3(10, 0, 5)).magnitude() < 1e-4f);
  // The child lies 5 along world z. Undoing the parent's quarter turn makes that -5 along local x,
  // and the scale of 2 halves it to -2.5.
  EXPECT_TRUE((ct.LocalPosition() - Vector3(-2.5f, 0, 0)).magnitude() < 1e-4f);
  // The scale makes the point (2, 0, 0), the turn (0, 0, -2), and the parent's position is added
  // last.
  EXPECT_TRUE((pt.TransformPoint({1, 0, 0}) - Vector3(10, 0, -2)).magnitude() < 1e-4f);
  EXPECT_TRUE((pt.InverseTransformPoint({10, 0, -2}) - Vector3(1, 0, 0)).magnitude() < 1e-4f);
  EXPECT_TRUE((pt.Forward() - Vector3(1, 0, 0)).magnitude() < 1e-5f);
  ct.SetParent(nullptr, false);  // keeps the local pose
  // With no parent, the kept local position is the world position.
  EXPECT_TRUE((ct.Position() - Vector3(-2.5f, 0, 0)).magnitude() < 1e-4f);
  ct.SetParent(&pt, false);
  GameObject* grandchild = GameObject::Create(world, "g");
  grandchild->GetTransform().SetParent(&ct);
  EXPECT_EQ(pt.Find("c/g"), &grandchild->GetTransform());
  EXPECT_EQ(pt.Find("c/x"), nullptr);
  // FindDeep takes a bare name and looks below the direct children, where Find takes a path.
  EXPECT_EQ(pt.FindDeep("g"), &grandchild->GetTransform());
  // Refused without an exception: the old parent, here none, stays.
  pt.SetParent(&grandchild->GetTransform());  // a cycle is refused
  EXPECT_EQ(pt.Parent(), nullptr);
}

TEST(Transforms, ChildrenKeepTheirOrderWhenOneLeaves) {
  World world;
  Transform& parent = GameObject::Create(world, "p")->GetTransform();
  Transform& elsewhere = GameObject::Create(world, "q")->GetTransform();
  std::vector<GameObject*> kids;
  for (const char* name : {"a", "b", "c", "d", "e"}) {
    kids.push_back(GameObject::Create(world, name));
    kids.back()->GetTransform().SetParent(&parent, false);
  }
  auto names = [&parent] {
    std::string out;
    for (const Transform* c : parent.Children()) out += c->GetGameObject().Name();
    return out;
  };
  // The first, a middle and the last child leave, by a new parent or by being destroyed.
  kids[0]->GetTransform().SetParent(&elsewhere, false);
  EXPECT_EQ(names(), "bcde");
  world.DestroyImmediate(kids[2]);
  EXPECT_EQ(names(), "bde");
  kids[4]->GetTransform().SetParent(nullptr);
  EXPECT_EQ(names(), "bd");
  // Indexes close up as siblings leave: d began at 3 and is now second.
  EXPECT_EQ(kids[3]->GetTransform().GetSiblingIndex(), 1);
  kids[0]->GetTransform().SetParent(&parent, false);
  // A returning child goes to the end, not back to its old place.
  EXPECT_EQ(names(), "bda");
  EXPECT_EQ(elsewhere.ChildCount(), 0u);
}

TEST(Transforms, ASecondTransformIsRefused) {
  World world;
  struct Probe : Behaviour {};
  GameObject* go = GameObject::Create(world, "one");
  EXPECT_THROW(go->AddComponent<Transform>(), std::logic_error);
  go->AddComponent<Probe>();
  EXPECT_EQ(go->GetComponents<Transform>().size(), 1u);
  // The transform each object is created with, plus the Probe; the refused one left nothing
  // behind.
  EXPECT_EQ(go->Components().size(), 2u);
}

TEST(Transforms, InstantiateCopiesHierarchyIndependently) {
  World world;
  struct Health : Behaviour {
    int hp = 10;
    int awakeHp = -1;
    void Awake() override { awakeHp = hp; }
  };
  // Gives Instantiate the way to copy a Health. The casts are unchecked, so both arguments must
  // really be of that type.
  ComponentTypes::Register<Health>("TestHealth", [](const Component& from, Component& to) {
    static_cast<Health&>(to).hp = static_cast<const Health&>(from).hp;
  });
  GameObject* original = GameObject::Create(world, "orig");
  // The original woke inside AddComponent with hp still 10, so an awakeHp of 42 in a copy shows
  // its state was copied before Awake ran.
  original->AddComponent<Health>()->hp = 42;
  GameObject* child = GameObject::Create(world, "wheel");
  child->GetTransform().SetParent(&original->GetTransform());
  child->GetTransform().SetLocalPosition({1, 0, 0});

  GameObject* a = Instantiate(*original, {5, 0, 0}, Quaternion::identity);
  GameObject* b = Instantiate(*original, {-5, 0, 0}, Quaternion::identity);
  ASSERT_NE(a->GetComponent<Health>(), nullptr);
  EXPECT_EQ(a->GetComponent<Health>()->awakeHp, 42);  // woke with its state set
  a->GetComponent<Health>()->hp = 1;
  EXPECT_EQ(b->GetComponent<Health>()->hp, 42);
  Transform* wheel = a->GetTransform().Find("wheel");
  ASSERT_NE(wheel, nullptr);
  // The copy stands at x = 5 and the wheel keeps its local offset of 1.
  EXPECT_TRUE((wheel->Position() - Vector3(6, 0, 0)).magnitude() < 1e-5f);
  EXPECT_NE(wheel, b->GetTransform().Find("wheel"));
}

}  // namespace
}  // namespace Engine
