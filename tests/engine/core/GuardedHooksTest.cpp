#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/net/NetGameManager.h"

namespace Engine {
namespace {

// Throws from the hooks it is told to.
struct Faulty : Behaviour {
  std::vector<std::string> throwIn;
  int updates = 0;
  void Fail(const char* hook) const {
    for (const auto& h : throwIn)
      if (h == hook) throw std::runtime_error(std::string("boom in ") + hook);
  }
  void Awake() override { Fail("Awake"); }
  void OnEnable() override { Fail("OnEnable"); }
  void Update() override { ++updates; }
  void OnDisable() override { Fail("OnDisable"); }
};

// Runs what a case does from its Update in frame 2, and notes that the call came back.
struct Driver : Behaviour {
  std::function<void(Driver&)> inFrame2;
  bool cameBack = false;
  int lateUpdates = 0;
  void Update() override {
    if (GetWorld().GetTime().frameCount != 2 || !inFrame2) return;
    inFrame2(*this);
    cameBack = true;
  }
  void LateUpdate() override { ++lateUpdates; }
};

// The network pump of the world, counted.
struct CountingManager : NetGameManager {
  int pumps = 0;
  void OnAfterFrame() override {
    ++pumps;
    NetGameManager::OnAfterFrame();
  }
};

Routine FailAfter(float seconds) {
  co_await WaitForSeconds(seconds);
  throw std::runtime_error("boom in a delayed routine");
}

Routine WaitOnFaultyCondition() {
  co_await WaitForNextFrame();  // the condition is first asked in the frame after this one
  co_await WaitUntil([]() -> bool { throw std::runtime_error("boom in a wait condition"); });
}

struct Frame {
  World world;
  Driver* driver = nullptr;
  CountingManager* net = nullptr;
  Ref<GameObject> doomed;
  Frame() {
    World::Scope scope(world);
    driver = GameObject::Create(world, "driver")->AddComponent<Driver>();
    net = GameObject::Create(world, "net")->AddComponent<CountingManager>();
    doomed = GameObject::Create(world, "doomed");
  }
};

struct Case {
  const char* name;
  // Runs before the first frame (routines and delayed calls are set here to fire in frame 2).
  std::function<void(Frame&)> arrange;
  const char* logged;  // the exception's log line holds this
  bool callComesBack;  // the case's own call in frame 2 returned normally
};

// Every frame is 0.5 s; what a case arranges fires in frame 2, the frame under test.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"Awake",
       [](Frame& f) {
         f.driver->inFrame2 = [](Driver& d) {
           auto c = std::make_unique<Faulty>();
           c->throwIn = {"Awake"};
           Faulty* added = static_cast<Faulty*>(GameObject::Create(d.GetWorld(), "target")->AddComponent(std::move(c)));
           ASSERT_NE(added, nullptr);
           EXPECT_TRUE(added->IsActiveAndEnabled());  // OnEnable still follows
         };
       },
       "Awake of Engine::(anonymous namespace)::Faulty on 'target' failed: boom in Awake", true},
      {"OnEnable from SetActive",
       [](Frame& f) {
         GameObject* target = GameObject::Create(f.world, "target");
         target->SetActive(false);
         target->AddComponent<Faulty>()->throwIn = {"OnEnable"};
         f.driver->inFrame2 = [target](Driver&) { target->SetActive(true); };
       },
       "OnEnable of Engine::(anonymous namespace)::Faulty on 'target' failed: boom in OnEnable", true},
      {"OnDisable from SetEnabled",
       [](Frame& f) {
         Faulty* target = GameObject::Create(f.world, "target")->AddComponent<Faulty>();
         target->throwIn = {"OnDisable"};
         f.driver->inFrame2 = [target](Driver&) { target->SetEnabled(false); };
       },
       "OnDisable of Engine::(anonymous namespace)::Faulty on 'target' failed: boom in OnDisable", true},
      {"delayed routine", [](Frame& f) { f.driver->StartCoroutine(FailAfter(0.75f)); },
       "Routine of Engine::(anonymous namespace)::Driver on 'driver' failed: boom in a delayed routine", false},
      {"routine wait condition", [](Frame& f) { f.driver->StartCoroutine(WaitOnFaultyCondition()); },
       "A routine's wait condition of Engine::(anonymous namespace)::Driver on 'driver' failed", false},
      {"Invoke callback", [](Frame& f) { f.driver->Invoke([] { throw std::runtime_error("boom in Invoke"); }, 0.75f); },
       "Invoke of Engine::(anonymous namespace)::Driver on 'driver' failed: boom in Invoke", false},
      {"event listener",
       [](Frame& f) {
         auto event = std::make_shared<Event<int>>();
         auto heard = std::make_shared<int>(0);
         event->Add([](int) { throw std::runtime_error("boom in a listener"); });
         event->Add([heard](int) { ++*heard; });
         f.driver->inFrame2 = [event, heard](Driver&) {
           event->Invoke(1);
           EXPECT_EQ(*heard, 1);  // the listener after the one that threw
         };
       },
       "An event listener failed: boom in a listener", true},
      {"dispatched work",
       [](Frame& f) {
         f.driver->inFrame2 = [](Driver& d) {
           d.GetWorld().Dispatch([] { throw std::runtime_error("boom in dispatched work"); });
         };
       },
       nullptr, true},
  };
  return cases;
}

TEST(GuardedHooks, AThrowIsLoggedWithItsObjectAndHookAndTheFrameCompletes) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    LogCapture capture;
    Frame f;
    World::Scope scope(f.world);
    c.arrange(f);
    f.world.Step(0.5f);
    EXPECT_EQ(capture.Count(LogLevel::Exception), 0u);
    ASSERT_EQ(f.driver->lateUpdates, 1);

    f.world.Destroy(f.doomed.Get());  // due at the end of frame 2
    f.world.Step(0.5f);
    if (c.logged) {
      std::string all;
      for (const auto& e : capture.Entries()) all += e.message + "\n";
      EXPECT_TRUE(capture.Contains(LogLevel::Exception, c.logged)) << "logged:\n" << all;
    }
    EXPECT_EQ(f.driver->cameBack, c.callComesBack);
    EXPECT_EQ(f.driver->lateUpdates, 2);  // after-frame hooks ran
    EXPECT_FALSE(f.doomed);               // the destroy queue ran
    EXPECT_EQ(f.net->pumps, 2);           // and the network pump

    if (!c.logged) {  // dispatched work runs at the start of the next frame
      f.world.Step(0.5f);
      EXPECT_TRUE(capture.Contains(LogLevel::Exception, "Dispatched work failed: boom in dispatched work"));
      EXPECT_EQ(f.net->pumps, 3);
    }
  }
}

TEST(GuardedHooks, AwakeThatThrowsStillLeavesTheBehaviourRunning) {
  LogCapture capture;
  World world;
  auto c = std::make_unique<Faulty>();
  c->throwIn = {"Awake", "OnEnable"};
  auto* f = static_cast<Faulty*>(GameObject::Create(world, "target")->AddComponent(std::move(c)));
  EXPECT_EQ(capture.Count(LogLevel::Exception), 2u);
  world.StepFrames(2, 0.1f);
  EXPECT_EQ(f->updates, 2);
}

// A hook that frees its own object before throwing still gets its log line, without reading
// the freed object.
struct SelfDestroying : Behaviour {
  void Update() override {
    GetWorld().DestroyImmediate(&GetGameObject());
    throw std::runtime_error("gone");
  }
};

TEST(GuardedHooks, AHookThatDestroysItsOwnObjectAndThrowsIsStillReported) {
  LogCapture capture;
  World world;
  GameObject::Create(world, "self")->AddComponent<SelfDestroying>();
  world.Step(0.1f);
  world.Step(0.1f);
  EXPECT_TRUE(capture.Contains(LogLevel::Exception, "Update of an object it destroyed failed: gone"));
}

TEST(GuardedHooks, ARepeatingInvokeThatThrowsKeepsItsSchedule) {
  LogCapture capture;
  World world;
  Driver* d = GameObject::Create(world, "driver")->AddComponent<Driver>();
  int calls = 0;
  d->Invoke(
      [&] {
        ++calls;
        throw std::runtime_error("again");
      },
      0.0f, 1.0f);
  world.StepFrames(4, 0.5f);  // runs at 0.5, 1.0 and 2.0 (due at 0, 1 and 2)
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(capture.Count(LogLevel::Exception), 3u);
  EXPECT_TRUE(d->IsInvoking());
}

}  // namespace
}  // namespace Engine
