/*
 * Turns keyed requests into handles whose shared state is filled in later. Template requests queue
 * a closure through Defer, which AfterFrame runs in a later frame; scene requests go to the
 * SceneManager, and a completion listener copies the outcome into the handle's state. What undoes
 * a made instance or a loaded scene is kept in that state as onRelease. AfterFrame also mirrors
 * scene progress into unfinished handles and sweeps out records that no longer serve a live object
 * or handle.
 */
#include "engine/scene/Addressables.h"

#include <algorithm>

#include "engine/assets/ContentStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {

const Logger kLog{"Addressables"};

}  // namespace

// Handle 0 stands for no scene. Any other number is looked up afresh, so a scene closed since then
// gives null, not a stale pointer.
Scene* SceneInstance::GetScene(World& world) const {
  return handle ? SceneManager::Of(world).GetSceneByHandle(handle) : nullptr;
}

// The services it drives are made here, not first inside a frame's service walk.
Addressables::Addressables(World& world)
    : world_(world), content_(world.Service<ContentStore>()), scenes_(world.Service<SceneManager>()) {}

Addressables::~Addressables() = default;

// Stamps the work with the current frame. AfterFrame runs only smaller stamps, so work deferred in
// frame 7 waits until frame 8 even when frame 7's after-frame step is still to come.
void Addressables::Defer(std::function<void()> fn) {
  deferred_.push_back({world_.GetTime().frameCount, std::move(fn)});
}

AsyncOperationHandle<GameObject*> Addressables::InstantiateAsync(const AssetReference& reference,
                                                                 const Vector3& position, const Quaternion& rotation,
                                                                 Transform* parent) {
  return InstantiateAsync(reference.key, position, rotation, parent);
}

AsyncOperationHandle<GameObject*> Addressables::InstantiateAsync(std::string_view key, const Vector3& position,
                                                                 const Quaternion& rotation, Transform* parent) {
  auto state = std::make_shared<detail::AsyncOperationState<GameObject*>>();
  // An empty Ref alone cannot tell "no parent asked for" from "parent destroyed while waiting".
  // The second must fail the request instead of making an object without a parent.
  const bool hadParent = parent != nullptr;
  Defer([this, state, k = std::string(key), position, rotation, hadParent, parentRef = Ref<Transform>(parent)] {
    if (!state->valid) return state->Finish(false, "released before it completed");
    Template* t = content_.FindTemplateByKey(k);
    if (!t) {
      kLog.Error("no addressable asset with key '" + k + "'");
      return state->Finish(false, "no addressable asset with key '" + k + "'");
    }
    Transform* p = parentRef.Get();
    if (hadParent && !p) return state->Finish(false, "the parent was destroyed before the instance was made");
    GameObject* go = t->Instantiate(position, rotation, p);
    state->result.Set(go);
    Ref<GameObject> made(go);
    // Holds a Ref so that release does nothing when the object has already been destroyed.
    state->onRelease = [made] {
      if (GameObject* g = made.Get()) g->GetWorld().Destroy(g);
    };
    // Recorded before Finish, so ReleaseInstance can already find the object once the handle reads
    // as done.
    instances_.push_back({made, state});
    state->Finish(true);
  });
  return AsyncOperationHandle<GameObject*>(state);
}

AsyncOperationHandle<GameObject*> Addressables::LoadAssetAsync(std::string_view key) {
  auto state = std::make_shared<detail::AsyncOperationState<GameObject*>>();
  // The key is copied because the caller's text may be gone by the time this runs.
  Defer([this, state, k = std::string(key)] {
    if (!state->valid) return state->Finish(false, "released before it completed");
    Template* t = content_.FindTemplateByKey(k);
    if (!t) return state->Finish(false, "no addressable asset with key '" + k + "'");
    // No onRelease is set here: the root belongs to the template and must outlive the handle.
    state->result.Set(&t->Root());
    state->Finish(true);
  });
  return AsyncOperationHandle<GameObject*>(state);
}

AsyncOperationHandle<SceneInstance> Addressables::LoadSceneAsync(const AssetReference& reference, LoadSceneMode mode,
                                                                 bool activateOnLoad, int32_t priority) {
  return LoadSceneAsync(reference.key, mode, activateOnLoad, priority);
}

AsyncOperationHandle<SceneInstance> Addressables::LoadSceneAsync(std::string_view key, LoadSceneMode mode,
                                                                 bool activateOnLoad, int32_t priority) {
  auto state = std::make_shared<detail::AsyncOperationState<SceneInstance>>();
  LoadSceneParameters p;
  p.mode = mode;
  p.activateOnLoad = activateOnLoad;
  p.priority = priority;
  SceneLoadOperation op = scenes_.LoadSceneByKeyAsync(key, p);
  World* world = &world_;
  // Weak, because sceneOps_ keeps the operation and the operation keeps this listener: a shared
  // pointer would hold the state alive after its last handle went.
  std::weak_ptr<detail::AsyncOperationState<SceneInstance>> weak = state;
  op.Completed([weak, world](const SceneLoadOperation& done) {
    auto s = weak.lock();
    if (!s) return;
    if (!done.Succeeded()) return s->Finish(false, done.Error());
    const int32_t handle = done.SceneHandle();
    s->result.Set(SceneInstance{handle, done.SceneName()});
    if (!s->valid) {
      // Released while loading: the scene goes again at once.
      SceneManager& sm = SceneManager::Of(*world);
      if (Scene* scene = sm.GetSceneByHandle(handle)) sm.UnloadSceneAsync(*scene);
    } else {
      // Captures the handle number, so a scene closed by other means before the release is simply
      // not found.
      s->onRelease = [world, handle] {
        SceneManager& sm = SceneManager::Of(*world);
        if (Scene* scene = sm.GetSceneByHandle(handle)) sm.UnloadSceneAsync(*scene);
      };
    }
    s->Finish(true);
  });
  sceneOps_.emplace_back(weak, op);
  return AsyncOperationHandle<SceneInstance>(state);
}

// Matches on the shared state itself, not on a scene name or number. Without a match the returned
// operation is empty and its IsValid() is false.
SceneLoadOperation Addressables::SceneOperation(const AsyncOperationHandle<SceneInstance>& handle) const {
  for (const auto& [weak, op] : sceneOps_)
    if (auto s = weak.lock(); s && s == handle.GetState()) return op;
  return {};
}

SceneLoadOperation Addressables::UnloadSceneAsync(const AsyncOperationHandle<SceneInstance>& handle) {
  const auto& state = handle.GetState();
  if (!state || !state->valid) return {};
  // Cleared first, so releasing the handle while the unload is under way does not request a second
  // one.
  state->onRelease = nullptr;
  Scene* scene = handle.Succeeded() ? scenes_.GetSceneByHandle(handle.Result().handle) : nullptr;
  if (!scene) {
    state->valid = false;
    return {};
  }
  SceneLoadOperation op = scenes_.UnloadSceneAsync(*scene);
  std::weak_ptr<detail::AsyncOperationState<SceneInstance>> weak = state;
  op.Completed([weak](const SceneLoadOperation&) {
    if (auto s = weak.lock()) s->valid = false;
  });
  return op;
}

bool Addressables::ReleaseInstance(GameObject* instance) {
  if (!instance) return false;
  for (auto& entry : instances_) {
    if (entry.object.Get() != instance) continue;
    if (entry.state->valid) {
      entry.state->Release();
      return true;
    }
  }
  return false;
}

void Addressables::AfterFrame() {
  const int64_t frame = world_.GetTime().frameCount;
  // Due entries are moved out before any runs, since a running one may call Defer and grow
  // deferred_, which would invalidate this loop's iterators.
  std::vector<Deferred> due;
  for (auto it = deferred_.begin(); it != deferred_.end();) {
    if (it->frame < frame) {
      due.push_back(std::move(*it));
      it = deferred_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& d : due) d.run();  // may defer more: those run in a later frame
  for (auto& [weak, op] : sceneOps_)
    if (auto s = weak.lock(); s && !s->done) s->progress = op.Progress();
  // A finished load stays listed while its handle is valid, so SceneOperation can still find it.
  std::erase_if(sceneOps_, [](const auto& e) {
    auto s = e.first.lock();
    return !s || (s->done && !s->valid);
  });
  std::erase_if(instances_, [](const Instance& i) { return i.object.IsNull() || !i.state->valid; });
}

}  // namespace Engine
