/*
 * Runs scene loads and unloads as queued operations, one current at a time. Requests only fill in
 * a state and Enqueue it; AfterFrame picks one with TakeNext and steps it with Advance, which ends
 * in Activate, RunUnload or a failure. The state is shared with the caller's SceneLoadOperation,
 * so progress, errors and the activation switch pass through it in both directions. Its Finish
 * settles the result and then calls the listeners.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <exception>

#include "engine/assets/ContentStore.h"
#include "engine/assets/SceneAsset.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace Engine {
namespace {

const Logger kLog{"Scene"};
// Progress at which loading ends and activation may begin; the last tenth is added by Finish on
// success.
constexpr float kLoadedProgress = 0.9f;

}  // namespace

// Only the first call counts. The result fields are set before the listeners run, so they see a
// finished operation, and the list is moved out first so that it is not held or walked in place.
// On failure progress stays where it was.
void detail::SceneOperationState::Finish(bool ok, std::string why) {
  if (done) return;
  done = true;
  failed = !ok;
  error = std::move(why);
  if (ok) progress = 1.0f;
  auto listeners = std::move(completed);
  completed.clear();
  for (auto& fn : listeners) Guarded(nullptr, "A scene operation's completion listener", fn);
}

const std::string& SceneLoadOperation::Error() const {
  static const std::string none;
  return state_ ? state_->error : none;
}

const std::string& SceneLoadOperation::SceneName() const {
  static const std::string none;
  return state_ ? state_->name : none;
}

// Searches by handle each time and keeps no pointer, so a scene closed since the load gives null.
// An unload operation also carries a handle, hence the check on kind.
Scene* SceneLoadOperation::GetScene() const {
  if (!state_ || !state_->world || state_->kind != detail::SceneOperationState::Kind::Load || state_->sceneHandle == 0)
    return nullptr;
  for (const auto& s : state_->world->Scenes())
    if (s->Handle() == state_->sceneHandle && s->IsLoaded()) return s.get();
  return nullptr;
}

void SceneLoadOperation::Completed(std::function<void(const SceneLoadOperation&)> fn) const {
  if (!state_ || !fn) return;
  if (state_->done) {
    fn(*this);
    return;
  }
  // The listener is stored inside the state it refers to; a shared pointer here would form a cycle
  // and keep the state alive.
  std::weak_ptr<detail::SceneOperationState> weak = state_;
  state_->completed.push_back([weak, fn = std::move(fn)] {
    if (auto s = weak.lock()) fn(SceneLoadOperation(s));
  });
}

// Made here so that the first use of the manager inside a frame does not add a service while
// the world walks its services.
SceneManager::SceneManager(World& world) : world_(world), content_(world.Service<ContentStore>()) {}

SceneManager::~SceneManager() = default;

SceneLoadOperation SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  LoadSceneParameters p;
  p.mode = mode;
  return LoadSceneAsync(name, p);
}

SceneLoadOperation SceneManager::LoadSceneAsync(std::string_view name, const LoadSceneParameters& parameters) {
  auto s = std::make_shared<State>();
  s->kind = State::Kind::Load;
  s->name = std::string(name);
  s->mode = parameters.mode;
  s->allowSceneActivation = parameters.activateOnLoad;
  s->priority = parameters.priority;
  return Enqueue(std::move(s));
}

SceneLoadOperation SceneManager::LoadSceneByKeyAsync(std::string_view key, const LoadSceneParameters& parameters) {
  auto op = LoadSceneAsync(key, parameters);
  // Relies on Enqueue having just pushed this operation at the back. The flag must be set before
  // Advance first steps it, as that is when the name or key is looked up.
  queue_.back()->byKey = true;
  return op;
}

SceneLoadOperation SceneManager::UnloadSceneAsync(Scene& scene) {
  auto s = std::make_shared<State>();
  s->kind = State::Kind::Unload;
  s->name = scene.Name();
  s->sceneHandle = scene.Handle();
  return Enqueue(std::move(s));
}

SceneLoadOperation SceneManager::UnloadSceneAsync(std::string_view name) {
  if (Scene* scene = GetSceneByName(name)) return UnloadSceneAsync(*scene);
  auto s = std::make_shared<State>();
  s->kind = State::Kind::Unload;
  s->name = std::string(name);
  return Enqueue(std::move(s));  // fails when it runs: no such scene
}

SceneLoadOperation SceneManager::Enqueue(std::shared_ptr<State> state) {
  state->world = &world_;
  state->requestFrame = world_.GetTime().frameCount;
  state->sequence = nextSequence_++;
  queue_.push_back(state);
  return SceneLoadOperation(std::move(state));
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
  // Asked for before the walk: making the persistent scene adds to the list being walked.
  const Scene* persistent = &world_.PersistentScene();
  std::vector<Scene*> out;
  for (const auto& s : world_.Scenes())
    if (s->IsLoaded() && s.get() != persistent) out.push_back(s.get());
  return out;
}

// With duplicate names the earliest in load order wins. The persistent scene is not found here, as
// LoadedScenes leaves it out.
Scene* SceneManager::GetSceneByName(std::string_view name) const {
  for (Scene* s : LoadedScenes())
    if (s->Name() == name) return s;
  return nullptr;
}

Scene* SceneManager::GetSceneByHandle(int32_t handle) const {
  for (Scene* s : LoadedScenes())
    if (s->Handle() == handle) return s;
  return nullptr;
}

std::shared_ptr<SceneManager::State> SceneManager::TakeNext() {
  const int64_t frame = world_.GetTime().frameCount;
  auto best = queue_.end();
  for (auto it = queue_.begin(); it != queue_.end(); ++it) {
    if ((*it)->requestFrame >= frame) continue;  // requested this frame: starts in a later one
    // Higher priority wins, then the lower sequence number: with priorities 0, 5, 5 and sequences
    // 1, 2, 3, the operation with sequence 2 is taken.
    if (best == queue_.end() || (*it)->priority > (*best)->priority ||
        ((*it)->priority == (*best)->priority && (*it)->sequence < (*best)->sequence))
      best = it;
  }
  if (best == queue_.end()) return nullptr;
  // Copied out before the erase, which invalidates the iterator.
  auto next = *best;
  queue_.erase(best);
  return next;
}

// The count covers the current operation plus those waiting on entry. Operations that listeners
// add meanwhile carry this frame's number, so TakeNext skips them until a later frame.
void SceneManager::AfterFrame() {
  // Unloads finish in one step, so several may run in a frame; a load advances once per frame.
  for (size_t guard = queue_.size() + 1; guard > 0; --guard) {
    if (!current_) current_ = TakeNext();
    if (!current_) return;
    // A second owner keeps the state alive past the reset below, where its kind is still read.
    std::shared_ptr<State> op = current_;
    const bool finished = Advance(*op);
    if (!finished) return;
    current_.reset();
    if (op->kind == State::Kind::Load) return;
  }
}

bool SceneManager::Advance(State& op) {
  if (op.kind == State::Kind::Unload) {
    RunUnload(op);
    return true;
  }
  if (!op.started) {
    op.started = true;
    // Looked up once, when the operation starts and not when it is requested, so an unknown scene
    // is reported through the operation's failure.
    op.asset = op.byKey ? content_.FindSceneByKey(op.name) : content_.FindScene(op.name);
    if (!op.asset) {
      const std::string why = std::string("no scene ") + (op.byKey ? "with key '" : "named '") + op.name + "'";
      kLog.Error("load failed: " + why);
      op.Finish(false, why);
      return true;
    }
  }
  if (op.progress < kLoadedProgress) {
    // With 2 loading frames each step adds 0.45: the first call stops at 0.45, the second reaches
    // 0.9 and, unless held, activates in that same call.
    op.progress = std::min(kLoadedProgress, op.progress + kLoadedProgress / static_cast<float>(loadingFrames_));
    // Repeated float additions can land just short of 0.9, which would cost an extra frame; a near
    // miss is snapped to it.
    if (kLoadedProgress - op.progress < 1e-4f) op.progress = kLoadedProgress;
    if (op.progress < kLoadedProgress) return false;
  }
  if (!op.allowSceneActivation) return false;  // held at 0.9
  Activate(op);
  return true;
}

void SceneManager::Activate(State& op) {
  const SceneAsset& asset = *op.asset;
  Scene& scene = world_.CreateScene(asset.Name());
  scene.SetPath(asset.SourcePath().empty() ? asset.Name() : asset.SourcePath());
  op.sceneHandle = scene.Handle();
  if (op.mode == LoadSceneMode::Single) {
    // Gathered into a list of its own before any closing, because CloseScene changes the world's
    // scenes.
    std::vector<Scene*> previous;
    for (Scene* s : LoadedScenes())
      if (s != &scene) previous.push_back(s);
    // The new scene becomes active before the old ones close, so the active scene is not among
    // those being closed.
    world_.SetActiveScene(scene);
    for (Scene* s : previous) {
      sceneUnloaded.Invoke(*s);
      world_.CloseScene(*s);
    }
  }
  try {
    asset.Populate(scene);
  } catch (const std::exception& e) {
    const std::string why = "scene '" + asset.Name() + "' failed to build: " + e.what();
    kLog.Error(why);
    // Zeroed so that the failed operation no longer points to the scene closed next.
    op.sceneHandle = 0;
    world_.CloseScene(scene);
    op.Finish(false, why);
    return;
  }
  // Raised before Finish, so sceneLoaded listeners run while the operation still reads as not
  // done, ahead of its own completion listeners.
  sceneLoaded.Invoke(scene, op.mode);
  op.Finish(true);
}

void SceneManager::RunUnload(State& op) {
  // Looked up again here because the scene may have closed while the request waited. Handle 0
  // marks a request by a name that matched no loaded scene.
  Scene* scene = op.sceneHandle ? GetSceneByHandle(op.sceneHandle) : nullptr;
  if (!scene) {
    op.Finish(false, "scene '" + op.name + "' is not loaded");
    return;
  }
  // Counted when the unload runs, not when it was requested, so the scenes loaded at this moment
  // decide.
  if (LoadedScenes().size() <= 1) {
    op.Finish(false, "scene '" + op.name + "' is the only loaded scene");
    return;
  }
  sceneUnloaded.Invoke(*scene);
  world_.CloseScene(*scene);
  op.Finish(true);
}

}  // namespace Engine
