/*
 * Keeps at most one instantiated template, replacing it on each request. Create drops the old
 * instance and sets processing, then InstantiateEnum loads by name, waits and fills instance. The
 * generation counter lets only the latest request write its outcome.
 */
#include "base/loaders/ResourcesHolder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace GameAssets::Scripts::Loaders {

void ResourcesHolder::Create(const std::string& name, const Engine::Vector3& position,
                             const Engine::Quaternion& rotation) {
  ReleaseInstance();
  assetName = name;
  processing = true;
  StartCoroutine(InstantiateEnum(name, position, rotation));
}

// The parameters are taken by value because the coroutine outlives the Create call that passed
// them, and name is read again after the wait.
Engine::Routine ResourcesHolder::InstantiateEnum(std::string name, Engine::Vector3 position,
                                                 Engine::Quaternion rotation) {
  const uint64_t generation = ++generation_;
  auto handle = Engine::Resources::LoadAsync(GetWorld(), name);
  co_await Engine::WaitUntil([&handle] { return handle.IsDone(); });
  if (generation != generation_) co_return;  // a newer request owns the holder now
  // Either a failed load or an empty result ends the request, clearing processing so that waiting
  // callers can go on.
  if (!handle.Succeeded() || !handle.Result()) {
    Engine::Log::Warning("ResourcesHolder: cannot load '" + name + "': " + handle.Error());
    processing = false;
    co_return;
  }
  instance = Engine::Instantiate(*handle.Result(), position, rotation);
  processing = false;
}

void ResourcesHolder::ReleaseInstance() {
  if (Engine::GameObject* go = instance.Get()) Engine::DestroyImmediate(go);
  instance.Reset();
}

}  // namespace GameAssets::Scripts::Loaders
