#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/TaskScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/TypeId.h"

namespace Engine {

class Behaviour;
class Component;
class GameObject;
class Object;
class RandomSource;
class Scene;
namespace detail {
struct RefSlot;
}

// A piece of a world that steps with it (physics, networking, streaming...). Owned by the world.
class WorldService {
 public:
  virtual ~WorldService() = default;
  // After the physics-step hooks of one fixed step: simulate, then dispatch what was gathered.
  virtual void FixedStep(float /*dt*/) {}
  // After the frame's end-of-frame waits and deferred destruction (network pump and the like).
  virtual void AfterFrame() {}
  // Lower numbers step first.
  virtual int Order() const { return 0; }
};

// Everything one game process holds: scenes, clock, services, single instances, routines.
// Several worlds live in one process (a host and its clients in a test) and step in turn.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world being stepped or set by a Scope; the first world made is current until another is.
  static World& Current();
  static World* CurrentOrNull();
  class Scope {
   public:
    explicit Scope(World& world);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    World* previous_;
  };

  // One frame of `realDt` real seconds (game time advances by realDt x time scale).
  void Step(float realDt);
  // Steps `frames` frames of `realDt` each.
  void StepFrames(int frames, float realDt);
  // Steps frames of `realDt` until `seconds` of real time have passed.
  void StepSeconds(float seconds, float realDt = 1.0f / 60.0f);

  Time& GetTime() { return time_; }
  const Time& GetTime() const { return time_; }
  RandomSource& Rng() { return *random_; }
  void SetRandom(std::unique_ptr<RandomSource> random);
  RoutineScheduler& Routines() { return routines_; }
  TaskScheduler& Tasks() { return tasks_; }

  // Thread-safe: runs `fn` on the world's thread between frames.
  void Dispatch(std::function<void()> fn);
  size_t PendingDispatches() const;

  // Single instances: the first registered instance of a type wins. Looked up by the type's
  // TypeId (an array index), never by its name.
  template <class T>
  T* Single() const {
    const TypeId id = TypeIdOf<T>();
    return id < singles_.size() ? static_cast<T*>(singles_[id]) : nullptr;
  }
  template <class T>
  bool RegisterSingle(T* instance) {
    void*& slot = SingleSlot(TypeIdOf<T>());
    if (!slot) slot = instance;
    return slot == instance;
  }
  template <class T>
  void UnregisterSingle(T* instance) {
    const TypeId id = TypeIdOf<T>();
    if (id < singles_.size() && singles_[id] == instance) singles_[id] = nullptr;
  }

  // Services are made on first use and live as long as the world.
  template <class T>
  T& Service() {
    const TypeId id = TypeIdOf<T>();
    if (id < servicesById_.size() && servicesById_[id]) return static_cast<T&>(*servicesById_[id]);
    return static_cast<T&>(AddService(id, std::make_unique<T>(*this)));
  }
  template <class T>
  T* FindService() const {
    const TypeId id = TypeIdOf<T>();
    return id < servicesById_.size() ? static_cast<T*>(servicesById_[id]) : nullptr;
  }

  // Scenes. The persistent scene holds the objects kept across loads.
  Scene& CreateScene(std::string name);
  Scene& ActiveScene() const { return *activeScene_; }
  bool SetActiveScene(Scene& scene);
  Scene& PersistentScene();
  const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes_; }
  Scene* FindScene(std::string_view name) const;
  // Destroys the scene's objects at once and removes it (not the persistent scene).
  void CloseScene(Scene& scene);
  Event<Scene&, Scene&> activeSceneChanged;

  // Moves a root object into the persistent scene so scene loads keep it.
  void DontDestroyOnLoad(GameObject& object);

  // Object look-ups over every loaded scene (active objects only unless asked).
  GameObject* Find(std::string_view name) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  void ForEachObject(const std::function<void(GameObject&)>& fn) const;

  // Destruction: at the end of the frame (or after `delay` seconds of game time).
  void Destroy(Object* object, float delay = 0);
  void DestroyImmediate(Object* object);

  // Frame bookkeeping the object model reports to (not for game code).
  void OnBehaviourEnabled(Behaviour& b);
  void OnBehaviourDisabled(Behaviour& b);
  size_t LiveBehaviourCount() const;

 private:
  // Keeps `service` under `id` and returns the one kept: when the service's own construction
  // already made one of its type, that first one stays and `service` is dropped.
  WorldService& AddService(TypeId id, std::unique_ptr<WorldService> service);
  void*& SingleSlot(TypeId id);
  void RunStarts();
  void RunFixedSteps();
  template <class Fn>
  void ForEachLive(uint8_t hook, Fn&& fn);
  void AddLive(Behaviour& b);
  void CompactLive();
  void UnqueueStart(Behaviour& b);
  void EndBehaviour(Behaviour& b);
  void ProcessDestroyQueue();
  void DrainDispatch();
  void DestroyGameObjectNow(GameObject& go);
  void DestroyComponentNow(Component& c);

  Time time_;
  std::unique_ptr<RandomSource> random_;
  RoutineScheduler routines_{*this};
  TaskScheduler tasks_{*this};

  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* activeScene_ = nullptr;
  Scene* persistentScene_ = nullptr;
  int32_t nextSceneHandle_ = 1;

  std::vector<void*> singles_;  // by TypeId; null where none is registered
  struct OwnedService {
    TypeId id;
    std::unique_ptr<WorldService> service;
  };
  std::vector<OwnedService> services_;       // in the order they were made
  std::vector<WorldService*> servicesById_;  // by TypeId; null where none was made (or it is gone)
  std::vector<WorldService*> serviceOrder_;  // by Order()

  // A running behaviour with the frame hooks its kind skips or leaves empty, read here so a loop
  // passes the behaviours without work in its hook without touching them.
  struct Live {
    Behaviour* behaviour;
    uint8_t skipped;
  };
  std::vector<Live> live_;            // enabled, active and started, with a frame hook to run
  std::vector<Behaviour*> starting_;  // enabled since the last step, waiting for Start
  size_t liveDead_ = 0;               // null slots in live_, squeezed out (order kept) when no loop runs
  int iterating_ = 0;

  struct PendingDestroy {
    std::shared_ptr<detail::RefSlot> slot;  // the object's ref slot, to notice it is already gone
    Object* object;
    double at;
  };
  std::vector<PendingDestroy> destroyQueue_;
  double nextDestroyAt_ = 0;  // no entry is due before this
  struct DestroyScratch;
  class BorrowedScratch;
  std::vector<std::unique_ptr<DestroyScratch>> destroyScratch_;  // one per nesting depth
  size_t destroyDepth_ = 0;

  // Work handed in by other threads, with its lock (World.cpp).
  struct DispatchQueue;
  std::unique_ptr<DispatchQueue> dispatch_;
  bool closing_ = false;
};

// Shorthands on the current world.
void Destroy(Object* object, float delay = 0);
void DestroyImmediate(Object* object);
void DontDestroyOnLoad(GameObject& object);

}  // namespace Engine

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Engine {

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  T* found = nullptr;
  ForEachObject([&](GameObject& go) {
    if (found || (!includeInactive && !go.ActiveInHierarchy())) return;
    found = go.GetComponent<T>();
  });
  return found;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  ForEachObject([&](GameObject& go) {
    if (!includeInactive && !go.ActiveInHierarchy()) return;
    for (T* t : go.GetComponents<T>()) out.push_back(t);
  });
  return out;
}

}  // namespace Engine
