#include "engine/core/World.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/Prefetch.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"

namespace Engine {
namespace {

thread_local World* current = nullptr;
// The start batches RunStarts is working through on this thread, innermost last (a Start may
// step another world). A behaviour is found in one only by its own address at its own slot.
thread_local std::vector<std::vector<Behaviour*>*> startBatches;

}  // namespace

struct World::DispatchQueue {
  std::mutex mutex;
  std::vector<std::function<void()>> work;
};

struct World::DestroyScratch {
  std::vector<GameObject*> subtree;
  std::vector<Transform*> stack;
  std::vector<Behaviour*> snapshot;
};

// Lends the world's lists for one destruction of a game object, one set per nesting depth (a
// hook may destroy another object at once), so a destruction allocates none of them.
class World::BorrowedScratch {
 public:
  explicit BorrowedScratch(World& world) : world_(world) {
    if (world.destroyDepth_ == world.destroyScratch_.size())
      world.destroyScratch_.push_back(std::make_unique<DestroyScratch>());
    scratch_ = world.destroyScratch_[world.destroyDepth_++].get();
  }
  ~BorrowedScratch() {
    scratch_->subtree.clear();
    scratch_->stack.clear();
    scratch_->snapshot.clear();
    --world_.destroyDepth_;
  }
  BorrowedScratch(const BorrowedScratch&) = delete;
  BorrowedScratch& operator=(const BorrowedScratch&) = delete;
  DestroyScratch& operator*() const { return *scratch_; }

 private:
  World& world_;
  DestroyScratch* scratch_;
};

World::World() : random_(std::make_unique<RandomSource>()), dispatch_(std::make_unique<DispatchQueue>()) {
  if (!current) current = this;
  Scene& main = CreateScene("Untitled");
  activeScene_ = &main;
}

World::~World() {
  World* previous = current;
  current = this;
  closing_ = true;
  // Objects first: their OnDestroy may still reach services and singles.
  for (auto& scene : scenes_) {
    const std::vector<GameObject*> roots = scene->RootObjects();
    for (GameObject* go : roots) DestroyGameObjectNow(*go);
  }
  scenes_.clear();
  // Services in the reverse of their step order. Each is unlisted before it is destroyed, so its
  // destructor finds neither itself nor those gone before it; one made meanwhile goes too.
  while (!serviceOrder_.empty()) {
    WorldService* dying = serviceOrder_.back();
    serviceOrder_.pop_back();
    for (OwnedService& owned : services_) {
      if (owned.service.get() != dying) continue;
      servicesById_[owned.id] = nullptr;
      std::unique_ptr<WorldService> service = std::move(owned.service);
      service.reset();  // may add services: `owned` is not touched again
      break;
    }
  }
  current = previous == this ? nullptr : previous;
}

World& World::Current() {
  if (!current) throw std::logic_error("no current world");
  return *current;
}

World* World::CurrentOrNull() { return current; }

World::Scope::Scope(World& world) : previous_(current) { current = &world; }
World::Scope::~Scope() { current = previous_; }

WorldService& World::AddService(TypeId id, std::unique_ptr<WorldService> service) {
  if (id >= servicesById_.size()) servicesById_.resize(id + 1, nullptr);
  if (WorldService* existing = servicesById_[id]) return *existing;
  WorldService* raw = service.get();
  services_.push_back({id, std::move(service)});
  servicesById_[id] = raw;
  serviceOrder_.push_back(raw);
  std::stable_sort(serviceOrder_.begin(), serviceOrder_.end(),
                   [](const WorldService* a, const WorldService* b) { return a->Order() < b->Order(); });
  return *raw;
}

void*& World::SingleSlot(TypeId id) {
  if (id >= singles_.size()) singles_.resize(id + 1, nullptr);
  return singles_[id];
}

void World::SetRandom(std::unique_ptr<RandomSource> random) { random_ = std::move(random); }

void World::Dispatch(std::function<void()> fn) {
  std::lock_guard lock(dispatch_->mutex);
  dispatch_->work.push_back(std::move(fn));
}

size_t World::PendingDispatches() const {
  std::lock_guard lock(dispatch_->mutex);
  return dispatch_->work.size();
}

void World::DrainDispatch() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard lock(dispatch_->mutex);
    work.swap(dispatch_->work);
  }
  for (auto& fn : work) Guarded(nullptr, "Dispatched work", fn);
}

void World::Step(float realDt) {
  Scope scope(*this);
  if (realDt < 0) realDt = 0;
  DrainDispatch();
  ++time_.frameCount;
  time_.unscaledDeltaTime = realDt;
  time_.unscaledTime += realDt;
  time_.realtimeSinceStartup += realDt;
  float dt = realDt * time_.timeScale;
  if (time_.maximumDeltaTime > 0) dt = std::min(dt, time_.maximumDeltaTime);
  time_.deltaTime = dt;
  time_.time += dt;

  RunStarts();
  RunFixedSteps();
  time_.deltaTime = dt;
  ForEachLive(Behaviour::kUpdateHook, [](Behaviour& b) { Guarded(&b, "Update", [&] { b.Update(); }); });
  routines_.ResumeAfterFrame();
  tasks_.Pump();
  ForEachLive(Behaviour::kLateUpdateHook, [](Behaviour& b) { Guarded(&b, "LateUpdate", [&] { b.LateUpdate(); }); });
  routines_.ResumeEndOfFrame();
  ProcessDestroyQueue();
  // A snapshot: a service made during this loop steps from the next frame on.
  const std::vector<WorldService*> services = serviceOrder_;
  for (WorldService* s : services) Guarded(nullptr, "A world service's after-frame work", [&] { s->AfterFrame(); });
  ProcessDestroyQueue();
}

void World::StepFrames(int frames, float realDt) {
  for (int i = 0; i < frames; ++i) Step(realDt);
}

void World::StepSeconds(float seconds, float realDt) {
  if (realDt <= 0) return;
  const double end = time_.realtimeSinceStartup + seconds - realDt * 1e-3;
  // Bounded: never more frames than the span needs.
  const int64_t maxFrames = static_cast<int64_t>(seconds / realDt) + 2;
  for (int64_t i = 0; i < maxFrames && time_.realtimeSinceStartup < end; ++i) Step(realDt);
}

void World::RunStarts() {
  for (int round = 0; round < 64 && !starting_.empty(); ++round) {
    // The queue becomes the batch with every behaviour at the slot it was queued in, so a Start
    // that destroys another behaviour of the batch at once clears that slot (UnqueueStart).
    std::vector<Behaviour*> batch;
    batch.swap(starting_);
    startBatches.push_back(&batch);
    struct Unlist {
      ~Unlist() { startBatches.pop_back(); }
    } unlist;
    // Most of a batch goes on to run frame hooks: room for all of it at once (still growing by
    // doubling), rather than the list being copied as it doubles through a large first frame.
    if (const size_t need = live_.size() + batch.size(); need > live_.capacity())
      live_.reserve(std::max(need, live_.capacity() * 2));
    // A batch as large as a world's first frame is read from memory, one behaviour at a time:
    // ask for a few ahead, as the frame loops do. Only the lines of the flags this loop reads and
    // writes: a behaviour without a Start of its own is not read anywhere else here.
    constexpr size_t kAhead = 16;
    for (size_t i = 0; i < batch.size(); ++i) {
      if (i + kAhead < batch.size() && batch[i + kAhead]) {
        const Behaviour* ahead = batch[i + kAhead];
        Prefetch(&ahead->enabled_);
        Prefetch(&ahead->startIndex_);
      }
      Behaviour*& slot = batch[i];
      Behaviour* b = slot;
      if (!b) continue;
      slot = nullptr;
      b->startQueued_ = false;
      b->startIndex_ = -1;
      if (b->started_ || b->destroyed_ || !b->enabledCalled_) continue;
      b->started_ = true;
      if ((b->emptyHooks_ & Behaviour::kStartHook) == 0) Guarded(b, "Start", [&] { b->Start(); });
      if (b->enabledCalled_ && !b->destroyed_ && b->liveIndex_ < 0 && b->skippedHooks_ != Behaviour::kAllFrameHooks)
        AddLive(*b);
    }
    // Nothing was queued meanwhile: the queue takes the batch's room back for the next behaviours.
    if (starting_.empty()) {
      batch.clear();
      starting_.swap(batch);
    }
  }
}

void World::RunFixedSteps() {
  time_.fixedAccumulator += time_.deltaTime;
  const double step = time_.fixedDeltaTime;
  if (step <= 0) return;
  while (time_.fixedAccumulator + 1e-9 >= step) {
    time_.fixedAccumulator -= step;
    time_.fixedTime += step;
    ++time_.fixedStepCount;
    time_.deltaTime = time_.fixedDeltaTime;
    time_.inFixedStep = true;
    ForEachLive(Behaviour::kFixedUpdateHook,
                [](Behaviour& b) { Guarded(&b, "FixedUpdate", [&] { b.FixedUpdate(); }); });
    const std::vector<WorldService*> services = serviceOrder_;
    for (WorldService* s : services)
      Guarded(nullptr, "A world service's fixed step", [&] { s->FixedStep(time_.fixedDeltaTime); });
    time_.inFixedStep = false;
    routines_.ResumeAfterFixedStep();
  }
}

// Calls `fn` on every running behaviour whose kind has work in `hook`. The skip flags listed with
// a behaviour are those it had when listed; a kind may only add skips, so its own flags are
// asked too before a call.
template <class Fn>
void World::ForEachLive(uint8_t hook, Fn&& fn) {
  ++iterating_;
  const size_t n = live_.size();
  // Behaviours live all over the heap and the loop waits on each: ask for a few ahead.
  constexpr size_t kAhead = 16;
  for (size_t i = 0; i < n; ++i) {
    if (i + kAhead < n) {
      const Live& ahead = live_[i + kAhead];
      if ((ahead.skipped & hook) == 0) Prefetch(ahead.behaviour, sizeof(Behaviour));
    }
    const Live& entry = live_[i];
    if ((entry.skipped & hook) != 0) continue;
    Behaviour* b = entry.behaviour;
    if (b && b->RunsFrameHook(static_cast<Behaviour::FrameHook>(hook))) fn(*b);
  }
  if (--iterating_ == 0) CompactLive();
}

void World::AddLive(Behaviour& b) {
  b.liveIndex_ = static_cast<int32_t>(live_.size());
  live_.push_back({&b, static_cast<uint8_t>(b.skippedHooks_ | (b.emptyHooks_ & Behaviour::kAllFrameHooks))});
}

// Disabling only clears a slot; the squeeze keeps the update order and runs once a loop ends
// or once half the slots are dead, so a disable costs amortised O(1).
void World::CompactLive() {
  if (liveDead_ == 0 || iterating_ > 0) return;
  size_t w = 0;
  for (size_t r = 0; r < live_.size(); ++r) {
    if (Behaviour* b = live_[r].behaviour) {
      b->liveIndex_ = static_cast<int32_t>(w);
      live_[w++] = live_[r];
    }
  }
  live_.resize(w);
  liveDead_ = 0;
}

void World::OnBehaviourEnabled(Behaviour& b) {
  b.enabledCalled_ = true;
  if (!b.started_) {
    if (!b.startQueued_) {
      b.startQueued_ = true;
      b.startIndex_ = static_cast<int32_t>(starting_.size());
      starting_.push_back(&b);
    }
  } else if (b.liveIndex_ < 0 && b.skippedHooks_ != Behaviour::kAllFrameHooks) {
    AddLive(b);
  }
}

void World::OnBehaviourDisabled(Behaviour& b) {
  b.enabledCalled_ = false;
  if (b.liveIndex_ >= 0) {
    live_[static_cast<size_t>(b.liveIndex_)] = {nullptr, Behaviour::kAllFrameHooks};
    b.liveIndex_ = -1;
    ++liveDead_;
    if (liveDead_ * 2 > live_.size()) CompactLive();
  }
}

// A destroyed behaviour must not stay in the start queue nor in a batch being started; its
// stored slot finds it at once (a batch keeps the slots of the queue it was taken from).
void World::UnqueueStart(Behaviour& b) {
  if (!b.startQueued_ || b.startIndex_ < 0) return;
  const auto i = static_cast<size_t>(b.startIndex_);
  if (i < starting_.size() && starting_[i] == &b) {
    starting_[i] = nullptr;
    return;
  }
  for (std::vector<Behaviour*>* batch : startBatches)
    if (i < batch->size() && (*batch)[i] == &b) (*batch)[i] = nullptr;
}

size_t World::LiveBehaviourCount() const { return live_.size() - liveDead_; }

Scene& World::CreateScene(std::string name) {
  scenes_.push_back(std::make_unique<Scene>(*this, std::move(name), nextSceneHandle_++));
  return *scenes_.back();
}

bool World::SetActiveScene(Scene& scene) {
  if (&scene == persistentScene_ || !scene.IsLoaded()) return false;
  if (&scene == activeScene_) return true;
  Scene* previous = activeScene_;
  activeScene_ = &scene;
  activeSceneChanged.Invoke(*previous, scene);
  return true;
}

Scene& World::PersistentScene() {
  if (!persistentScene_) persistentScene_ = &CreateScene("DontDestroyOnLoad");
  return *persistentScene_;
}

Scene* World::FindScene(std::string_view name) const {
  for (const auto& s : scenes_)
    if (s->Name() == name) return s.get();
  return nullptr;
}

void World::CloseScene(Scene& scene) {
  if (&scene == persistentScene_) return;
  const std::vector<GameObject*> roots = scene.RootObjects();
  for (GameObject* go : roots) DestroyGameObjectNow(*go);
  scene.SetLoaded(false);
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& p) { return p.get() == &scene; });
  if (activeScene_ == &scene) {
    Scene* next = nullptr;
    for (const auto& s : scenes_)
      if (s.get() != &scene && s.get() != persistentScene_ && s->IsLoaded()) next = next ? next : s.get();
    if (!next) next = &CreateScene("Untitled");
    SetActiveScene(*next);
    it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& p) { return p.get() == &scene; });
  }
  if (it != scenes_.end()) scenes_.erase(it);
}

void World::DontDestroyOnLoad(GameObject& object) {
  GameObject* root = &object.GetTransform().Root().GetGameObject();
  Scene& target = PersistentScene();
  Scene* from = root->GetScene();
  if (!from || from == &target) return;
  std::vector<GameObject*> subtree;
  std::vector<Transform*> stack{&root->GetTransform()};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    subtree.push_back(&t->GetGameObject());
    for (Transform* c : t->Children()) stack.push_back(c);
  }
  for (GameObject* g : subtree) target.Adopt(from->Release(g));
  target.AddRoot(root);
}

void World::ForEachObject(const std::function<void(GameObject&)>& fn) const {
  for (const auto& scene : scenes_) {
    if (!scene->IsLoaded()) continue;
    std::vector<GameObject*> stack(scene->RootObjects().rbegin(), scene->RootObjects().rend());
    while (!stack.empty()) {
      GameObject* go = stack.back();
      stack.pop_back();
      if (go->IsDestroyed()) continue;
      fn(*go);
      const auto& children = go->GetTransform().Children();
      for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->GetGameObject());
    }
  }
}

GameObject* World::Find(std::string_view name) const {
  GameObject* found = nullptr;
  ForEachObject([&](GameObject& go) {
    if (!found && go.ActiveInHierarchy() && go.Name() == name) found = &go;
  });
  return found;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  ForEachObject([&](GameObject& go) {
    if (go.ActiveInHierarchy() && go.CompareTag(tag)) out.push_back(&go);
  });
  return out;
}

void World::Destroy(Object* object, float delay) {
  if (!object) return;
  const double at = time_.time + std::max(0.0f, delay);
  nextDestroyAt_ = destroyQueue_.empty() ? at : std::min(nextDestroyAt_, at);
  destroyQueue_.push_back({object->RefSlotHandle(), object, at});
}

// One pass: due entries are taken in queue order (entries queued meanwhile are reached by the
// same pass) and the rest are kept in order, instead of erasing each from the middle.
void World::ProcessDestroyQueue() {
  const double due = time_.time + 1e-9;
  if (destroyQueue_.empty() || nextDestroyAt_ > due) return;
  size_t kept = 0;
  double next = 0;
  for (size_t i = 0; i < destroyQueue_.size(); ++i) {
    if (destroyQueue_[i].at > due) {
      next = kept == 0 ? destroyQueue_[i].at : std::min(next, destroyQueue_[i].at);
      if (kept != i) destroyQueue_[kept] = std::move(destroyQueue_[i]);
      ++kept;
      continue;
    }
    const std::shared_ptr<detail::RefSlot> slot = std::move(destroyQueue_[i].slot);
    Object* object = destroyQueue_[i].object;
    if (slot->object == object) DestroyImmediate(object);
  }
  destroyQueue_.resize(kept);
  nextDestroyAt_ = next;
}

void World::DestroyImmediate(Object* object) {
  if (!object) return;
  if (typeid(*object) == typeid(GameObject)) {  // the usual case, without a cast's walk
    DestroyGameObjectNow(*static_cast<GameObject*>(object));
  } else if (auto* t = dynamic_cast<Transform*>(object)) {
    Log::Error("Destroying a transform is not allowed; destroy its game object '" + t->Name() + "'");
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    DestroyComponentNow(*c);
  }
}

// A behaviour being destroyed: its OnDestroy (once woken), its routines and invokes, its place
// in the start queue.
void World::EndBehaviour(Behaviour& b) {
  b.destroyed_ = true;
  if (b.awoken_) Guarded(&b, "OnDestroy", [&] { b.OnDestroy(); });
  if (b.scheduled_) {  // one that never scheduled anything has nothing to stop
    routines_.StopAll(&b);
    routines_.CancelInvokes(&b);
  }
  UnqueueStart(b);
}

void World::DestroyComponentNow(Component& c) {
  GameObject& go = c.GetGameObject();
  if (Behaviour* b = c.AsBehaviour()) {
    if (b->destroyed_) return;
    if (b->enabledCalled_) {
      OnBehaviourDisabled(*b);
      Guarded(b, "OnDisable", [&] { b->OnDisable(); });
    }
    EndBehaviour(*b);
  }
  c.ReleaseRefs();
  auto& list = go.components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
  if (it != list.end()) {
    list.erase(it);
    ++go.structureVersion_;
  }
}

void World::DestroyGameObjectNow(GameObject& root) {
  if (root.destroyed_) return;
  const BorrowedScratch borrowed(*this);
  DestroyScratch& scratch = *borrowed;
  // The subtree, parents before children.
  std::vector<GameObject*>& subtree = scratch.subtree;
  std::vector<Transform*>& stack = scratch.stack;
  stack.push_back(&root.GetTransform());
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    GameObject& g = t->GetGameObject();
    if (g.destroyed_) continue;
    g.destroyed_ = true;
    subtree.push_back(&g);
    for (auto it = t->Children().rbegin(); it != t->Children().rend(); ++it) stack.push_back(*it);
  }
  // A snapshot of one object's behaviours at a time (hooks may add or remove components), in one
  // list for the whole subtree.
  std::vector<Behaviour*>& snapshot = scratch.snapshot;
  auto behaviours = [&snapshot](GameObject& g) -> const std::vector<Behaviour*>& {
    snapshot.clear();
    for (auto& c : g.components_)
      if (Behaviour* b = c->AsBehaviour()) snapshot.push_back(b);
    return snapshot;
  };
  for (GameObject* g : subtree) {
    for (Behaviour* b : behaviours(*g)) {
      if (b->enabledCalled_) {
        OnBehaviourDisabled(*b);
        Guarded(b, "OnDisable", [&] { b->OnDisable(); });
      }
    }
  }
  for (GameObject* g : subtree) {
    for (Behaviour* b : behaviours(*g)) {
      if (!b->destroyed_) EndBehaviour(*b);
    }
  }
  for (GameObject* g : subtree) {
    g->ReleaseRefs();
    for (auto& c : g->components_) c->ReleaseRefs();
  }
  // Unhook the root from its parent or scene, then free children before parents.
  Transform& rt = root.GetTransform();
  if (rt.Parent()) {
    rt.DetachFromParent();
  }
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    GameObject* g = *it;
    g->GetTransform().children_.clear();
    ++g->structureVersion_;
    g->GetTransform().parent_ = nullptr;
    if (Scene* s = g->GetScene()) {
      std::unique_ptr<GameObject> owned = s->Release(g);
      owned.reset();
    }
  }
}

void Destroy(Object* object, float delay) { World::Current().Destroy(object, delay); }
void DestroyImmediate(Object* object) { World::Current().DestroyImmediate(object); }
void DontDestroyOnLoad(GameObject& object) { World::Current().DontDestroyOnLoad(object); }

}  // namespace Engine
