#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace Engine {
namespace {

// Records every hook into a shared journal as "<name>.<Hook>".
struct Recorder : Behaviour {
  std::vector<std::string>* journal = nullptr;
  std::string label;
  void Note(const char* hook) {
    if (journal) journal->push_back(label + "." + hook);
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

Recorder* AddRecorder(GameObject* go, std::vector<std::string>& journal, std::string label, bool enabled = true) {
  // Disabled before it is attached so that no OnEnable is seen for it.
  auto r = std::make_unique<Recorder>();
  r->journal = &journal;
  r->label = std::move(label);
  r->SetEnabled(enabled);
  return static_cast<Recorder*>(go->AddComponent(std::move(r)));
}

TEST(Lifecycle, SmallHierarchyRunsHooksInOrder) {
  std::vector<std::string> j;  // outlives the world, whose teardown still reports
  World world;
  GameObject* parent = GameObject::Create(world, "parent");
  AddRecorder(parent, j, "a");
  AddRecorder(parent, j, "b");
  GameObject* child = GameObject::Create(world, "child");
  child->GetTransform().SetParent(&parent->GetTransform());
  AddRecorder(child, j, "c");
  AddRecorder(child, j, "off", false);

  // Created and enabled per component at once; nothing of the frame yet.
  EXPECT_EQ(j, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable",
                                         "off.Awake"}));
  j.clear();
  world.Step(0.02f);  // exactly one physics step
  EXPECT_EQ(j, (std::vector<std::string>{"a.Start", "b.Start", "c.Start", "a.FixedUpdate", "b.FixedUpdate",
                                         "c.FixedUpdate", "a.Update", "b.Update", "c.Update", "a.LateUpdate",
                                         "b.LateUpdate", "c.LateUpdate"}));
}

TEST(Lifecycle, NeverEnabledComponentNeverStarts) {
  std::vector<std::string> j;  // outlives the world, whose teardown still reports
  World world;
  GameObject* go = GameObject::Create(world, "go");
  Recorder* off = AddRecorder(go, j, "off", false);
  world.StepFrames(3, 0.01f);
  EXPECT_EQ(j, (std::vector<std::string>{"off.Awake"}));
  EXPECT_FALSE(off->HasStarted());

  j.clear();
  off->SetEnabled(true);
  world.Step(0.005f);  // too short for a physics step
  EXPECT_EQ(j, (std::vector<std::string>{"off.OnEnable", "off.Start", "off.Update", "off.LateUpdate"}));
}

TEST(Lifecycle, EnabledThenDisabledBeforeFirstFrameDoesNotStart) {
  std::vector<std::string> j;  // outlives the world, whose teardown still reports
  World world;
  GameObject* go = GameObject::Create(world, "go");
  Recorder* r = AddRecorder(go, j, "r");
  r->SetEnabled(false);
  world.Step(0.01f);
  EXPECT_FALSE(r->HasStarted());
  r->SetEnabled(true);
  world.Step(0.01f);
  EXPECT_TRUE(r->HasStarted());
}

TEST(Lifecycle, InactiveObjectWakesOnActivation) {
  std::vector<std::string> j;  // outlives the world, whose teardown still reports
  World world;
  GameObject* go = GameObject::Create(world, "go");
  go->SetActive(false);
  AddRecorder(go, j, "r");
  world.Step(0.01f);
  EXPECT_TRUE(j.empty());
  go->SetActive(true);
  EXPECT_EQ(j, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  j.clear();
  go->SetActive(false);
  EXPECT_EQ(j, (std::vector<std::string>{"r.OnDisable"}));
}

TEST(Lifecycle, ParentDeactivationReachesChildren) {
  std::vector<std::string> j;  // outlives the world, whose teardown still reports
  World world;
  GameObject* parent = GameObject::Create(world, "p");
  GameObject* child = GameObject::Create(world, "c");
  child->GetTransform().SetParent(&parent->GetTransform());
  AddRecorder(child, j, "c");
  j.clear();
  parent->SetActive(false);
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_EQ(j, (std::vector<std::string>{"c.OnDisable"}));
  EXPECT_EQ(parent->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_NE(parent->GetComponentInChildren<Recorder>(true), nullptr);
}

TEST(Lifecycle, DestroyTakesEffectAtEndOfFrameAndRefsGoNull) {
  std::vector<std::string> j;  // outlives the world, whose teardown still reports
  World world;
  GameObject* go = GameObject::Create(world, "doomed");
  GameObject* child = GameObject::Create(world, "child");
  child->GetTransform().SetParent(&go->GetTransform());
  Recorder* r = AddRecorder(go, j, "r");
  Ref<GameObject> goRef(go);
  Ref<Recorder> rRef(r);
  Ref<GameObject> childRef(child);
  world.Step(0.005f);  // frames too short for a physics step

  struct Killer : Behaviour {
    GameObject* target = nullptr;
    bool stillThere = false;
    void Update() override {
      if (target) {
        Destroy(target);
        stillThere = target->GetComponent<Recorder>() != nullptr;  // usable for the rest of the frame
        target = nullptr;
      }
    }
  };
  auto* killer = GameObject::Create(world, "killer")->AddComponent<Killer>();
  killer->target = go;
  j.clear();
  world.Step(0.005f);
  EXPECT_TRUE(killer->stillThere);
  EXPECT_TRUE(goRef.IsNull());
  EXPECT_TRUE(rRef.IsNull());
  EXPECT_TRUE(childRef.IsNull());
  EXPECT_EQ(world.Find("doomed"), nullptr);
  // It still got this frame's hooks, then was disabled and destroyed.
  EXPECT_EQ(j, (std::vector<std::string>{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST(Lifecycle, DelayedDestroyWaitsForGameTime) {
  World world;
  GameObject* go = GameObject::Create(world, "later");
  Ref<GameObject> ref(go);
  world.Destroy(go, 1.0f);
  world.StepFrames(9, 0.1f);
  EXPECT_FALSE(ref.IsNull());
  world.StepFrames(2, 0.1f);
  EXPECT_TRUE(ref.IsNull());
}

// Each delayed destruction goes when it is due, whatever was asked before it, and also one asked
// for while another object is destroyed.
TEST(Lifecycle, DelayedDestroysGoWhenDueWhateverTheOrderAsked) {
  World world;
  struct AsksOnDestroy : Behaviour {
    GameObject* next = nullptr;
    void OnDestroy() override { GetWorld().Destroy(next, 0.35f); }
  };
  GameObject* late = GameObject::Create(world, "late");
  GameObject* soon = GameObject::Create(world, "soon");
  GameObject* chained = GameObject::Create(world, "chained");
  soon->AddComponent<AsksOnDestroy>()->next = chained;
  const Ref<GameObject> lateRef(late), soonRef(soon), chainedRef(chained);
  world.Destroy(late, 1.05f);
  world.Destroy(soon, 0.25f);  // sooner than the one asked before it
  struct Row {
    int frames;                // of 0.1 s each, after the previous row
    bool late, soon, chained;  // still there
  };
  const std::vector<Row> rows = {
      {2, true, true, true},     // 0.2 s
      {1, true, false, true},    // 0.3 s: "soon" is gone and asked for "chained" in 0.35 s
      {3, true, false, true},    // 0.6 s
      {1, true, false, false},   // 0.7 s
      {3, true, false, false},   // 1.0 s
      {1, false, false, false},  // 1.1 s: "late", asked first
  };
  for (const Row& row : rows) {
    world.StepFrames(row.frames, 0.1f);
    EXPECT_EQ(!lateRef.IsNull(), row.late);
    EXPECT_EQ(!soonRef.IsNull(), row.soon);
    EXPECT_EQ(!chainedRef.IsNull(), row.chained);
  }
}

TEST(Lifecycle, DestroyImmediateInsideUpdateIsSafe) {
  std::vector<std::string> j;  // outlives the world, whose teardown still reports
  World world;
  struct SelfDestruct : Behaviour {
    void Update() override { DestroyImmediate(&GetGameObject()); }
  };
  for (int i = 0; i < 5; ++i) {
    GameObject* go = GameObject::Create(world, "x");
    go->AddComponent<SelfDestruct>();
    AddRecorder(go, j, "r" + std::to_string(i));
  }
  world.StepFrames(2, 0.01f);
  EXPECT_EQ(world.LiveBehaviourCount(), 0u);
  EXPECT_EQ(world.ActiveScene().ObjectCount(), 0u);
}

// What an Awake removes at once: the behaviour being added (or its whole object) comes back as
// null and is never enabled; a neighbour removed, or a throw, leaves it added and running.
TEST(Lifecycle, AnAwakeThatRemovesItsBehaviourAtOnceLeavesNothingAdded) {
  enum class Act { Nothing, RemoveSelf, DestroyObject, RemoveNeighbour, RemoveSelfThenThrow };
  struct Remover : Behaviour {
    Act act = Act::Nothing;
    Component* neighbour = nullptr;
    int* enables = nullptr;
    void Awake() override {
      switch (act) {
        case Act::Nothing: break;
        case Act::RemoveSelf: DestroyImmediate(this); break;
        case Act::DestroyObject: DestroyImmediate(&GetGameObject()); break;
        case Act::RemoveNeighbour: DestroyImmediate(neighbour); break;
        case Act::RemoveSelfThenThrow: DestroyImmediate(this); throw std::runtime_error("gone and failing");
      }
    }
    void OnEnable() override { ++*enables; }
  };
  struct Row {
    Act act;
    bool added;
    size_t objects;     // left in the scene
    size_t components;  // left on the object, the transform included
  };
  const Row rows[] = {
      {Act::Nothing, true, 1, 3},         {Act::RemoveSelf, false, 1, 2},          {Act::DestroyObject, false, 0, 0},
      {Act::RemoveNeighbour, true, 1, 2}, {Act::RemoveSelfThenThrow, false, 1, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.act));
    std::vector<std::string> j;
    World world;
    GameObject* go = GameObject::Create(world, "host");
    Recorder* neighbour = AddRecorder(go, j, "n");
    const Ref<GameObject> alive(go);
    int enables = 0;
    auto remover = std::make_unique<Remover>();
    remover->act = row.act;
    remover->neighbour = neighbour;
    remover->enables = &enables;
    LogCapture log;
    Component* added = go->AddComponent(std::move(remover));
    EXPECT_EQ(added != nullptr, row.added);
    EXPECT_EQ(log.Contains(LogLevel::Exception, "Awake of an object it destroyed failed: gone and failing"),
              row.act == Act::RemoveSelfThenThrow);
    EXPECT_EQ(enables, row.added ? 1 : 0);
    EXPECT_EQ(world.ActiveScene().ObjectCount(), row.objects);
    if (alive) {
      EXPECT_EQ(go->GetComponents<Component>().size(), row.components);
    }
    world.StepFrames(2, 0.02f);  // the frames run over whatever is left
    EXPECT_EQ(world.LiveBehaviourCount(), row.components == 0 ? 0u : row.components - 1);
  }
}

TEST(Lifecycle, ComponentQueriesAndMostDerivedType) {
  World world;
  struct Base : Behaviour {};
  struct Derived : Base {};
  GameObject* go = GameObject::Create(world, "go");
  go->AddComponent<Derived>();
  Base* b = go->GetComponent<Base>();
  ASSERT_NE(b, nullptr);
  EXPECT_NE(b->TypeName().find("Derived"), std::string::npos);
  EXPECT_EQ(go->GetComponents<Behaviour>().size(), 1u);
  EXPECT_NE(go->GetComponent<Transform>(), nullptr);
  GameObject* child = GameObject::Create(world, "child");
  child->GetTransform().SetParent(&go->GetTransform());
  EXPECT_EQ(child->GetComponentInParent<Base>(), b);
  go->RemoveComponent(b);
  EXPECT_EQ(go->GetComponent<Base>(), nullptr);
}

TEST(Lifecycle, LayerOutsideRangeIsAFault) {
  World world;
  GameObject* go = GameObject::Create(world, "go");
  go->SetLayer(31);
  EXPECT_EQ(go->Layer(), 31);
  EXPECT_THROW(go->SetLayer(32), std::out_of_range);
  EXPECT_THROW(go->SetLayer(-1), std::out_of_range);
}

TEST(Lifecycle, HookExceptionIsLoggedAndFrameGoesOn) {
  World world;
  struct Thrower : Behaviour {
    void Update() override { throw std::runtime_error("boom"); }
  };
  struct Counter : Behaviour {
    int updates = 0;
    void Update() override { ++updates; }
  };
  GameObject::Create(world, "t")->AddComponent<Thrower>();
  auto* c = GameObject::Create(world, "c")->AddComponent<Counter>();
  LogCapture log;
  world.StepFrames(2, 0.01f);
  EXPECT_EQ(c->updates, 2);
  EXPECT_TRUE(log.Contains(LogLevel::Exception, "boom"));
}

}  // namespace
}  // namespace Engine
