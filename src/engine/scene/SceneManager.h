#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoadOperation.h"

namespace Engine {

class ContentStore;
class Scene;

// How much of each frame the platform gives background loading (more is faster loads, rougher
// frames). Starts at `BelowNormal`, as the platform does.
enum class ThreadPriority : uint8_t { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

struct LoadSceneParameters {
  LoadSceneMode mode = LoadSceneMode::Single;
  bool activateOnLoad = true;  // false holds activation at 0.9 until allowed
  int32_t priority = 0;
};

// Loads, switches and unloads the scenes of one world. Scenes come from the world's content
// store by name or addressable key. Operations run one at a time on the frame loop (in the
// after-frame step, from the frame after the request): the waiting one with the highest priority
// starts next, in request order among equals; a load held before activation keeps later ones
// waiting, as the platform's loader does.
//
// A single load makes the new scene active, closes every other loaded scene (the persistent
// scene stays) and then builds the new scene's objects; an additive load only adds the scene.
class SceneManager : public WorldService {
 public:
  explicit SceneManager(World& world);
  ~SceneManager() override;

  static SceneManager& Of(World& world) { return world.Service<SceneManager>(); }
  static SceneManager& Current() { return Of(World::Current()); }

  SceneLoadOperation LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  SceneLoadOperation LoadSceneAsync(std::string_view name, const LoadSceneParameters& parameters);
  SceneLoadOperation LoadSceneByKeyAsync(std::string_view key, const LoadSceneParameters& parameters);
  // Closes a loaded scene (not the persistent scene, nor the only loaded scene).
  SceneLoadOperation UnloadSceneAsync(Scene& scene);
  SceneLoadOperation UnloadSceneAsync(std::string_view name);

  Scene& GetActiveScene() const { return world_.ActiveScene(); }
  bool SetActiveScene(Scene& scene) { return world_.SetActiveScene(scene); }
  // Loaded scenes in load order, without the persistent scene.
  std::vector<Scene*> LoadedScenes() const;
  int32_t SceneCount() const { return static_cast<int32_t>(LoadedScenes().size()); }
  Scene* GetSceneByName(std::string_view name) const;
  Scene* GetSceneByHandle(int32_t handle) const;
  // True while an operation waits or runs.
  bool IsBusy() const { return current_ != nullptr || !queue_.empty(); }

  // The platform's background loading priority. The headless loader takes its set frames at any
  // priority; the setting is kept for what reads it.
  ThreadPriority BackgroundLoadingPriority() const { return backgroundLoadingPriority_; }
  void SetBackgroundLoadingPriority(ThreadPriority priority) { backgroundLoadingPriority_ = priority; }
  // Frames a load takes to reach 0.9 (at least 1).
  void SetLoadingFrames(int32_t frames) { loadingFrames_ = frames < 1 ? 1 : frames; }

  // A scene finished loading (its objects exist and have woken).
  Event<Scene&, LoadSceneMode> sceneLoaded;
  // A scene is being closed: raised just before its objects are destroyed and it is removed.
  Event<Scene&> sceneUnloaded;
  // The world's active-scene event (previous, next).
  Event<Scene&, Scene&>& ActiveSceneChanged() { return world_.activeSceneChanged; }

  void AfterFrame() override;
  int Order() const override { return 100; }

 private:
  using State = detail::SceneOperationState;
  SceneLoadOperation Enqueue(std::shared_ptr<State> state);
  std::shared_ptr<State> TakeNext();
  // Advances the current operation; true when it finished this frame.
  bool Advance(State& op);
  void RunUnload(State& op);
  void Activate(State& op);

  World& world_;
  ContentStore& content_;
  std::vector<std::shared_ptr<State>> queue_;
  std::shared_ptr<State> current_;
  uint64_t nextSequence_ = 0;
  int32_t loadingFrames_ = 2;
  ThreadPriority backgroundLoadingPriority_ = ThreadPriority::BelowNormal;
};

}  // namespace Engine
