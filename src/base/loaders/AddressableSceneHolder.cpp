/*
 * Loads one scene at a time on top of the current ones, with a coroutine per request. CreateEnum
 * first lets go of what opHandle refers to, then starts the new load and waits for it. A
 * generation counter shared by the coroutines tells a resumed one whether a later request has
 * replaced it.
 */
#include "base/loaders/AddressableSceneHolder.h"

#include "engine/core/Log.h"

namespace GameAssets::Scripts::Loaders {

void AddressableSceneHolder::Create(const Engine::AssetReference& reference, const Engine::Vector3& position,
                                    const Engine::Quaternion& rotation) {
  StartCoroutine(CreateEnum(reference, position, rotation));
}

Engine::Routine AddressableSceneHolder::CreateEnum(Engine::AssetReference reference, Engine::Vector3,
                                                   Engine::Quaternion) {
  ReleaseInstance();
  processing = true;
  const uint64_t generation = ++generation_;
  auto& addressables = Engine::Addressables::Of(GetWorld());
  auto handle = addressables.LoadSceneAsync(reference, Engine::LoadSceneMode::Additive, true, 100);
  // Stored before the wait so that ReleaseInstance can reach a load that is still running.
  opHandle = handle;
  co_await Engine::WaitUntil([&handle] { return handle.IsDone(); });
  // A replaced coroutine leaves processing alone, because the flag now belongs to the newer
  // request.
  if (generation != generation_) {
    if (handle.IsValid() && handle.Succeeded()) addressables.UnloadSceneAsync(handle);  // superseded
    co_return;
  }
  if (!handle.Succeeded()) {
    Engine::Log::Warning("AddressableSceneHolder: cannot load scene '" + reference.key + "': " + handle.Error());
    handle.Release();
  }
  processing = false;
}

void AddressableSceneHolder::ReleaseInstance() {
  if (!opHandle.IsValid()) return;
  if (opHandle.IsDone() && opHandle.Succeeded()) {
    Engine::Addressables::Of(GetWorld()).UnloadSceneAsync(opHandle);
  } else {
    opHandle.Release();  // still loading or failed: nothing to unload yet
  }
}

}  // namespace GameAssets::Scripts::Loaders
