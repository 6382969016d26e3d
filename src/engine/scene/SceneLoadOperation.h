#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Scene;
class SceneAsset;
class World;

enum class LoadSceneMode : uint8_t { Single = 0, Additive = 1 };

namespace detail {
struct SceneOperationState {
  enum class Kind : uint8_t { Load, Unload };
  World* world = nullptr;
  Kind kind = Kind::Load;
  std::string name;  // scene name (or key, when byKey)
  bool byKey = false;
  LoadSceneMode mode = LoadSceneMode::Single;
  int32_t priority = 0;
  bool allowSceneActivation = true;
  int64_t requestFrame = 0;
  uint64_t sequence = 0;
  bool started = false;
  const SceneAsset* asset = nullptr;
  float progress = 0.0f;
  bool done = false;
  bool failed = false;
  std::string error;
  int32_t sceneHandle = 0;  // the scene loaded, or the scene to unload
  std::vector<std::function<void()>> completed;

  void Finish(bool ok, std::string why = {});
};
}  // namespace detail

// A scene load or unload under way. Copies share one operation. Progress runs from 0 to 0.9
// while the scene loads; with activation held it stays at 0.9 until activation is allowed, then
// the scene's objects are made and it reaches 1 with IsDone. A load that cannot complete ends
// done and failed with a reason.
class SceneLoadOperation {
 public:
  SceneLoadOperation() = default;
  explicit SceneLoadOperation(std::shared_ptr<detail::SceneOperationState> s) : state_(std::move(s)) {}

  bool IsValid() const { return static_cast<bool>(state_); }
  float Progress() const { return state_ ? state_->progress : 0.0f; }
  bool IsDone() const { return state_ && state_->done; }
  bool Failed() const { return state_ && state_->failed; }
  bool Succeeded() const { return IsDone() && !Failed(); }
  const std::string& Error() const;
  const std::string& SceneName() const;

  bool AllowSceneActivation() const { return state_ && state_->allowSceneActivation; }
  void SetAllowSceneActivation(bool allow) {
    if (state_) state_->allowSceneActivation = allow;
  }
  // Higher loads first among operations that have not started.
  int32_t Priority() const { return state_ ? state_->priority : 0; }
  void SetPriority(int32_t priority) {
    if (state_) state_->priority = priority;
  }

  // The scene this load made, while it is loaded (null before, after failure or after unload).
  Scene* GetScene() const;
  int32_t SceneHandle() const { return state_ ? state_->sceneHandle : 0; }

  // Called when the operation completes (at once when it already has).
  void Completed(std::function<void(const SceneLoadOperation&)> fn) const;

 private:
  std::shared_ptr<detail::SceneOperationState> state_;
};

}  // namespace Engine
