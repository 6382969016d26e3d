#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/assets/AsyncOperationHandle.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/scene/SceneLoadOperation.h"

namespace Engine {

class ContentStore;
class GameObject;
class Scene;
class SceneManager;
class Transform;

// A scene loaded through the addressable loader.
struct SceneInstance {
  int32_t handle = 0;  // the world's scene handle
  std::string name;
  Scene* GetScene(World& world) const;
  bool operator==(const SceneInstance&) const = default;
};

// Addressable assets and scenes of one world, found by key (a template's or scene's "address",
// its name when none is given). Every request completes on the frame loop in a later frame; the
// handle says whether it succeeded. Releasing a handle destroys what it made: the instance, or
// (for a scene) starts unloading the scene.
class Addressables : public WorldService {
 public:
  explicit Addressables(World& world);
  ~Addressables() override;

  static Addressables& Of(World& world) { return world.Service<Addressables>(); }
  static Addressables& Current() { return Of(World::Current()); }

  // A copy of the template with that key at the given world pose, under `parent` when given.
  AsyncOperationHandle<GameObject*> InstantiateAsync(std::string_view key, const Vector3& position,
                                                     const Quaternion& rotation, Transform* parent = nullptr);
  AsyncOperationHandle<GameObject*> InstantiateAsync(const AssetReference& reference, const Vector3& position,
                                                     const Quaternion& rotation, Transform* parent = nullptr);
  // The template with that key itself (its prototype root, for Instantiate); release forgets it.
  AsyncOperationHandle<GameObject*> LoadAssetAsync(std::string_view key);

  AsyncOperationHandle<SceneInstance> LoadSceneAsync(std::string_view key, LoadSceneMode mode = LoadSceneMode::Single,
                                                     bool activateOnLoad = true, int32_t priority = 100);
  AsyncOperationHandle<SceneInstance> LoadSceneAsync(const AssetReference& reference,
                                                     LoadSceneMode mode = LoadSceneMode::Single,
                                                     bool activateOnLoad = true, int32_t priority = 100);
  // The scene-load operation behind a scene handle (to allow held activation, read progress).
  SceneLoadOperation SceneOperation(const AsyncOperationHandle<SceneInstance>& handle) const;
  // Starts unloading the handle's scene; the handle turns invalid when the unload has finished.
  SceneLoadOperation UnloadSceneAsync(const AsyncOperationHandle<SceneInstance>& handle);

  // Releases the handle that made `instance`; false when no live handle made it.
  bool ReleaseInstance(GameObject* instance);
  template <class T>
  void Release(const AsyncOperationHandle<T>& handle) {
    handle.Release();
  }

  // Runs `fn` in the after-frame step of a later frame than this one (Resources uses it too).
  void Defer(std::function<void()> fn);

  void AfterFrame() override;
  int Order() const override { return 90; }

 private:
  struct Deferred {
    int64_t frame;
    std::function<void()> run;
  };

  World& world_;
  ContentStore& content_;
  SceneManager& scenes_;
  std::vector<Deferred> deferred_;
  struct Instance {
    Ref<GameObject> object;
    std::shared_ptr<detail::AsyncOperationState<GameObject*>>
        state;  // kept: release by instance works without the handle
  };
  std::vector<Instance> instances_;
  std::vector<std::pair<std::weak_ptr<detail::AsyncOperationState<SceneInstance>>, SceneLoadOperation>> sceneOps_;
};

}  // namespace Engine
