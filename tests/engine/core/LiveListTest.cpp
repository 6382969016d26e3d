// The lists a world keeps of running behaviours, queued starts, scene roots and routines clear
// slots in place and squeeze them out later; these tests pin the orders that must survive that.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace Engine {
namespace {

// Steps a World frame by frame and checks which hooks ran, in which order, after behaviours,
// objects, routines or invokes were added, switched off or destroyed, often from inside a hook the
// world is just running. The small behaviour kinds write names into a vector the test owns, and
// the expected vectors spell out the surviving order, while LiveBehaviourCount and
// Routines().Count() show whether cleared entries are still counted. Hooks use their log pointer
// without a null check, so it must be set between AddComponent and the first Step.
struct Recorder : Behaviour {
  std::vector<std::string>* log = nullptr;
  std::function<void()> onUpdate;
  void Update() override {
    log->push_back(GetGameObject().Name());
    if (onUpdate) {
      // Taken out before the call so that it runs in one frame only. The callback is then a local,
      // and stays valid even if it changes or destroys this recorder. A moved-from std::function
      // has no specified content, hence the explicit null.
      auto fn = std::move(onUpdate);
      onUpdate = nullptr;
      fn();
    }
  }
};

// Setting the log after AddComponent is early enough, because this kind writes only in Update,
// which needs a Step. It writes nothing on teardown either, so a test may declare its log after
// the world.
Recorder* Make(World& world, const std::string& name, std::vector<std::string>& log) {
  Recorder* r = GameObject::Create(world, name)->AddComponent<Recorder>();
  r->log = &log;
  return r;
}

// onStart runs while the world is still going through its batch of queued starts, which lets a
// test change that batch from within.
struct Starter : Behaviour {
  std::function<void()> onStart;
  bool started = false;
  void Start() override {
    started = true;
    if (onStart) onStart();
  }
};

TEST(LiveList, AStartThatDestroysAnotherOfItsBatchAtOnceSkipsIt) {
  World world;
  Starter* first = GameObject::Create(world, "first")->AddComponent<Starter>();
  GameObject* second = GameObject::Create(world, "second");
  second->AddComponent<Starter>();
  Starter* third = GameObject::Create(world, "third")->AddComponent<Starter>();
  // Captures the pointer by value; the object is gone after the Step, so nothing below may use
  // `second`.
  first->onStart = [second] { DestroyImmediate(second); };
  world.Step(0.01f);
  EXPECT_TRUE(first->started);
  EXPECT_TRUE(third->started);
  // Of three behaviours one was destroyed: first and third remain.
  EXPECT_EQ(world.LiveBehaviourCount(), 2u);
}

// The new behaviours queue at the same slots the batch holds the old ones at: destroying one of
// the batch must clear its slot in the batch and leave the new one at that slot in the queue.
TEST(LiveList, AStartThatQueuesNewOnesAndDestroysOneOfItsBatchClearsOnlyThatOne) {
  World world;
  Starter* first = GameObject::Create(world, "first")->AddComponent<Starter>();
  GameObject* second = GameObject::Create(world, "second");
  second->AddComponent<Starter>();
  Starter* third = GameObject::Create(world, "third")->AddComponent<Starter>();
  std::vector<Starter*> late;
  // Captures by reference, which holds because Start runs inside the Step below, while these
  // locals are alive.
  first->onStart = [&] {
    late.push_back(GameObject::Create(world, "late0")->AddComponent<Starter>());
    late.push_back(GameObject::Create(world, "late1")->AddComponent<Starter>());
    DestroyImmediate(second);  // slot 1 of the batch; late1 sits at slot 1 of the queue
    late.push_back(GameObject::Create(world, "late2")->AddComponent<Starter>());
    DestroyImmediate(late[2]);  // slot 2 of the queue; third sits at slot 2 of the batch
  };
  world.Step(0.01f);
  EXPECT_TRUE(first->started);
  EXPECT_TRUE(third->started);
  // Behaviours queued during a Start are expected to start within the same Step. late[2] was
  // destroyed and dangles, so only the first two entries are read.
  EXPECT_TRUE(late[0]->started);
  EXPECT_TRUE(late[1]->started);
  // Three at the beginning plus three late ones, less `second` and late2.
  EXPECT_EQ(world.LiveBehaviourCount(), 4u);
}

TEST(LiveList, DisableAndReenableDuringUpdateMovesToTheEnd) {
  World world;
  std::vector<std::string> log;
  Recorder* a = Make(world, "a", log);
  Recorder* b = Make(world, "b", log);
  Make(world, "c", log);
  world.Step(0.01f);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
  log.clear();
  // b gives up its place between a and c while the world is walking the list at a. Joining again
  // puts it behind c, and it is expected to miss the frame in progress.
  a->onUpdate = [b] {
    b->SetEnabled(false);
    b->SetEnabled(true);
  };
  world.Step(0.01f);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
  log.clear();
  world.Step(0.01f);
  // From the next frame on b runs in its new place, once and not twice.
  EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "b"}));
  EXPECT_EQ(world.LiveBehaviourCount(), 3u);
}

TEST(LiveList, ManyDisablesKeepTheOrderOfTheRest) {
  World world;
  std::vector<std::string> log;
  std::vector<Recorder*> all;
  for (int i = 0; i < 10; ++i) all.push_back(Make(world, std::to_string(i), log));
  world.Step(0.01f);
  log.clear();
  // Switches off 0, 2, 4, 6 and 8, which leaves gaps between all the remaining ones.
  for (int i = 0; i < 10; i += 2) all[static_cast<size_t>(i)]->SetEnabled(false);
  EXPECT_EQ(world.LiveBehaviourCount(), 5u);
  world.Step(0.01f);
  EXPECT_EQ(log, (std::vector<std::string>{"1", "3", "5", "7", "9"}));
  log.clear();
  // 4 comes back before 0, so the order of enabling decides their places, not the order of
  // creation.
  all[4]->SetEnabled(true);
  all[0]->SetEnabled(true);
  world.Step(0.01f);
  EXPECT_EQ(log, (std::vector<std::string>{"1", "3", "5", "7", "9", "4", "0"}));
  // Toggling far more often than there are behaviours leaves no stale slots behind.
  for (int round = 0; round < 100; ++round) {
    all[3]->SetEnabled(false);
    all[3]->SetEnabled(true);
  }
  // The five odd ones plus 4 and 0; the hundred rounds on 3 must not add to the count.
  EXPECT_EQ(world.LiveBehaviourCount(), 7u);
  log.clear();
  world.Step(0.01f);
  // 3 has left its place after 1 and stands last, since each round appended it anew.
  EXPECT_EQ(log, (std::vector<std::string>{"1", "5", "7", "9", "4", "0", "3"}));
}

TEST(LiveList, DestroyDuringUpdateSkipsTheDestroyedAndKeepsTheRest) {
  World world;
  std::vector<std::string> log;
  Recorder* a = Make(world, "a", log);
  Recorder* b = Make(world, "b", log);
  Make(world, "c", log);
  world.Step(0.01f);
  log.clear();
  // b is next in line when it is destroyed, so the walk has to pass over its entry without
  // touching the freed behaviour.
  a->onUpdate = [b] { DestroyImmediate(&b->GetGameObject()); };
  world.Step(0.01f);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(world.LiveBehaviourCount(), 2u);
  log.clear();
  // A second frame checks that the order also holds once no destruction is under way.
  world.Step(0.01f);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
}

// Recorder logs in Update, so the missing 1 and 4 show that objects destroyed before their first
// frame get no hook from it.
TEST(LiveList, DestroyedBeforeStartIsNeverStarted) {
  World world;
  std::vector<std::string> log;
  std::vector<Recorder*> all;
  for (int i = 0; i < 6; ++i) all.push_back(Make(world, std::to_string(i), log));
  DestroyImmediate(&all[1]->GetGameObject());
  DestroyImmediate(&all[4]->GetGameObject());
  world.Step(0.01f);
  EXPECT_EQ(log, (std::vector<std::string>{"0", "2", "3", "5"}));
}

TEST(LiveList, QueuedDestroysRunInOrderIncludingOnesQueuedMeanwhile) {
  std::vector<std::string> log;  // outlives the world: the last OnDestroy runs in its destructor
  World world;
  struct Noisy : Behaviour {
    std::vector<std::string>* log = nullptr;
    GameObject* next = nullptr;
    // Asking for another destruction from here adds to the queue while the world is emptying it.
    void OnDestroy() override {
      log->push_back(GetGameObject().Name());
      if (next) Destroy(next);
    }
  };
  std::vector<Noisy*> all;
  for (int i = 0; i < 5; ++i) {
    Noisy* n = GameObject::Create(world, std::to_string(i))->AddComponent<Noisy>();
    n->log = &log;
    all.push_back(n);
  }
  // 4 is queued only when 0 is destroyed, thus behind 2, yet it still goes in the same Step. The
  // delayed 3 was asked for first and must not hold up the others.
  all[0]->next = &all[4]->GetGameObject();
  Destroy(&all[3]->GetGameObject(), 10.0f);
  Destroy(&all[0]->GetGameObject());
  Destroy(&all[2]->GetGameObject());
  world.Step(0.01f);
  EXPECT_EQ(log, (std::vector<std::string>{"0", "2", "4"}));
  // 0.01 s and 11 s of game time pass the 10 s delay of 3. Object 1 was never asked to go and is
  // destroyed with the world.
  world.StepSeconds(11.0f, 0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"0", "2", "4", "3"}));
  EXPECT_NE(world.Find("1"), nullptr);
}

// Turns the roots into names in list order, so that a failed comparison prints something readable.
std::vector<std::string> RootNames(const Scene& scene) {
  std::vector<std::string> out;
  for (GameObject* go : scene.RootObjects()) out.push_back(go->Name());
  return out;
}

TEST(LiveList, SceneRootsKeepTheirOrderAcrossRemovals) {
  World world;
  std::vector<GameObject*> all;
  for (int i = 0; i < 8; ++i) all.push_back(GameObject::Create(world, std::to_string(i)));
  Scene& scene = world.ActiveScene();
  // Roots leave in two ways here, by getting a parent (2, 6, 7) and by being destroyed (5). Both
  // must keep the order of the rest.
  all[2]->GetTransform().SetParent(&all[0]->GetTransform());
  DestroyImmediate(all[5]);
  all[6]->GetTransform().SetParent(&all[0]->GetTransform());
  all[7]->GetTransform().SetParent(&all[0]->GetTransform());
  EXPECT_EQ(RootNames(scene), (std::vector<std::string>{"0", "1", "3", "4"}));
  // The index counts the roots that are left, not the places of those removed: 4 lands directly
  // behind 0.
  all[4]->GetTransform().SetSiblingIndex(1);
  EXPECT_EQ(RootNames(scene), (std::vector<std::string>{"0", "4", "1", "3"}));
  // An object that becomes a root again goes to the end, giving 0, 4, 1, 3, 2 before 1 is
  // destroyed.
  all[2]->GetTransform().SetParent(nullptr);
  DestroyImmediate(all[1]);
  EXPECT_EQ(RootNames(scene), (std::vector<std::string>{"0", "4", "3", "2"}));
  EXPECT_EQ(scene.FindRoot("3"), all[3]);
  EXPECT_EQ(scene.FindRoot("1"), nullptr);
  all[2]->GetTransform().SetAsFirstSibling();
  EXPECT_EQ(RootNames(scene), (std::vector<std::string>{"2", "0", "4", "3"}));
}

struct Host : Behaviour {};

// StartCoroutine runs the body up to its first wait, so the first tick comes at once. With
// `frames` at 1 it ticks on start and ends on the next frame; with 0 it ends without waiting. The
// counter is held by reference and must live as long as the routine can resume.
Routine Ticker(int& ticks, int frames) {
  for (int i = 0; i < frames; ++i) {
    ++ticks;
    co_await WaitForNextFrame();
  }
}

// Starts a child while its own start is still under way, then stops it while the world is resuming
// routines. `child` is a reference so that the test can see the handle too.
Routine Spawner(Host* host, int& ticks, RoutineHandle& child) {
  child = host->StartCoroutine(Ticker(ticks, 2));
  co_await WaitForNextFrame();
  host->StopCoroutine(child);
}

TEST(LiveList, RoutineStartedAndStoppedFromInsideARoutine) {
  World world;
  Host* host = GameObject::Create(world, "h")->AddComponent<Host>();
  int ticks = 0;
  RoutineHandle child;
  RoutineHandle parent = host->StartCoroutine(Spawner(host, ticks, child));
  EXPECT_TRUE(host->IsRoutineRunning(parent));
  EXPECT_TRUE(host->IsRoutineRunning(child));
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(world.Routines().Count(), 2u);
  world.Step(0.01f);
  // The parent ran to its end and stopped the child on the way, so neither may stay in the list.
  EXPECT_FALSE(host->IsRoutineRunning(parent));
  EXPECT_FALSE(host->IsRoutineRunning(child));
  EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST(LiveList, ManyRoutinesEndingKeepTheRestRunning) {
  World world;
  Host* host = GameObject::Create(world, "h")->AddComponent<Host>();
  Host* other = GameObject::Create(world, "o")->AddComponent<Host>();
  int shortTicks = 0;
  int longTicks = 0;
  std::vector<RoutineHandle> kept;
  for (int i = 0; i < 50; ++i) {
    host->StartCoroutine(Ticker(shortTicks, 1));
    kept.push_back(other->StartCoroutine(Ticker(longTicks, 100)));
    // A routine that finishes during its start gives a handle with id 0 and takes no place in the
    // list.
    EXPECT_EQ(host->StartCoroutine(Ticker(shortTicks, 0)).id, 0u);  // ends at once
  }
  EXPECT_EQ(world.Routines().Count(), 100u);
  world.Step(0.01f);
  EXPECT_EQ(world.Routines().Count(), 50u);
  // Stops every other long routine, 25 of 50; those with an odd index stay.
  for (size_t i = 0; i < kept.size(); i += 2) other->StopCoroutine(kept[i]);
  EXPECT_EQ(world.Routines().Count(), 25u);
  for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(other->IsRoutineRunning(kept[i]), i % 2 == 1);
  world.Step(0.01f);
  EXPECT_EQ(shortTicks, 50);
  // 50 ticks on starting, 50 in the first Step and 25 in the second, after half were stopped.
  EXPECT_EQ(longTicks, 50 + 50 + 25);
  other->StopAllCoroutines();
  EXPECT_EQ(world.Routines().Count(), 0u);
  // A list that was emptied must still take new routines.
  host->StartCoroutine(Ticker(shortTicks, 3));
  EXPECT_EQ(world.Routines().Count(), 1u);
}

TEST(LiveList, InvokesOfOneHostCancelWithoutTouchingOthers) {
  World world;
  Host* a = GameObject::Create(world, "a")->AddComponent<Host>();
  Host* b = GameObject::Create(world, "b")->AddComponent<Host>();
  int calls = 0;
  // Even without a delay the call waits for the Step. The amounts 1, 10 and 100 make the sum tell
  // which calls ran: 100 means that only b's second one did.
  a->Invoke([&] { ++calls; }, 0.0f);
  const uint64_t id = b->Invoke([&] { calls += 10; }, 0.0f);
  b->Invoke([&] { calls += 100; }, 0.0f);
  EXPECT_TRUE(a->IsInvoking());
  b->CancelInvoke(id);
  EXPECT_TRUE(b->IsInvoking());
  a->CancelInvoke();
  EXPECT_FALSE(a->IsInvoking());
  world.Step(0.01f);
  EXPECT_EQ(calls, 100);
  EXPECT_FALSE(b->IsInvoking());
}

// A kind that declares some frame hooks without work: the world runs only its other hooks, and a
// kind with none left never enters the running list, however often it is switched off and on.
struct Hooks : Behaviour {
  std::vector<std::string> calls;
  // The mask is declared in the constructor, before the world sees the behaviour. Start is not a
  // frame hook and runs whatever the mask says.
  explicit Hooks(uint8_t skipped = 0) { SkipFrameHooks(skipped); }
  void FixedUpdate() override { calls.emplace_back("fixed"); }
  void Update() override { calls.emplace_back("update"); }
  void LateUpdate() override { calls.emplace_back("late"); }
  void Start() override { calls.emplace_back("start"); }
};
// It still inherits working FixedUpdate and LateUpdate overrides, so their absence from `calls`
// comes from the mask alone.
struct UpdateOnly : Hooks {
  UpdateOnly() : Hooks(kFixedUpdateHook | kLateUpdateHook) {}
};
struct NoFrameWork : Hooks {
  NoFrameWork() : Hooks(kAllFrameHooks) {}
};

TEST(LiveList, SkippedFrameHooksAreNotRunAndAKindWithoutAnyStaysOutOfTheList) {
  World world;
  // Same length as the Step below, so that each Step holds one physics step.
  world.GetTime().fixedDeltaTime = 0.01f;
  Hooks* all = GameObject::Create(world, "all")->AddComponent<Hooks>();
  UpdateOnly* update = GameObject::Create(world, "update")->AddComponent<UpdateOnly>();
  NoFrameWork* none = GameObject::Create(world, "none")->AddComponent<NoFrameWork>();
  world.Step(0.01f);
  EXPECT_EQ(all->calls, (std::vector<std::string>{"start", "fixed", "update", "late"}));
  EXPECT_EQ(update->calls, (std::vector<std::string>{"start", "update"}));
  EXPECT_EQ(none->calls, (std::vector<std::string>{"start"}));
  EXPECT_EQ(world.LiveBehaviourCount(), 2u);
  // Switching on again must not bring `none` into the running list, and must leave `update` in it
  // once.
  for (Behaviour* b : std::vector<Behaviour*>{none, update}) {
    b->SetEnabled(false);
    b->SetEnabled(true);
  }
  world.Step(0.01f);
  EXPECT_EQ(world.LiveBehaviourCount(), 2u);
  EXPECT_EQ(update->calls.back(), "update");
  // Still just "start": enabling again does not repeat Start.
  EXPECT_EQ(none->calls.size(), 1u);
}

// The world leaves out the hooks a kind keeps as Behaviour's own empty ones; every hook a kind
// gives work, itself or through a base kind, in the open or not, still runs in the frame's order,
// and a kind with no frame work of its own is listed as before.
struct Noted : Behaviour {
  std::vector<std::string>* log = nullptr;
  void Note(const char* hook) { log->push_back(GetGameObject().Name() + " " + hook); }
};
struct OwnUpdate : Noted {
  void Update() override { Note("update"); }
};
// Has no Update of its own; the one from its base must be found.
struct InheritsUpdate : OwnUpdate {};
// Private overrides are still reached by a virtual call through Behaviour, though code outside
// cannot name them on this kind.
struct PrivateHooks : Noted {
 private:
  void Start() override { Note("start"); }
  void LateUpdate() override { Note("late"); }
};
struct ProtectedFixed : Noted {
 protected:
  void FixedUpdate() override { Note("fixed"); }
};
// The second Update makes the bare name ambiguous. Its distinct note would show up in the log if
// the wrong one were called.
struct OverloadedUpdate : Noted {
  void Update() override { Note("update"); }
  void Update(int /*unused*/) { Note("update(int)"); }
};
struct NoHooks : Noted {};

TEST(LiveList, HooksAKindGivesWorkRunInOrderHoweverTheyAreDeclared) {
  World world;
  world.GetTime().fixedDeltaTime = 0.01f;
  std::vector<std::string> log;
  std::vector<Noted*> all;
  all.push_back(GameObject::Create(world, "a")->AddComponent<OwnUpdate>());
  all.push_back(GameObject::Create(world, "b")->AddComponent<InheritsUpdate>());
  all.push_back(GameObject::Create(world, "c")->AddComponent<PrivateHooks>());
  all.push_back(GameObject::Create(world, "d")->AddComponent<ProtectedFixed>());
  all.push_back(GameObject::Create(world, "e")->AddComponent<OverloadedUpdate>());
  all.push_back(GameObject::Create(world, "f")->AddComponent<NoHooks>());
  // Added without its kind at hand: every hook is called, the empty ones too.
  all.push_back(static_cast<Noted*>(GameObject::Create(world, "g")->AddComponent(std::make_unique<OwnUpdate>())));
  for (Noted* n : all) n->log = &log;
  world.Step(0.01f);
  // Each hook runs for all behaviours before the next hook begins, and within one hook they follow
  // the order of creation.
  EXPECT_EQ(log,
            (std::vector<std::string>{"c start", "d fixed", "a update", "b update", "e update", "g update", "c late"}));
  // All seven count, including f, which has no hooks with work.
  EXPECT_EQ(world.LiveBehaviourCount(), 7u);
  log.clear();
  all[5]->SetEnabled(false);
  all[5]->SetEnabled(true);
  all[0]->SetEnabled(false);
  all[0]->SetEnabled(true);
  world.Step(0.01f);
  // a now updates behind g, and "c start" is absent because Start has already run.
  EXPECT_EQ(log, (std::vector<std::string>{"d fixed", "b update", "e update", "g update", "a update", "c late"}));
  EXPECT_EQ(world.LiveBehaviourCount(), 7u);
}

}  // namespace
}  // namespace Engine
